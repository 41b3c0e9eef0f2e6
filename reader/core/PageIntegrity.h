#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace velnora {

// A content page passes its integrity test when its file size divided by this
// divisor (integer part) equals the ID of the SuraTable row that names it.
inline constexpr qint64 pageSizeDivisor = 10;

inline constexpr qint64 pageIntegrityValue(qint64 fileSize)
{
    return fileSize / pageSizeDivisor;
}

enum class PageCheck
{
    Passed,
    Failed,
    // The file cannot be read or no ID is stored for it; each caller decides what that
    // counts as.
    Unreadable,
};

// The integrity test of a page file against the ID stored for it.
PageCheck checkPageFile(const QString &path, std::optional<qint64> storedId);

} // namespace velnora
