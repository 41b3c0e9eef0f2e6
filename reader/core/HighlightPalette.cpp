#include "HighlightPalette.h"

namespace velnora {

namespace {

bool inPalette(int position)
{
    return position >= 0 && position < int(highlightPalette.size());
}

} // namespace

QStringList highlightNames()
{
    QStringList names;
    for (const HighlightColor &entry : highlightPalette)
        names.append(QString::fromUtf16(entry.name));
    return names;
}

ColorValue highlightColorAt(int position)
{
    return inPalette(position) ? highlightPalette[position].color : colorBlack;
}

std::optional<ColorValue> highlightTextColorAt(int position)
{
    if (!inPalette(position))
        return std::nullopt;
    return highlightPalette[position].textColor;
}

int highlightPosition(const QString &name)
{
    for (int i = 0; i < int(highlightPalette.size()); ++i) {
        if (name.compare(QString::fromUtf16(highlightPalette[i].name), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace velnora
