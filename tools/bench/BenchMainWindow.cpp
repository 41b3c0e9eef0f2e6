#include "BenchMainWindow.h"

#include "BenchInstallation.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QApplication>

namespace velnora::bench {

BenchMainWindow::BenchMainWindow(const BenchInstallation &installation)
{
    qputenv("VELNORA_HOME", installation.folder().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", installation.configHome().toLocal8Bit());
    qputenv("HOME", installation.home().toLocal8Bit());
    m_answers.defaultAnswer = Answer::No;
    m_window = new Velnora2;
    setCurrentMainWindow(m_window);
    m_started = m_window->startUp();
    if (m_started) {
        m_window->showFirstTime();
        QApplication::processEvents();
    }
}

BenchMainWindow::~BenchMainWindow()
{
    setCurrentMainWindow(nullptr);
    delete m_window;
}

} // namespace velnora::bench
