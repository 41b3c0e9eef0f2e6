#include "CopySpecialOptions.h"

#include "ReaderSettings.h"
#include "VbConvert.h"

namespace velnora {

namespace {

const QString formattedKey = QStringLiteral("opFT");
const QString plainKey = QStringLiteral("opUFT");
const QString boldKey = QStringLiteral("chkBold");
const QString italicsKey = QStringLiteral("chkItalics");
const QString underlineKey = QStringLiteral("chkUnderline");
const QString fontKey = QStringLiteral("copyFont");

std::optional<bool> readOption(const QString &key)
{
    bool ok = false;
    const bool on = vbTruth(readerSetting(key), &ok);
    return ok ? std::optional<bool>(on) : std::nullopt;
}

// A check box stores 0 (unticked) or 1 (ticked); anything else keeps the box as designed.
std::optional<bool> readCheck(const QString &key)
{
    bool ok = false;
    const qint64 value = vbInteger(readerSetting(key), &ok);
    if (!ok || (value != 0 && value != 1))
        return std::nullopt;
    return value == 1;
}

void saveOption(const QString &key, const std::optional<bool> &on)
{
    saveReaderSetting(key, on.value_or(false) ? QStringLiteral("True") : QStringLiteral("False"));
}

void saveCheck(const QString &key, const std::optional<bool> &on)
{
    saveReaderSetting(key, on.value_or(false) ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

CopySpecialOptions readCopySpecialOptions()
{
    CopySpecialOptions options;
    options.formatted = readOption(formattedKey);
    options.plain = readOption(plainKey);
    options.bold = readCheck(boldKey);
    options.italics = readCheck(italicsKey);
    options.underline = readCheck(underlineKey);
    options.font = readerSetting(fontKey);
    return options;
}

void saveCopySpecialOptions(const CopySpecialOptions &options)
{
    saveOption(formattedKey, options.formatted);
    saveOption(plainKey, options.plain);
    saveCheck(boldKey, options.bold);
    saveCheck(italicsKey, options.italics);
    saveCheck(underlineKey, options.underline);
    saveReaderSetting(fontKey, options.font);
}

bool namesCopyFont(const QString &fontBoxText)
{
    const QString name = fontBoxText.trimmed();
    return !name.isEmpty() && name != QStringView(fontPerSettings) &&
           name != QStringView(originalFont);
}

} // namespace velnora
