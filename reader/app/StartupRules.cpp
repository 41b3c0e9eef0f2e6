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
    const QFileInfo marker(installationPath(QStringLiteral("css")));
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

const QList<FirstUseDefault> &firstUseDefaults()
{
    static const QList<FirstUseDefault> defaults = {
        {true, QStringLiteral("subsize"), QStringLiteral("14")},
        {true, QStringLiteral("VWsize"), QStringLiteral("14")},
        {true, QStringLiteral("FNsize"), QStringLiteral("12")},
        {true, QStringLiteral("YNsize"), QStringLiteral("12")},
        {true, QStringLiteral("VWFont"), QStringLiteral("Arial Narrow")},
        {true, QStringLiteral("dispFN"), QStringLiteral("False")},
        {true, QStringLiteral("checkSb1Line"), QStringLiteral("0")},
        {true, QStringLiteral("txtNV"), QStringLiteral("1")},
        {true, QStringLiteral("cmbLang"), QStringLiteral("English")},
        {true, QStringLiteral("txtBack"), QStringLiteral("16777215")},
        {true, QStringLiteral("txtButtons"), QStringLiteral("14737632")},
        {true, QStringLiteral("numspaces"), QStringLiteral("1")},
        {true, QStringLiteral("txtFSpaces"), QStringLiteral("1")},
        {true, QStringLiteral("frmHU"), QStringLiteral("1")},
        {true, QStringLiteral("opHM0"), QStringLiteral("0")},
        {true, QStringLiteral("frmHUcolor"), QStringLiteral("Yellow")},
        {false, QStringLiteral("startup"), QString()},
        {true, QStringLiteral("seekrefuge"), QStringLiteral("0")},
    };
    return defaults;
}

} // namespace velnora
