#include "CopySpecialOptions.h"

#include "ReaderSettings.h"
#include "VbConvert.h"

namespace velnora {

namespace {

std::optional<bool> readOption(ReaderKey key)
{
    bool ok = false;
    const bool on = vbTruth(readerSetting(key), &ok);
    return ok ? std::optional<bool>(on) : std::nullopt;
}

// A check box stores 0 (unticked) or 1 (ticked); anything else keeps the box as designed.
std::optional<bool> readCheck(ReaderKey key)
{
    bool ok = false;
    const qint64 value = vbInteger(readerSetting(key), &ok);
    if (!ok || (value != 0 && value != 1))
        return std::nullopt;
    return value == 1;
}

void saveOption(ReaderKey key, const std::optional<bool> &on)
{
    saveReaderSetting(key, on.value_or(false) ? QStringLiteral("True") : QStringLiteral("False"));
}

void saveCheck(ReaderKey key, const std::optional<bool> &on)
{
    saveReaderSetting(key, on.value_or(false) ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

CopySpecialOptions readCopySpecialOptions()
{
    CopySpecialOptions options;
    options.formatted = readOption(ReaderKey::opFT);
    options.plain = readOption(ReaderKey::opUFT);
    options.bold = readCheck(ReaderKey::chkBold);
    options.italics = readCheck(ReaderKey::chkItalics);
    options.underline = readCheck(ReaderKey::chkUnderline);
    options.font = readerSetting(ReaderKey::copyFont);
    return options;
}

void saveCopySpecialOptions(const CopySpecialOptions &options)
{
    saveOption(ReaderKey::opFT, options.formatted);
    saveOption(ReaderKey::opUFT, options.plain);
    saveCheck(ReaderKey::chkBold, options.bold);
    saveCheck(ReaderKey::chkItalics, options.italics);
    saveCheck(ReaderKey::chkUnderline, options.underline);
    saveReaderSetting(ReaderKey::copyFont, options.font);
}

bool namesCopyFont(const QString &fontBoxText)
{
    const QString name = fontBoxText.trimmed();
    return !name.isEmpty() && name != QStringView(fontPerSettings) &&
           name != QStringView(originalFont);
}

} // namespace velnora
