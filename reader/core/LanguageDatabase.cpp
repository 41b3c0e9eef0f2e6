#include "LanguageDatabase.h"

#include "Database.h"
#include "ReaderSettings.h"

namespace velnora {

QString databasePassword()
{
    const QString configured = readerSetting(ReaderKey::databasePassword);
    return configured.isEmpty() ? defaultDatabasePassword() : configured;
}

} // namespace velnora
