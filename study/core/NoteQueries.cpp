#include "NoteQueries.h"

#include "SearchText.h"
#include "SqlText.h"
#include "VbConvert.h"

namespace velnora {

namespace {

QString versePair(int sura, int verse)
{
    return QStringLiteral(" where sura=") + sqlNumber(sura) + QStringLiteral(" and verse=") +
           sqlNumber(verse);
}

} // namespace

QString verseNoteQuery(int sura, int verse)
{
    return QStringLiteral("Select * from Lumtex") + versePair(sura, verse);
}

QString verseNoteCopyQuery(int sura, int verse)
{
    return QStringLiteral("Select * from Lumtex1") + versePair(sura, verse);
}

QString footnoteQuery(int sura, int verse)
{
    return QStringLiteral("Select * from Footers") + versePair(sura, verse);
}

QString generalNotesQuery()
{
    return QStringLiteral("Select * from Articles where Articles='GeneralNotes'");
}

QString generalNotesCopyQuery()
{
    return QStringLiteral("Select * from Articles1 where Articles='GeneralNotes'");
}

QString appendixNotesQuery(const QString &appendixNumber)
{
    return QStringLiteral("Select * from Articles1 where Articles='") + sqlQuote(appendixNumber) +
           QLatin1Char('\'');
}

QString notesCaption(NotesMode mode, const QString &appendixNumber)
{
    switch (mode) {
    case NotesMode::Footnotes:
        return QStringLiteral("Footnotes");
    case NotesMode::GeneralNotes:
        return QStringLiteral("General Notes");
    case NotesMode::AppendixNotes:
        return QStringLiteral("Appendix ") + appendixNumber + QStringLiteral(" Notes");
    case NotesMode::None:
    case NotesMode::VerseNote:
        break;
    }
    return QStringLiteral("Your Notes");
}

QString noteForBox(const QString &stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString noteFromBox(const QString &rawDocumentText)
{
    QString text = rawDocumentText;
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

int noteArgument(const QString &value)
{
    return wholePart<int>(vbVal(vbTrim(value)));
}

} // namespace velnora
