#include "DisplaySettingsRules.h"

#include "VbConvert.h"

namespace velnora {

namespace {

// Sizes in steps of a half point, from and to given in half points.
QStringList halfSteps(int fromHalves, int toHalves)
{
    QStringList entries;
    for (int halves = fromHalves; halves <= toHalves; ++halves)
        entries.append(QString::number(halves / 2.0));
    return entries;
}

} // namespace

QStringList pointSizeEntries()
{
    return QStringList{QString()} + halfSteps(19, 38);
}

QStringList verseNumberSizeEntries()
{
    return halfSteps(22, 28);
}

QString appliedVersesPerPage(const QString &txtNV)
{
    if (txtNV.isEmpty() || roundHalfEven(vbVal(txtNV)) < 1)
        return QStringLiteral("1");
    return txtNV;
}

std::optional<QString> installedLanguageNamed(const QStringList &installed, const QString &typed)
{
    for (const QString &language : installed) {
        if (language.compare(typed, Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

} // namespace velnora
