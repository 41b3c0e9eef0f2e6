#include "TermEmphasis.h"

#include "HighlightRtf.h"
#include "RtfEdit.h"
#include "VbConvert.h"

namespace velnora {

QString withoutGod(const QString &term)
{
    // Only "God" as a word of its own: out of "gods" or "godly" it would leave a letter or
    // two, and every such letter of the pane would be emphasised.
    const auto inWord = [](QChar c) {
        return c.isLetterOrNumber() || c == u'\'';
    };
    const QLatin1String god("God");
    QString rest;
    qsizetype from = 0;
    for (qsizetype at = term.indexOf(god, 0, Qt::CaseInsensitive); at >= 0;
         at = term.indexOf(god, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + god.size();
        if ((at > 0 && inWord(term.at(at - 1))) || (end < term.size() && inWord(term.at(end))))
            continue;
        rest += QStringView(term).mid(from, at - from);
        from = end;
    }
    rest += QStringView(term).mid(from);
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
