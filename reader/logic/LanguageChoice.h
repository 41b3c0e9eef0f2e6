#pragma once

#include <QStringList>

namespace velnora {

// The languages offered for a list of database file names ("English.ttb"): each name less
// its extension, sorted by name without regard to letter case. Names that could not name a
// database file of the installation folder are left out.
QStringList languagesOfFiles(const QStringList &ttbFileNames);

} // namespace velnora
