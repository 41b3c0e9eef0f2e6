#pragma once

#include <QString>

class QFileInfo;

namespace velnora {

// The reader writes into its installation folder: the language databases hold the reader's
// notes, and the build marker and the first-use markers live beside them. An installation
// for every user of a machine (owned by root) cannot be written, so the reader then works on
// a per-user copy of the folder's data, one folder per installation, as the original
// platform does for old programs that write into their program folder.

// Whether an entry of an installation folder is one of its program files: a program, a
// library, or the companion programs' folder "Salat". The reader never writes them.
bool isProgramFile(const QFileInfo &entry);

// Whether files can be made in the folder now (tried with a file of our own).
bool folderIsWritable(const QString &folder);

// The per-user copy of an installation's data: $XDG_DATA_HOME/velnora (default
// ~/.local/share/velnora) and a name made from the installation folder's path.
QString userDataFolder(const QString &installFolder);

// Copies the data of an installation folder into `copy`: every file and folder but the
// program files (the programs, the libraries and the companion programs' folder "Salat"),
// writable by this user. The copy is made beside its place and takes its name only when
// it is complete, so a copy that was stopped half-way is never used. False with the reason.
bool makeUserDataCopy(const QString &installFolder, const QString &copy, QString *error);

// The reader's first step: when the installation folder cannot be written, the per-user
// copy of its data is made (once) and used from now on (useDataFolder); a writable folder
// is used as it stands. False with a message for the reader when the copy cannot be made.
bool settleWritableFolder(QString *error);

} // namespace velnora
