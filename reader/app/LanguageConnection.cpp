#include "LanguageConnection.h"

#include "DataControl.h"
#include "DialogService.h"
#include "DisplayValues.h"
#include "InstallationFolder.h"

namespace velnora {

bool connectToLanguage(DataControl *control, QString *error)
{
    return control->connectLanguage(installationFolder(), displayValues().language,
                                    databasePassword(), error);
}

bool connectToLanguageOrSay(DataControl *control)
{
    QString error;
    if (connectToLanguage(control, &error))
        return true;
    static QString lastTold;
    if (error != lastTold) {
        lastTold = error;
        dialogs().exclamation(error +
                              QStringLiteral("\n\nThe translation cannot be shown until the "
                                             "database can be opened."));
    }
    return false;
}

} // namespace velnora
