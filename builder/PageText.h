#pragma once

#include <QString>

namespace velnora {

// The cleaning of an imported page text before it is stored in Appendices.Words:
// apostrophes and accents removed, straight double quotes blanked, typographic single
// quotes made straight apostrophes, a few accented letters folded, each CR LF a blank
// and runs of blanks shortened. No blank is added at the ends; brackets, punctuation
// and typographic double quotes stay.
QString makePageText(const QString &text);

// Rendered text with every line break as CR LF: a lone LF or CR, and the Unicode line
// and paragraph separators, become CR LF, so that no bare line feed reaches the
// cleaning (which joins CR LF pairs only).
QString withCrLfLineBreaks(const QString &text);

} // namespace velnora
