#include "ReaderSettings.h"

#include "InstallationFolder.h"
#include "SettingsStore.h"

namespace velnora {

QString readerSettingsApp()
{
    return installationFolder();
}

QString readerSetting(const QString &key)
{
    return getSetting(readerSettingsApp(), programSettingsName(), key);
}

bool saveReaderSetting(const QString &key, const QString &value)
{
    return saveSetting(readerSettingsApp(), programSettingsName(), key, value);
}

QString programSetting(const QString &section, const QString &key)
{
    return getSetting(programSettingsName(), section, key);
}

bool saveProgramSetting(const QString &section, const QString &key, const QString &value)
{
    return saveSetting(programSettingsName(), section, key, value);
}

bool saveProgramSettings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    return saveSettings(programSettingsName(), section, values);
}

QString buildProgressText()
{
    const QString name = buildProgressName();
    return getSetting(name, name, name);
}

bool saveBuildProgress(qint64 value)
{
    const QString name = buildProgressName();
    return saveSetting(name, name, name, QString::number(value));
}

} // namespace velnora
