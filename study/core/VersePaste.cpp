#include "VersePaste.h"

#include "ReaderSettings.h"
#include "RtfEdit.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "VbConvert.h"
#include "VerseDocument.h"
#include "VerseFormat.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace velnora {

namespace {

// More empty paragraphs than a page holds come from a broken setting.
constexpr double mostParagraphs = 100;

} // namespace

int versePasteFootnoteParagraphs(const QString &txtFSpaces, int verse)
{
    if (verse == 0)
        return 0;
    const double n = vbVal(txtFSpaces) - 1;
    if (!(n > 1))
        return 0;
    return int(std::trunc(std::min(n, mostParagraphs)));
}

QString layoutVersePaste(const QString &words, const QString &note, int footnoteParagraphs,
                         bool subtitleOneLine)
{
    QString block = unwrapRtfCode(words);
    if (footnoteParagraphs > 0)
        block = rtfInsertAfterWord(block, u"fs", 20,
                                   QStringLiteral("\\par ").repeated(footnoteParagraphs));
    block = rtfInsertBeforeText(block, QLatin1Char('['), QStringLiteral("\\li1 "));

    QTextDocument document;
    readRtf(block, &document);
    if (subtitleOneLine)
        joinSubtitleLine(&document);
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    QString lines = note;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    end.insertText(lines);
    end.insertBlock();
    return writeRtf(document);
}

QString composeVersePaste(const QString &words, int verse, const QString &note)
{
    return layoutVersePaste(
        words, note, versePasteFootnoteParagraphs(readerSetting(ReaderKey::txtFSpaces), verse),
        readerSetting(ReaderKey::checkSb1Line) == QLatin1String("1"));
}

} // namespace velnora
