#pragma once

#include "ReaderSettings.h"

#include <QList>
#include <QString>

#include <functional>

class QTextDocument;

namespace velnora {

// Writing a range of verses to a file, the printer or the clipboard: the range, its
// queries and the layout of the exported text, apart from the window.

// A range boundary from its two boxes: the numeric value of the sura box times 1000 plus
// that of the verse box (text that is no number reads as 0).
double exportRangeKey(const QString &suraBox, const QString &verseBox);

// The rows of the verse table from one boundary to the other, both included, in the order
// of sura and verse.
QString exportRangeQuery(double begin, double end);

// The row count of the sura a sura box names.
QString exportVerseCountQuery(const QString &suraBox);
// "verses " followed by the verse count of that sura (its opening line not counted); 0 for a
// sura that has no rows.
QString exportVerseCountLabel(const QString &suraBox, qint64 rowCount);

// The empty lines after a block: the setting taken to the nearest whole number (halves to
// the even one); `previous` when it is no number.
int exportLineBreaks(const QString &setting, int previous);

// What follows a verse that has a note when the notes are included, on lines of its own
// and then an empty line.
QString exportNoteText(const QString &note);

// A row of the range.
struct ExportVerse
{
    int verse = 0;
    QString words;
    QString note;
};

// The whole export laid out in `document`, as the results of a search list their verses:
// each verse's block on lines of its own, its empty lines and, when notes are included and
// the verse has one, its note. The settings (txtFSpaces, checkSb1Line, numspaces) are read
// through `setting` once; `lineBreaks` holds the empty lines of the verse before and ends
// with those of the last. `progress`, when set, hears how many verses are in after each
// one and stops the laying out by saying false; the result says whether it went to the end.
using ExportProgress = std::function<bool(int done, int total)>;
bool composeVerseExport(QTextDocument *document, const QList<ExportVerse> &verses,
                        bool includeNotes, const std::function<QString(ReaderKey)> &setting,
                        int *lineBreaks, const ExportProgress &progress = {});

} // namespace velnora
