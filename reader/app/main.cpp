#include "SearchWindows.h"
#include "StudyWindows.h"
#include "frmAboutUs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velnora"));
    // Hidden windows (the start-up window, main windows hidden by the exit question) stay
    // loaded; the program ends only where its windows say so.
    app.setQuitOnLastWindowClosed(false);
    velnora::installSearchWindows();
    velnora::installStudyWindows();
    velnora::frmAboutUs start;
    start.show();
    return app.exec();
}
