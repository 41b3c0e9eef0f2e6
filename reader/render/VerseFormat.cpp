#include "VerseFormat.h"

#include "ReaderSettings.h"
#include "RtfEdit.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "VbConvert.h"
#include "VerseDocument.h"

#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace velnora {

namespace {

// Empty lines asked for by a setting; more than a page holds is a broken value.
constexpr int mostSpaces = 100;
// Blocks stored as the text of another document, each inside the other.
constexpr int deepestWrapping = 4;

int roundedSpaces(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, mostSpaces));
}

std::function<QString(ReaderKey)> storedSetting()
{
    return [](ReaderKey key) {
        return readerSetting(key);
    };
}

} // namespace

int spacesSetting(const QString &text)
{
    const double value = vbVal(text);
    if (!(value >= 1.0))
        return 0;
    return int(std::min(std::trunc(value), double(mostSpaces)));
}

std::optional<int> sizeCodeOf(const QString &pointSize)
{
    if (vbTrim(pointSize).isEmpty())
        return std::nullopt;
    const double twice = 2 * vbVal(pointSize);
    if (!(twice >= 1.0))
        return std::nullopt;
    return int(roundHalfEven(std::min(twice, double(largestRtfFontSize))));
}

VerseFormatOptions verseFormatOptions(const std::function<QString(ReaderKey)> &setting)
{
    VerseFormatOptions options;
    options.verseSizeCode = sizeCodeOf(setting(ReaderKey::subSize));
    options.wordSizeCode = sizeCodeOf(setting(ReaderKey::VWSize));
    options.footnoteSizeCode = sizeCodeOf(setting(ReaderKey::FNSize));
    bool readable = false;
    const bool hide = vbTruth(setting(ReaderKey::dispFN), &readable);
    options.hideFootnotes = readable && hide;
    options.footnoteSpaces = spacesSetting(setting(ReaderKey::txtFSpaces));
    options.font = setting(ReaderKey::VWFont);
    options.subtitleOneLine = setting(ReaderKey::checkSb1Line) == QLatin1String("1");
    options.verseSpaces = spacesSetting(setting(ReaderKey::numspaces));
    return options;
}

VerseFormatOptions listPaneOptions(const std::function<QString(ReaderKey)> &setting,
                                   bool oneLineSubtitle)
{
    VerseFormatOptions options;
    options.listLayout = true;
    options.footnoteSpaces = roundedSpaces(roundHalfEven(vbVal(setting(ReaderKey::txtFSpaces))));
    options.subtitleOneLine =
        oneLineSubtitle && setting(ReaderKey::checkSb1Line) == QLatin1String("1");
    options.verseSpaces = roundedSpaces(vbInteger(setting(ReaderKey::numspaces)));
    return options;
}

VerseFormatOptions readListPaneOptions(bool oneLineSubtitle)
{
    return listPaneOptions(storedSetting(), oneLineSubtitle);
}

VerseFormatOptions readVerseFormatOptions()
{
    if (readerSetting(ReaderKey::VWSize).isEmpty())
        saveReaderSetting(ReaderKey::VWSize, QStringLiteral("10.5"));
    return verseFormatOptions(storedSetting());
}

QString unwrapRtfCode(const QString &rtf)
{
    QString block = rtf;
    for (int depth = 0; depth < deepestWrapping && isRtfText(block); ++depth) {
        const QString text = rtfToPlainText(block);
        if (!isRtfText(text))
            break;
        block = text;
    }
    return block;
}

QString cleanVerseBlock(const QString &rtf)
{
    QTextDocument document;
    readRtf(rtf, &document);
    removeEmptyLines(&document);
    return writeRtf(document);
}

QString formatVerseBlock(const QString &rtf, int verse, const VerseFormatOptions &options)
{
    // The stored size codes: verses and subtitles, other verse runs, footnotes.
    constexpr int verseCode = 21;
    constexpr int wordCode = 24;
    constexpr int footnoteCode = 20;
    const QStringView fs = u"fs";

    // The footnotes are found on the stored codes, before any size is mapped, so that a
    // display size of 10 points never passes for a footnote.
    QString out = rtf;
    const bool footnotesStay = verse == 0 || !options.hideFootnotes;
    if (!footnotesStay) {
        out = rtfCutFromWord(out, fs, footnoteCode);
    } else if ((options.footnoteSizeCode || options.listLayout) && verse != 0 &&
               options.footnoteSpaces > 0) {
        out = rtfInsertAfterWord(out, fs, footnoteCode,
                                 QStringLiteral("\\par ").repeated(options.footnoteSpaces));
    }

    QHash<int, int> sizes;
    if (options.verseSizeCode)
        sizes.insert(verseCode, *options.verseSizeCode);
    if (options.wordSizeCode)
        sizes.insert(wordCode, *options.wordSizeCode);
    if (footnotesStay && options.footnoteSizeCode)
        sizes.insert(footnoteCode, *options.footnoteSizeCode);
    // The cleaned block names each size twice, for Latin text (\fsN) and for
    // complex-script text (\afsN): both take the display size.
    if (!sizes.isEmpty()) {
        out = rtfMapWordParameter(out, fs, sizes);
        out = rtfMapWordParameter(out, u"afs", sizes);
    }

    const QString indent = QStringLiteral("\\li1 ");
    out = options.listLayout ? rtfInsertBeforeEveryText(out, QLatin1Char('['), indent)
                             : rtfInsertBeforeText(out, QLatin1Char('['), indent);
    if (!options.font.isEmpty())
        out = rtfReplaceFontName(out, QStringLiteral("Times New Roman"), options.font);
    return out;
}

} // namespace velnora
