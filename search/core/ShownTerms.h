#pragma once

#include <QString>
#include <QStringList>

namespace velnora {

// The terms to emphasise in a text that a whole-word or ignore-special search found through
// its normalised copy: each term as typed, then every stretch of the text in which the
// search found a term, as the text spells it ("wrath, and Noah" for the term "wrath and
// Noah"), from the term's first letter to its last; letter case ignored, each once.
QStringList termsAsShown(const QStringList &terms, const QString &text, bool wholeWords);

} // namespace velnora
