#include "TwipScale.h"

#include <cmath>

namespace velnora {

int twipsToPixels(double twips, double logicalDpi)
{
    return int(std::lround(twips * logicalDpi / 1440.0));
}

} // namespace velnora
