#include "LanguageConnection.h"

#include "DataControl.h"
#include "DisplayValues.h"
#include "InstallationFolder.h"

namespace velnora {

bool connectToLanguage(DataControl *control, QString *error)
{
    return control->connectLanguage(installationFolder(), displayValues().language,
                                    databasePassword(), error);
}

} // namespace velnora
