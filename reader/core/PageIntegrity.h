#pragma once

#include <QtGlobal>

namespace velnora {

// A content page passes its integrity test when its file size divided by this
// divisor (integer part) equals the ID of the SuraTable row that names it.
inline constexpr qint64 pageSizeDivisor = 10;

inline constexpr qint64 pageIntegrityValue(qint64 fileSize)
{
    return fileSize / pageSizeDivisor;
}

} // namespace velnora
