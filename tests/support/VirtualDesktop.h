#pragma once

#include <QApplication>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace velnora::test {

// A virtual X server of a given size with a real window manager (openbox) on it, for the
// tests that check what a window manager makes of a window. It is not running where Xvfb or
// openbox is missing or does not come up; whyNot() then says why.
class VirtualDesktop
{
public:
    explicit VirtualDesktop(const QSize &size);
    ~VirtualDesktop();

    bool isRunning() const { return m_whyNot.isEmpty(); }
    QString whyNot() const { return m_whyNot; }
    // The DISPLAY value of the server, such as ":61".
    QString display() const { return m_display; }
    QSize size() const { return m_size; }

private:
    bool startServer(const QString &program);

    QSize m_size;
    QString m_display;
    QString m_whyNot;
    QProcess m_server;
    QProcess m_manager;
    // The window manager's home, so that it writes nothing into the user's.
    QTemporaryDir m_home;
};

// The screen size a test asks for in VELNORA_TEST_SCREEN ("1024x768"), else the fallback.
QSize requestedScreenSize(const QSize &fallback);

// The main of a test program on a virtual desktop: the desktop first (of the size asked
// for, else the fallback), the application on its display, then the tests, which are given
// the desktop and skip themselves when it is not running.
template <class Test> int execOnVirtualDesktop(int argc, char **argv, const QSize &fallback)
{
    VirtualDesktop desktop(requestedScreenSize(fallback));
    if (desktop.isRunning()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", desktop.display().toLatin1());
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Test test(desktop);
    return QTest::qExec(&test, argc, argv);
}

} // namespace velnora::test
