#pragma once

#include <QByteArray>
#include <QString>

namespace velnora {

// Replaces the file at path with bytes in one step: the bytes go to a temporary file beside
// it, which takes the file's place only when every byte has reached the disk. On failure
// (a full disk, a folder that cannot be written) the old file stays as it was, and *error
// says why in plain words.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace velnora
