#include "CascadeOffsets.h"

#include <algorithm>

namespace velnora {

void CascadeOffsets::increase()
{
    m_left += step;
    m_top += step;
}

void CascadeOffsets::decrease()
{
    m_left = std::max(0, m_left - step);
    m_top = std::max(0, m_top - step);
}

void CascadeOffsets::reset()
{
    m_left = 0;
    m_top = 0;
}

} // namespace velnora
