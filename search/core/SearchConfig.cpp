#include "SearchConfig.h"

#include "ReaderSettings.h"

namespace velnora {

QString searchSetting(const QString &key)
{
    return programSetting(searchConfigSection(), key);
}

bool saveSearchSetting(const QString &key, const QString &value)
{
    return saveProgramSetting(searchConfigSection(), key, value);
}

bool saveSearchSettings(const QList<std::pair<QString, QString>> &values)
{
    return saveProgramSettings(searchConfigSection(), values);
}

} // namespace velnora
