#include "DialogService.h"
#include "SearchWindows.h"
#include "SettingsProblems.h"
#include "StudyWindows.h"
#include "UserDataCopy.h"
#include "WindowRegistry.h"
#include "frmAboutUs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velnora"));
    // Hidden windows (the start-up window, main windows hidden by the exit question) stay
    // loaded; the program ends only where its windows say so.
    app.setQuitOnLastWindowClosed(false);
    // An installation for every user of the machine: the reader works on its own copy.
    QString error;
    if (!velnora::settleWritableFolder(&error)) {
        velnora::dialogs().critical(error);
        return 1;
    }
    velnora::watchSettingsProblems();
    velnora::installSearchWindows();
    velnora::installStudyWindows();
    velnora::frmAboutUs start;
    start.show();
    const int code = app.exec();
    velnora::finishProgram();
    return code;
}
