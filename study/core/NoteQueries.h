#pragma once

#include "SearchText.h"

#include <QString>

namespace velnora {

// What the notes dialog shows and what its Update stores.
enum class NotesMode
{
    None,          // loaded, not opened yet
    VerseNote,     // Lumtex.YourNotes, with its search copy in Lumtex1
    Footnotes,     // Footers.footer, read-only
    GeneralNotes,  // the 'GeneralNotes' row of Articles, with its search copy in Articles1
    AppendixNotes, // an appendix-note row of Articles1, stored as typed
};

// The record sources of the notes dialog, built from parsed numbers and quoted text only.
QString verseNoteQuery(int sura, int verse);
QString verseNoteCopyQuery(int sura, int verse);
QString footnoteQuery(int sura, int verse);
QString generalNotesQuery();
QString generalNotesCopyQuery();
QString appendixNotesQuery(const QString &appendixNumber);

// The caption of the dialog in a mode; the appendix number only counts for appendix notes.
QString notesCaption(NotesMode mode, const QString &appendixNumber = {});

// A stored note as a text box takes it (each CR LF one line break), and the raw text of a
// box's document (paragraphs separated by U+2029) as it is stored, each line break CR LF as
// notes have always been stored; every other character stays as it is.
QString noteForBox(const QString &stored);
QString noteFromBox(const QString &rawDocumentText);

// A sura or verse argument of the dialog's loader: the numeric value of its trimmed text,
// whole part only, 0 when it holds no number, limited to the range of int.
int noteArgument(const QString &value);

} // namespace velnora
