#include "AppFixture.h"
#include "Velnora2.h"
#include "VirtualDesktop.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <optional>

using namespace velnora;
using namespace velnora::test;

namespace {

// The frame the window manager put around a window, once it has put one.
QMargins managedFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

// The reader's windows under a real window manager on a virtual screen.
class WindowManagerTest : public QObject
{
    Q_OBJECT

public:
    explicit WindowManagerTest(const VirtualDesktop &desktop) : m_desktop(desktop) {}

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void newWindowFitsTheScreen();

private:
    const VirtualDesktop &m_desktop;
    std::optional<AppFixture> m_app;
    Velnora2 *m_window = nullptr;
};

void WindowManagerTest::initTestCase()
{
    if (!m_desktop.isRunning())
        QSKIP(qPrintable(m_desktop.whyNot()));
    m_app.emplace();
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
    if (!QTest::qWaitFor([this] { return !managedFrame(m_window).isNull(); }, 5000))
        QSKIP("the window manager put no frame around the main window");
}

void WindowManagerTest::cleanupTestCase()
{
    m_app.reset();
}

void WindowManagerTest::newWindowFitsTheScreen()
{
    // The whole frame, title bar and borders included, on the available area, filling it.
    m_window->mnuONW();
    Velnora2 *second = currentMainWindow();
    QVERIFY(second != m_window);
    QTRY_VERIFY_WITH_TIMEOUT(!managedFrame(second).isNull(), 5000);
    const QRect available = second->screen()->availableGeometry();
    QCOMPARE(available.size(), m_desktop.size());
    QTRY_VERIFY2_WITH_TIMEOUT(available.contains(second->frameGeometry()),
                              qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                             .arg(second->frameGeometry().x())
                                             .arg(second->frameGeometry().y())
                                             .arg(second->frameGeometry().width())
                                             .arg(second->frameGeometry().height())),
                              5000);
    QCOMPARE(second->windowState(), Qt::WindowNoState);
    QVERIFY(second->frameGeometry().height() >= available.height() - 4);
    QVERIFY(second->frameGeometry().width() >= available.width() - 4);
}

int main(int argc, char **argv)
{
    return execOnVirtualDesktop<WindowManagerTest>(argc, argv, QSize(1280, 900));
}

#include "tst_windowmanager.moc"
