#include "AppFixture.h"

#include "SettingsProblems.h"
#include "SettingsStore.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

namespace velnora::test {

AppFixture::AppFixture() : m_previousHome(qgetenv("HOME"))
{
    qputenv("HOME", home.path().toLocal8Bit());
    setProgramEndHandler([this] { ++m_endings; });
    watchSettingsProblems();
}

AppFixture::~AppFixture()
{
    clearWindows();
    setProgramEndHandler({});
    setSettingsProblemListener({});
    qputenv("HOME", m_previousHome);
}

Velnora2 *AppFixture::openFirstMainWindow()
{
    auto *window = new Velnora2();
    setCurrentMainWindow(window);
    SetWindowCount(1);
    if (window->startUp())
        window->show();
    return window;
}

} // namespace velnora::test
