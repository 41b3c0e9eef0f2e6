#include "VerseExport.h"

#include "SqlText.h"
#include "VbConvert.h"
#include "VerseFormat.h"
#include "VersePage.h"
#include "VerseRef.h"

#include <QScopeGuard>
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
    return QStringLiteral("Your PersonalNotes: ") + note;
}

bool composeVerseExport(QTextDocument *document, const QList<ExportVerse> &verses,
                        bool includeNotes, const std::function<QString(ReaderKey)> &setting,
                        int *lineBreaks, const ExportProgress &progress)
{
    if (verses.isEmpty())
        return true;
    // The subtitle goes on one line whenever the setting asks, not only in one pane. The
    // settings are read once: nothing changes them while the range is laid out.
    VerseFormatOptions options = listPaneOptions(setting, true);
    options.footnoteSpaces = spacesSetting(setting(ReaderKey::txtFSpaces));
    *lineBreaks = exportLineBreaks(setting(ReaderKey::numspaces), *lineBreaks);
    options.verseSpaces = *lineBreaks;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    const auto endEdit = qScopeGuard([&] { cursor.endEditBlock(); });
    bool first = true;
    for (qsizetype i = 0; i < verses.size(); ++i) {
        const ExportVerse &v = verses.at(i);
        insertVerse(cursor, {v.words, v.verse}, options, first);
        first = false;
        if (includeNotes && !v.note.isEmpty()) {
            QString note = exportNoteText(v.note);
            note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            note.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            cursor.insertBlock();
            cursor.insertText(note);
            // The next verse's own line follows this empty one.
            cursor.insertBlock();
        }
        if (progress && !progress(int(i + 1), int(verses.size())))
            return false;
    }
    return true;
}

} // namespace velnora
