#include "AppFixture.h"
#include "InstallationFolder.h"
#include "SearchWindows.h"
#include "StudyHooks.h"
#include "StudyWindows.h"
#include "TestFolders.h"
#include "TestTools.h"
#include "VNArEditor.h"
#include "VNSearch22.h"
#include "Velnora2.h"
#include "Velnora2Pages.h"
#include "VirtualDesktop.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

using namespace velnora;
using namespace velnora::test;

namespace {

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char *name)
{
    auto *reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

// A property of 32-bit values (windows, atoms) as the X server holds it now.
QList<quint32> xProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    QList<quint32> values;
    auto *reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, name, type, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values.append(data[i]);
    }
    free(reply);
    return values;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_window_t xid(QWidget *window)
{
    return xcb_window_t(window->winId());
}

// The owner the window manager was told: WM_TRANSIENT_FOR.
quint32 ownerSeen(QWidget *window)
{
    const QList<quint32> owner = xProperty(xid(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return owner.isEmpty() ? 0 : owner.first();
}

bool outOfTaskbar(QWidget *window)
{
    return xProperty(xid(window), atom("_NET_WM_STATE"), XCB_ATOM_ATOM)
        .contains(atom("_NET_WM_STATE_SKIP_TASKBAR"));
}

// Whether the window manager stacks the window above the other one.
bool stackedAbove(QWidget *window, QWidget *other)
{
    const QList<quint32> stacking =
        xProperty(root(), atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const qsizetype at = stacking.indexOf(xid(window));
    const qsizetype otherAt = stacking.indexOf(xid(other));
    return at >= 0 && otherAt >= 0 && at > otherAt;
}

QAction *action(Velnora2 *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QWidget *newestWindowOf(const char *className, const QList<QWidget *> &before)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(className) && !before.contains(w))
            return w;
    }
    return nullptr;
}

struct Opener
{
    const char *className;
    std::function<void(Velnora2 *)> open;
};

const QHash<QString, Opener> &openers()
{
    static const QHash<QString, Opener> table = {
        {QStringLiteral("results window"),
         {"velnora::VNSearch22",
          [](Velnora2 *) {
              searchSelectedText(QStringLiteral("Moses"));
          }}},
        {QStringLiteral("article editor"),
         {"velnora::VNArEditor",
          [](Velnora2 *w) {
              w->findChild<QPushButton *>(QStringLiteral("Command7"))->click();
          }}},
        {QStringLiteral("search dialog"),
         {"velnora::VNSearch",
          [](Velnora2 *w) {
              openSearchDialog(w);
          }}},
        {QStringLiteral("export window"),
         {"velnora::frmPFile",
          [](Velnora2 *w) {
              w->findChild<QPushButton *>(QStringLiteral("mnuWFP"))->click();
          }}},
        {QStringLiteral("notes dialog"),
         {"velnora::VNYNotes",
          [](Velnora2 *w) {
              studyHooks().showVerseNote(w, 2, 3);
          }}},
        {QStringLiteral("display settings"),
         {"velnora::disform",
          [](Velnora2 *w) {
              action(w, "mnuSettings")->trigger();
          }}},
        {QStringLiteral("backup window"),
         {"velnora::frmBR",
          [](Velnora2 *w) {
              action(w, "mnuBR")->trigger();
          }}},
        {QStringLiteral("calculator"),
         {"velnora::frmGem",
          [](Velnora2 *w) {
              studyHooks().openCalculator(w);
          }}},
        {QStringLiteral("tutorial"),
         {"velnora::frmBrowser",
          [](Velnora2 *w) {
              action(w, "mnuTut")->trigger();
          }}},
        {QStringLiteral("front matter"),
         {"velnora::frmViewer",
          [](Velnora2 *w) {
              w->pages()->mnuProcClick();
          }}},
    };
    return table;
}

} // namespace

class OwnedWindowsTest : public QObject
{
    Q_OBJECT

public:
    explicit OwnedWindowsTest(const VirtualDesktop &desktop) : m_desktop(desktop) {}

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void ownedAsTheWindowManagerSeesIt_data();
    void ownedAsTheWindowManagerSeesIt();
    void ownerFollowsTheMainWindowThatShowsIt();
    void articleEditorOpensWithItsFrameOnTheScreen();

private:
    void open(const QString &row, Velnora2 *owner, QWidget **window);

