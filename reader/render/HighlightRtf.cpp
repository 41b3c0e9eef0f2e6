#include "HighlightRtf.h"

#include "ColorValueGui.h"
#include "RtfEdit.h"

#include "VbConvert.h"

#include <algorithm>

namespace velnora {

QList<ColorValue> colorTableOf(const QString &rtf)
{
    QList<ColorValue> colors;
    for (const QRgb rgb : rtfColorTable(rtf))
        colors.append(colorFromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    colors[0] = colorBlack;
    return colors;
}

QString highlightWordsInRtf(const QString &rtf, const QStringList &words, ColorValue color)
{
    if (color == colorBlack)
        return rtf;
    QStringList wanted;
    for (const QString &word : words) {
        if (vbTrim(word).isEmpty() || wanted.contains(word, Qt::CaseInsensitive))
            continue;
        wanted.append(word);
    }
    // Longer words first: a shorter one inside a highlighted longer one still matches
    // there, while the longer one would no longer match across the shorter one's codes.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    int index = 0;
    QString marked = rtfWithColor(rtf, toQColor(color), &index);
    if (index == 0)
        return rtf;
    const QString withTable = marked;
    for (const QString &word : wanted)
        marked = rtfHighlightTerm(marked, word, index);
    return marked == withTable ? rtf : marked;
}

} // namespace velnora
