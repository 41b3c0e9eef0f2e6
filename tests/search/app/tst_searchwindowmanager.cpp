#include "AppFixture.h"
#include "DataControl.h"
#include "InstallationFolder.h"
#include "NamedControl.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SearchWindows.h"
#include "VNSearch.h"
#include "Velnora2.h"
#include "VirtualDesktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <optional>

using namespace velnora;
using namespace velnora::test;

namespace {

QList<VNSearch *> shownSearchDialogs()
{
    QList<VNSearch *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<VNSearch *>(w); dialog && dialog->isVisible())
            shown.append(dialog);
    }
    return shown;
}

QString shownVerse(Velnora2 *window)
{
    const Recordset *rows = window->verseRows();
    return rows->text(QStringLiteral("sura")) + QLatin1Char(':') +
           rows->text(QStringLiteral("verse"));
}

} // namespace

// The search dialog and the reading window under a real window manager.
class SearchWindowManagerTest : public QObject
{
    Q_OBJECT

public:
    explicit SearchWindowManagerTest(const VirtualDesktop &desktop) : m_desktop(desktop) {}

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keysReachTheReadingPaneAfterASearchIntoIt();

private:
    const VirtualDesktop &m_desktop;
    std::optional<AppFixture> m_app;
    Velnora2 *m_window = nullptr;
};

void SearchWindowManagerTest::initTestCase()
{
    if (!m_desktop.isRunning())
        QSKIP(qPrintable(m_desktop.whyNot()));
    installSearchWindows();
    m_app.emplace();
    QVERIFY(markFirstUseBuildDone(installationFolder()));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
    if (!QTest::qWaitFor([this] { return !m_window->windowHandle()->frameMargins().isNull(); },
                         5000))
        QSKIP("the window manager put no frame around the main window");
}

void SearchWindowManagerTest::cleanupTestCase()
{
    m_app.reset();
}

void SearchWindowManagerTest::keysReachTheReadingPaneAfterASearchIntoIt()
{
    m_window->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_window, 5000);
    m_window->Msg2()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(shownSearchDialogs().size(), 1);
    VNSearch *dialog = shownSearchDialogs().constFirst();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), dialog, 5000);
    child<QComboBox>(dialog, "txtSearch")->setEditText(QStringLiteral("Merciful"));
    child<QCheckBox>(dialog, "checkSeperate")->setChecked(false);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());

    // Without a click: the window manager gives the reading window the focus back, into
    // its reading pane, where F3 shows a random verse.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_window, 5000);
    QCOMPARE(QApplication::focusWidget(), m_window->Msg2());
    const QString before = shownVerse(m_window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QVERIFY(shownVerse(m_window) != before);
}

int main(int argc, char **argv)
{
    return execOnVirtualDesktop<SearchWindowManagerTest>(argc, argv, QSize(1280, 900));
}

#include "tst_searchwindowmanager.moc"
