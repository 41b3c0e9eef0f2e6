#include "LanguageConnection.h"

#include "DataControl.h"
#include "InstallationFolder.h"
#include "WindowRegistry.h"
#include "disform.h"

namespace velnora {

bool connectToLanguage(DataControl *control, QString *error)
{
    return control->connectLanguage(installationFolder(), singleWindow<disform>()->language(),
                                    databasePassword(), error);
}

} // namespace velnora