    const VirtualDesktop &m_desktop;
    std::unique_ptr<AppFixture> m_app;
    Velnora2 *m_window = nullptr;
};

void OwnedWindowsTest::initTestCase()
{
    if (!m_desktop.isRunning())
        QSKIP(qPrintable(m_desktop.whyNot()));
    // The window manager is up once it names its check window on the root.
    QTRY_VERIFY_WITH_TIMEOUT(
        !xProperty(root(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty(), 10000);
    installSearchWindows();
    installStudyWindows();
    m_app = std::make_unique<AppFixture>();
    QVERIFY(markFirstUseBuildDone(installationFolder()));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
    m_window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void OwnedWindowsTest::cleanupTestCase()
{
    m_app.reset();
}

void OwnedWindowsTest::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<Velnora2 *>(w))
            w->hide();
    }
    if (m_app)
        m_app->dialogs.clear();
}

void OwnedWindowsTest::open(const QString &row, Velnora2 *owner, QWidget **window)
{
    const Opener &opener = openers().value(row);
    QList<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            before.append(w);
    }
    setCurrentMainWindow(owner);
    opener.open(owner);
    QTRY_VERIFY2_WITH_TIMEOUT((*window = newestWindowOf(opener.className, before)), qPrintable(row),
                              20000);
}

void OwnedWindowsTest::ownedAsTheWindowManagerSeesIt_data()
{
    QTest::addColumn<QString>("row");
    for (const QString &row : openers().keys())
        QTest::newRow(qPrintable(row)) << row;
}

// Every window shown with the main window as owner is transient for it as the window manager
// sees it, out of the taskbar, and stays above it when the main window is raised.
void OwnedWindowsTest::ownedAsTheWindowManagerSeesIt()
{
    QFETCH(QString, row);
    QWidget *window = nullptr;
    open(row, m_window, &window);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(ownerSeen(window), quint32(xid(m_window)));
    QTRY_VERIFY(outOfTaskbar(window));
    QVERIFY(!outOfTaskbar(m_window));

    m_window->raise();
    m_window->activateWindow();
    QTest::qWait(200);
    QTRY_VERIFY(stackedAbove(window, m_window));
}

// A single window shown again, still open, by another main window is owned by that one.
void OwnedWindowsTest::ownerFollowsTheMainWindowThatShowsIt()
{
    QWidget *settings = nullptr;
    open(QStringLiteral("display settings"), m_window, &settings);
    QVERIFY(settings);
    QTRY_COMPARE(ownerSeen(settings), quint32(xid(m_window)));

    action(m_window, "mnuONW")->trigger();
    Velnora2 *second = currentMainWindow();
    QVERIFY(second && second != m_window);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QVERIFY(settings->isVisible());
    action(second, "mnuSettings")->trigger();
    QTRY_COMPARE(ownerSeen(settings), quint32(xid(second)));
    QTRY_VERIFY(outOfTaskbar(settings));
    second->raise();
    QTRY_VERIFY(stackedAbove(settings, second));
    settings->hide();
    second->hide();
    mainWindowGone(second);
    RemoveWindow();
}

// A main window near the top of the screen gives the article editor its left and top: the
// editor's frame, title bar included, stays on the screen, not above it.
void OwnedWindowsTest::articleEditorOpensWithItsFrameOnTheScreen()
{
    unloadSingleWindow<VNArEditor>();
    const QRect available = m_window->screen()->availableGeometry();
    const QPoint nearTheTop = available.topLeft() + QPoint(3, 6);
    m_window->resize(700, 500);
    m_window->move(nearTheTop);
    QTRY_COMPARE(m_window->frameGeometry().topLeft(), nearTheTop);
    QWidget *editor = nullptr;
    open(QStringLiteral("article editor"), m_window, &editor);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QTRY_VERIFY(!editor->windowHandle()->frameMargins().isNull());
    QTRY_VERIFY2(available.contains(editor->frameGeometry()),
                 qPrintable(QStringLiteral("frame at %1,%2")
                                .arg(editor->frameGeometry().left())
                                .arg(editor->frameGeometry().top())));
    QVERIFY(editor->frameGeometry().top() < m_window->geometry().top());
}

int main(int argc, char **argv)
{
    return execOnVirtualDesktop<OwnedWindowsTest>(argc, argv, QSize(1024, 768));
}

#include "tst_ownedwindows.moc"
