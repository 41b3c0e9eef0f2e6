#include "VerseExport.h"

#include "RtfWriter.h"
#include "SqlText.h"
#include "VbConvert.h"
#include "VerseDocument.h"
#include "VerseFormat.h"
#include "VersePage.h"
#include "VerseRef.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace velnora {

namespace {

// Far beyond any sura or verse; keeps the SQL text a plain number.
constexpr double largestBoxValue = 1e12;
// More line breaks than a page holds is a broken setting.
constexpr int mostLineBreaks = 100;
// The size code that opens a block's footnotes.
constexpr int footnoteSizeCode = 20;

double boxValue(const QString &box)
{
    const double value = vbVal(box);
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -largestBoxValue, largestBoxValue);
}

} // namespace

double exportRangeKey(const QString &suraBox, const QString &verseBox)
{
    return boxValue(suraBox) * 1000 + boxValue(verseBox);
}

QString exportRangeQuery(double begin, double end)
{
    return QStringLiteral("Select * from Lumtex where ((sura*1000)+verse) >= ") +
           sqlDecimal(begin) + QStringLiteral(" and ((sura*1000)+verse) <= ") + sqlDecimal(end) +
           QStringLiteral(" order by sura, verse");
}

QString exportVerseCountQuery(const QString &suraBox)
{
    return QStringLiteral("Select count(*) from Lumtex where sura=") +
           sqlDecimal(boxValue(suraBox));
}

QString exportVerseCountLabel(const QString &suraBox, qint64 rowCount)
{
    const double sura = boxValue(suraBox);
    const int number = sura == std::trunc(sura) && std::abs(sura) < 1e9 ? int(sura) : 0;
    return QStringLiteral("verses ") +
           QString::number(rowCount > 0 ? std::max<qint64>(0, countVerses(number, rowCount)) : 0);
}

int exportLineBreaks(const QString &setting, int previous)
{
    bool ok = false;
    const qint64 breaks = vbInteger(setting, &ok);
    if (!ok)
        return previous;
    return int(std::clamp<qint64>(breaks, 0, mostLineBreaks));
}

QString exportNoteText(const QString &note)
{
    return QStringLiteral("Your PersonalNotes: ") + note + QStringLiteral("\r\n\r\n");
}

QString composeVerseExport(const QList<ExportVerse> &verses, bool includeNotes,
                           const std::function<QString(ReaderKey)> &setting, int *lineBreaks)
{
    if (verses.isEmpty())
        return {};
    QTextDocument document;
    QTextCursor cursor(&document);
    for (const ExportVerse &v : verses) {
        VerseFormatOptions options;
        options.footnoteSizeCode = footnoteSizeCode; // sizes stay as stored
        options.footnoteSpaces = spacesSetting(setting(ReaderKey::txtFSpaces));
        options.subtitleOneLine = setting(ReaderKey::checkSb1Line) == QLatin1String("1");
        QTextDocument block;
        prepareVerseDocument(&block, {v.words, v.verse}, options);
        insertDocument(cursor, block);
        *lineBreaks = exportLineBreaks(setting(ReaderKey::numspaces), *lineBreaks);
        cursor.insertText(QString(*lineBreaks, QLatin1Char('\n')));
        if (includeNotes && !v.note.isEmpty()) {
            QString note = exportNoteText(v.note);
            note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            cursor.insertText(note);
        }
    }
    return writeRtf(document);
}

} // namespace velnora
