#include "ColorValue.h"

#include "VbConvert.h"

namespace velnora {

ColorText readColorText(const QString &text)
{
    if (vbTrim(text).isEmpty())
        return {ColorText::State::NotSet, 0};
    bool ok = false;
    const qint64 number = vbInteger(text, &ok);
    if (ok && number == -1)
        return {ColorText::State::NotSet, 0};
    if (!ok || number < 0 || number > colorWhite)
        return {ColorText::State::Invalid, 0};
    return {ColorText::State::Set, ColorValue(number)};
}

QString colorText(ColorValue value)
{
    return QString::number(value);
}

} // namespace velnora
