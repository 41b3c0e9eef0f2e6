#pragma once

#include <QString>

namespace velnora {

// Whether a path names something on disk: a file or a folder counts, hidden entries
// too; "*" and "?" in the last name match like a file dialog's pattern, letter case
// ignored ("Files/*.ttb"). The path is taken as it is, not trimmed. Inside the
// installation folder names are found without regard to letter case. An empty path is
// false, and so is a drive root such as "C:\", which has no counterpart here.
bool FileExists(const QString &path);

} // namespace velnora
