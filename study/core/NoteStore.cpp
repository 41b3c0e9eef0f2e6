#include "NoteStore.h"

#include "DataControl.h"
#include "Database.h"
#include "Recordset.h"
#include "Transaction.h"

namespace velnora {

namespace {

bool refuse(const QString &reason, QString *error)
{
    if (error)
        *error = QStringLiteral("The note could not be stored: %1").arg(reason);
    return false;
}

bool writeField(Recordset &row, const QString &field, const QString &value, QString *reason)
{
    if (!row.setValue(field, value)) {
        *reason = row.lastError();
        return false;
    }
    if (!row.update(reason)) {
        row.cancelUpdate();
        return false;
    }
    return true;
}

} // namespace

QString noteField(NotesMode mode)
{
    switch (mode) {
    case NotesMode::VerseNote:
        return QStringLiteral("YourNotes");
    case NotesMode::GeneralNotes:
    case NotesMode::AppendixNotes:
        return QStringLiteral("Words");
    case NotesMode::None:
    case NotesMode::Footnotes:
        break;
    }
    return {};
}

bool storesNotes(NotesMode mode)
{
    return !noteField(mode).isEmpty();
}

bool keepsSearchCopy(NotesMode mode)
{
    return mode == NotesMode::VerseNote || mode == NotesMode::GeneralNotes;
}

bool storeNote(NotesMode mode, DataControl &edited, DataControl *copy, const QString &text,
               QString *error)
{
    const QString field = noteField(mode);
    if (field.isEmpty())
        return refuse(QStringLiteral("this view cannot be edited."), error);
    const std::shared_ptr<Database> db = edited.database();
    if (!db || !db->isOpen())
        return refuse(QStringLiteral("there is no connection to the language database."), error);
    Recordset &note = *edited.recordset();
    if (!note.hasCurrentRow() || !note.hasField(field))
        return refuse(QStringLiteral("its row is missing from the language database."), error);
    const bool withCopy = keepsSearchCopy(mode);
    if (withCopy && (!copy || copy->database() != db || !copy->recordset()->hasCurrentRow() ||
                     !copy->recordset()->hasField(field)))
        return refuse(
            QStringLiteral("the row of its search copy is missing from the language database."),
            error);

    Transaction transaction(*db);
    if (!transaction.isActive())
        return refuse(transaction.error(), error);
    QString reason;
    if (!writeField(note, field, text, &reason))
        return refuse(reason, error);
    if (withCopy && !writeField(*copy->recordset(), field, noteSearchCopy(text), &reason))
        return refuse(reason, error);
    if (!transaction.commit(&reason))
        return refuse(reason, error);
    return true;
}

} // namespace velnora
