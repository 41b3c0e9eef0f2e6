#pragma once

#include "NoteQueries.h"

#include <QString>

namespace velnora {

class DataControl;

// The field of the rows a mode edits: YourNotes for verse notes, Words for the general and
// the appendix notes, nothing for the read-only modes.
QString noteField(NotesMode mode);
// Whether Update stores anything in the mode.
bool storesNotes(NotesMode mode);
// Whether the mode keeps a normalised copy of the note for the search.
bool keepsSearchCopy(NotesMode mode);

// Stores a note and, where the mode keeps one, its search copy in one transaction, so that
// both are written or neither. `edited` stands on the row that receives the note, `copy` on
// the row that receives the copy (unused for appendix notes); both use one connection. Only
// the mode's field is written. Nothing is ever created: a row that is missing refuses the
// store. False with a message for the reader when nothing was stored; the controls may then
// hold values that are not in the database, so the caller reads them afresh.
bool storeNote(NotesMode mode, DataControl &edited, DataControl *copy, const QString &text,
               QString *error = nullptr);

} // namespace velnora
