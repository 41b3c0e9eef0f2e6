#pragma once

class QFont;

namespace velnora {

// The font of the Arabic boxes and keys.
QFont arabicFont(double points, bool bold = false);

} // namespace velnora
