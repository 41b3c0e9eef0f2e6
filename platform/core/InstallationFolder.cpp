#include "InstallationFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace velnora {

QString installationFolder()
{
    const QString home = qEnvironmentVariable("VELNORA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    return QCoreApplication::applicationDirPath();
}

} // namespace velnora
