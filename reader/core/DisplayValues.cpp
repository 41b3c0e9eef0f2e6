#include "DisplayValues.h"

#include "HighlightPalette.h"
#include "ReaderSettings.h"

#include <optional>

namespace velnora {

namespace {

std::optional<DisplayValues> &published()
{
    static std::optional<DisplayValues> values;
    return values;
}

DisplayValues storedValues()
{
    DisplayValues values;
    values.language = readerSetting(ReaderKey::cmbLang);
    if (values.language.isEmpty())
        values.language = QStringLiteral("English");
    values.background = readerSetting(ReaderKey::txtBack);
    values.buttons = readerSetting(ReaderKey::txtButtons);
    const int position = highlightPosition(readerSetting(ReaderKey::frmHUcolor));
    values.highlightColor = highlightColorAt(position < 0 ? 0 : position);
    return values;
}

} // namespace

DisplayValues displayValues()
{
    return published() ? *published() : storedValues();
}

void publishDisplayValues(const DisplayValues &values)
{
    published() = values;
}

void withdrawDisplayValues()
{
    published().reset();
}

} // namespace velnora
