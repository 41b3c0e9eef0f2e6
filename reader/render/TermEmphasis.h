#pragma once

#include "ColorValue.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velnora {

// How search terms stand out in a verse block: in capitals and bold, with a coloured
// background, or both.
struct EmphasisStyle
{
    bool capitalsBold = false;
    std::optional<ColorValue> highlight;
};

// The term as the capital-and-bold emphasis uses it: every "God" that stands as a word of
// its own taken out, letter case ignored ("God is" emphasises " is"; "gods" and "God's"
// stay whole). What is left of blanks only is empty.
QString withoutGod(const QString &term);

// One term emphasised on a block's RTF: the character-spacing codes from -25 to 25 taken
// out first, so that a spaced word can match; then, letter case ignored and in the
// document text only, the term (without "God") in capitals and bold, where the text
// was not bold already; then the term highlighted in the style's colour. An empty term
// changes nothing but the spacing codes.
QString emphasizeTermInRtf(const QString &rtf, const QString &term, const EmphasisStyle &style);

// Each term in turn, as above: the emphasis of all of them accumulates. Given the block's
// plain text (rtfToPlainText), the passes of a term it does not hold are left out.
QString emphasizeTermsInRtf(const QString &rtf, const QStringList &terms,
                            const EmphasisStyle &style, const QString &plainText = QString());

} // namespace velnora
