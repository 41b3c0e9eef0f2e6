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

namespace {

// The term as its emphasis matches it.
QString matchedWord(const QString &term, const EmphasisStyle &style)
{
    return style.capitalsBold ? withoutGod(term) : term;
}

// Both passes of the emphasis for one term, on RTF without character spacing.
QString emphasizeWord(const QString &rtf, const QString &word, const EmphasisStyle &style)
{
    QString out = rtf;
    if (style.capitalsBold)
        out = rtfEmphasizeTerm(out, word);
    if (style.highlight)
        out = highlightWordsInRtf(out, {word.toLower()}, *style.highlight);
    return out;
}

// The spacing pass reads every code of the block; most blocks have none of them.
QString withoutCharacterSpacing(const QString &rtf)
{
    return rtf.contains(QLatin1String("expndtw")) ? rtfRemoveCharacterSpacing(rtf, -25, 25) : rtf;
}

} // namespace

QString emphasizeTermInRtf(const QString &rtf, const QString &term, const EmphasisStyle &style)
{
    return emphasizeWord(withoutCharacterSpacing(rtf), matchedWord(term, style), style);
}

QString emphasizeTermsInRtf(const QString &rtf, const QStringList &terms,
                            const EmphasisStyle &style, const QString &plainText)
{
    if (terms.isEmpty())
        return rtf;
    // Taking the spacing out once is enough: the other passes write no spacing codes.
    QString out = withoutCharacterSpacing(rtf);
    for (const QString &term : terms) {
        const QString word = matchedWord(term, style);
        if (!plainText.isNull() &&
            (word.isEmpty() || !plainText.contains(word, Qt::CaseInsensitive)))
            continue;
        out = emphasizeWord(out, word, style);
    }
    return out;
}

} // namespace velnora
