#include "TermEmphasis.h"

#include "HighlightRtf.h"
#include "RtfEdit.h"
#include "VbConvert.h"

namespace velnora {

QString withoutGod(const QString &term)
{
    QString rest = term;
    rest.remove(QStringLiteral("God"), Qt::CaseInsensitive);
    return vbTrim(rest).isEmpty() ? QString() : rest;
}

QString emphasizeTermInRtf(const QString &rtf, const QString &term, const EmphasisStyle &style)
{
    QString out = rtfRemoveCharacterSpacing(rtf, -25, 25);
    QString word = term;
    if (style.capitalsBold) {
        word = withoutGod(word);
        out = rtfEmphasizeTerm(out, word);
    }
    if (style.highlight)
        out = highlightWordsInRtf(out, {word.toLower()}, *style.highlight);
    return out;
}

QString emphasizeTermsInRtf(const QString &rtf, const QStringList &terms,
                            const EmphasisStyle &style)
{
    QString out = rtf;
    for (const QString &term : terms)
        out = emphasizeTermInRtf(out, term, style);
    return out;
}

} // namespace velnora
