#include "SettingsProblems.h"

#include "DialogService.h"
#include "SettingsStore.h"

#include <QDir>

namespace velnora {

void saySettingsProblems()
{
    for (const SettingsProblem &found : takeSettingsProblems()) {
        QString text = QStringLiteral("The settings file \"%1\" is not used because %2; its "
                                      "values read as empty.")
                           .arg(QDir::toNativeSeparators(found.path), found.problem);
        // A damaged file is kept whole before a new one is begun; one that cannot be read
        // is never written over.
        if (!found.problem.startsWith(QLatin1String("it cannot be read")))
            text += QStringLiteral("\n\nThe damaged file is kept beside it, under a name "
                                   "ending in \".corrupt\", when settings are next saved.");
        dialogs().exclamation(text);
    }
}

} // namespace velnora
