#include "SettingsProblems.h"

#include "DialogService.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

namespace velnora {

namespace {

QString unusableText(const SettingsProblem &found)
{
    QString text = QStringLiteral("The settings file \"%1\" is not used because %2; its "
                                  "values read as empty.")
                       .arg(QDir::toNativeSeparators(found.path), found.problem);
    // A damaged file is kept whole before a new one is begun; one that cannot be read
    // is never written over.
    if (!found.problem.startsWith(QLatin1String("it cannot be read")))
        text += QStringLiteral("\n\nThe damaged file is kept beside it, under a name "
                               "ending in \".corrupt\", when settings are next saved.");
    return text;
}

QString notStoredText(const SettingsProblem &found)
{
    return QStringLiteral("Velnora cannot keep its settings in \"%1\": %2.\n\n"
                          "The settings files there keep the values they had. Velnora goes on, "
                          "but settings changed from now on are not kept.")
        .arg(QDir::toNativeSeparators(found.path), found.problem);
}

} // namespace

void saySettingsProblems()
{
    // A box lets other events run, which may find the same problems: they wait for the loop.
    static bool telling = false;
    if (telling)
        return;
    telling = true;
    for (QList<SettingsProblem> found = takeSettingsProblems(); !found.isEmpty();
         found = takeSettingsProblems()) {
        for (const SettingsProblem &problem : found)
            dialogs().exclamation(problem.kind == SettingsProblem::Kind::NotStored
                                      ? notStoredText(problem)
                                      : unusableText(problem));
    }
    telling = false;
}

void watchSettingsProblems()
{
    setSettingsProblemListener([] {
        // A box belongs to the thread of the windows.
        if (QThread::currentThread() == qApp->thread())
            saySettingsProblems();
        else
            QMetaObject::invokeMethod(qApp, saySettingsProblems, Qt::QueuedConnection);
    });
}

} // namespace velnora
