#pragma once

namespace velnora {

// Screen pixels for a length in twips (1440 a logical inch; 15 a pixel at 96 dpi).
int twipsToPixels(double twips, double logicalDpi = 96.0);

} // namespace velnora
