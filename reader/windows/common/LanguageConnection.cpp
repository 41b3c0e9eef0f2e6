#include "LanguageConnection.h"

#include "DataControl.h"
#include "Database.h"
#include "DialogService.h"
#include "DisplayValues.h"
#include "InstallationFolder.h"

#include <QDir>

namespace velnora {

bool connectToLanguage(DataControl *control, QString *error)
{
    return control->connectLanguage(installationFolder(), displayValues().language,
                                    databasePassword(), error);
}

namespace {

void sayOnce(const QString &message)
{
    static QString lastTold;
    if (message != lastTold) {
        lastTold = message;
        dialogs().exclamation(message);
    }
}

} // namespace

bool connectToLanguageOrSay(DataControl *control)
{
    QString error;
    if (connectToLanguage(control, &error))
        return true;
    sayOnce(error + QStringLiteral("\n\nThe translation cannot be shown until the database "
                                   "can be opened."));
    return false;
}

bool refreshOrSay(DataControl *control)
{
    QString error;
    if (control->refresh(&error))
        return true;
    if (control->hasConnection())
        sayOnce(QStringLiteral("The verses could not be read from the database \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(control->database()->path()), error));
    return false;
}

} // namespace velnora
