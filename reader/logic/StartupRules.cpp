#include "StartupRules.h"

#include "InstallationFolder.h"
#include "ReaderSettings.h"

#include <QFileInfo>

#include <algorithm>

namespace velnora {

bool needsFirstUseBuild(qint64 cssSize)
{
    return cssSize < kBuildMarkerDoneSize;
}

bool firstUseBuildUnfinished()
{
    return firstUseBuildUnfinished(installationFolder());
}

bool firstUseBuildUnfinished(const QString &folder)
{
    const QFileInfo marker(resolvePath(folder, QStringLiteral("css")));
    return marker.exists() && marker.size() <= kBuildMarkerUnfinishedSize;
}

qint64 clampedProgress(qint64 progress)
{
    return std::clamp<qint64>(progress, 0, buildFinished);
}

QString progressPercentText(qint64 progress)
{
    // p / 183.6 in whole numbers: 10 p / 1836 is exact where the decimal division is not.
    const qint64 percent = clampedProgress(progress) * 10 / 1836;
    return QString::number(percent) + QLatin1Char('%');
}

} // namespace velnora
