#pragma once

#include <QString>

namespace velnora {

// The folder that holds the program files and the data: VELNORA_HOME when set,
// else the folder of the running program. While the reader works on a per-user copy of
// the data of an installation it cannot write, it is that copy.
QString installationFolder();

// The folder of the program files (the reader, the builder, the companion programs): the
// installation folder, or the one the per-user copy was made from.
QString programFolder();
// A path below it, found as installationPath() finds one.
QString programPath(const QString &relative);

// From now on the data lives in `dataFolder`: installationFolder() names it, and so does
// VELNORA_HOME for the programs started from here; the program files stay where they are.
void useDataFolder(const QString &dataFolder);

// A path inside the installation folder from a relative one whose names are separated
// by "\" or "/" ("Files\English\File1"). Each name is found without regard to letter
// case, as the stored names and the names in code do not always agree; a name that is
// not there is kept as given, so the path of a missing file is still returned. "." and
// ".." are left out: the result never leaves the installation folder.
QString installationPath(const QString &relative);

// The same below any folder.
QString resolvePath(const QString &folder, const QString &relative);

// Whether outside text can name a file inside one folder and nowhere else: not blank, no
// "/", "\" or "..", no control characters.
bool isPlainFileName(const QString &name);

} // namespace velnora
