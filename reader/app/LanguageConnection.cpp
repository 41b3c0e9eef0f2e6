#include "LanguageConnection.h"

#include "DataControl.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "ReaderSettings.h"
#include "WindowRegistry.h"
#include "disform.h"

namespace velnora {

QString databasePassword()
{
    const QString configured = readerSetting(QStringLiteral("databasePassword"));
    return configured.isEmpty() ? defaultDatabasePassword() : configured;
}

bool connectToLanguage(DataControl *control, QString *error)
{
    return control->connectLanguage(installationFolder(), singleWindow<disform>()->language(),
                                    databasePassword(), error);
}

} // namespace velnora
