#pragma once

#include "FakeDialogService.h"
#include "FakeProcessLauncher.h"
#include "FakeSpeechEngine.h"
#include "FakeUrlOpener.h"
#include "TestFolders.h"

#include <QTemporaryDir>

namespace velnora {
class Velnora2;
}

namespace velnora::test {

// One run of the reader in a test: a copy of the demo installation, an empty settings root,
// a home folder of its own, answered dialogs, a launcher that starts nothing, a speech
// engine that only records, and an ending
// of the program that is only counted.
class AppFixture
{
public:
    AppFixture();
    ~AppFixture();

    QString installPath(const QString &relative) const { return install.filePath(relative); }
    QString homePath() const { return home.path(); }
    // The number of times the program was ended.
    int endings() const { return m_endings; }

    // A main window as the start-up hand-over makes the first one: current, counted once,
    // its start-up run, shown.
    Velnora2 *openFirstMainWindow();

    TempSettingsRoot settings;
    TempInstallation install{true};
    QTemporaryDir home;
    FakeDialogService dialogs;
    FakeProcessLauncher launcher;
    FakeUrlOpener urls;
    FakeSpeechEngine speech;

private:
    QByteArray m_previousHome;
    int m_endings = 0;
};

} // namespace velnora::test
