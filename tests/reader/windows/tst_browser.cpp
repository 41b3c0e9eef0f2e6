#include "AppFixture.h"
#include "ContentPages.h"
#include "HtmlView.h"
#include "PageFixtures.h"
#include "PageIntegrity.h"
#include "ScopedHooks.h"
#include "StudyHooks.h"
#include "TestClasses.h"
#include "Velnora2.h"
#include "Velnora2Pages.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"
#include "frmJLoc.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QString kCorrupt = QStringLiteral("The file has been modified or corrupted.");

QString appendixPage(int n)
{
    return englishPage(appendixPageName(n));
}

// The browser as an appendix launcher leaves it: showing appendix n with its list entry.
frmBrowser *browserOnAppendix(Velnora2 *window, int n)
{
    frmBrowser *browser = singleWindow<frmBrowser>();
    browser->openPage(appendixPage(n), window->comboApp()->itemText(n - 1));
    settle();
    return browser;
}

} // namespace

class BrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previousAndNext_data();
    void previousAndNext();
    void previousAndNextOffAnAppendixGoThroughTheList_data();
    void previousAndNextOffAnAppendixGoThroughTheList();
    void pageLoadedShowsTheListOfTheTitle_data();
    void pageLoadedShowsTheListOfTheTitle();
    void appendixListPick();
    void concordanceListPick_data();
    void concordanceListPick();
    void webAddressesGoToTheDesktop();
    void myNotes_data();
    void myNotes();
    void escapeHidesAndCloseUnloads();
    void opensCentredOnTheMainWindowOnce();
    void closingNeverBringsBackAHiddenMainWindow();
    void goToVerseMinimisesAndComesBack();
    void findBar();
    void printsThePage();
};

void BrowserTest::previousAndNext_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("back from 01 wraps") << 1 << "Back" << 38;
    QTest::newRow("forward from 38 wraps") << 38 << "Forward" << 1;
    QTest::newRow("back from 05") << 5 << "Back" << 4;
    QTest::newRow("forward from 05") << 5 << "Forward" << 6;
}

void BrowserTest::previousAndNext()
{
    QFETCH(int, shown);
    QFETCH(QString, key);
    QFETCH(int, expected);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmBrowser *browser = browserOnAppendix(window, shown);
    const QString caption = browser->windowTitle();
    // The neighbours open without the page test: a modified neighbour still shows.
    QVERIFY(growFile(appendixPage(expected), pageSizeDivisor));
    browser->toolButton(key)->trigger();
    settle();
    QVERIFY(app.dialogs.calls.isEmpty());
    QCOMPARE(browser->brwWebBrowser()->locationUrl().toLocalFile(), appendixPage(expected));
    const QString entry = window->comboApp()->itemText(expected - 1);
    QCOMPARE(browser->cboAddress()->currentText(), entry);
    QCOMPARE(browser->comboApp()->currentText(), entry);
    QCOMPARE(browser->comboApp()->count(), appendixCount);
    QCOMPARE(browser->windowTitle(), caption);
}

void BrowserTest::previousAndNextOffAnAppendixGoThroughTheList_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("modified");
    QTest::newRow("back") << "Back" << false;
    QTest::newRow("forward") << "Forward" << false;
    QTest::newRow("back, appendix 01 modified") << "Back" << true;
}

void BrowserTest::previousAndNextOffAnAppendixGoThroughTheList()
{
    QFETCH(QString, key);
    QFETCH(bool, modified);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QTest::mouseClick(window->button(QStringLiteral("Command4")), Qt::LeftButton);
    settle();
    frmBrowser *browser = existingSingleWindow<frmBrowser>();
    QVERIFY(browser);
    if (modified)
        QVERIFY(growFile(appendixPage(1), pageSizeDivisor));
    browser->toolButton(key)->trigger();
    settle();
    const QString entry = window->comboApp()->itemText(0);
    QCOMPARE(browser->windowTitle(), entry);
    if (modified) {
        QCOMPARE(app.dialogs.messageTexts(), QStringList{kCorrupt});
        QCOMPARE(browser->brwWebBrowser()->locationUrl().toLocalFile(),
                 englishPage(QStringLiteral("Introduction.htm")));
    } else {
        QVERIFY(app.dialogs.calls.isEmpty());
        QCOMPARE(browser->brwWebBrowser()->locationUrl().toLocalFile(), appendixPage(1));
        QCOMPARE(browser->cboAddress()->currentText(), entry);
    }
}

void BrowserTest::pageLoadedShowsTheListOfTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("appendixList");
    QTest::addColumn<bool>("concordanceList");
    QTest::newRow("appendix") << "05 :Some title" << true << false;
    QTest::newRow("concordance") << "Concordance for Verses" << false << true;
    QTest::newRow("tutorial") << "Tutorial" << false << false;
    QTest::newRow("number past the appendices") << "39 :No such appendix" << false << false;
}

void BrowserTest::pageLoadedShowsTheListOfTheTitle()
{
    QFETCH(QString, title);
    QFETCH(bool, appendixList);
    QFETCH(bool, concordanceList);
    AppFixture app;
    app.openFirstMainWindow();
    frmBrowser *browser = singleWindow<frmBrowser>();
    browser->openPage(app.installPath(QStringLiteral("Files/Help.htm")), title);
    settle();
    QCOMPARE(browser->comboApp()->isVisible(), appendixList);
    QCOMPARE(browser->comboConcord()->isVisible(), concordanceList);
    if (appendixList) {
        QCOMPARE(browser->comboApp()->count(), appendixCount);
        QCOMPARE(browser->comboApp()->currentText(), title);
    }
    if (concordanceList)
        QCOMPARE(browser->comboConcord()->currentText(), title);
    // A later page with another kind of title leaves a list in place, showing that title
    // where the address box lies under it.
    browser->openPage(app.installPath(QStringLiteral("Files/Help.htm")),
                      QStringLiteral("Tutorial"));
    settle();
    QCOMPARE(browser->comboApp()->isVisible(), appendixList);
    QCOMPARE(browser->comboConcord()->isVisible(), concordanceList);
    for (QComboBox *list : {browser->comboApp(), browser->comboConcord()}) {
        if (list->isVisible())
            QCOMPARE(list->currentText(), QStringLiteral("Tutorial"));
    }
}

void BrowserTest::appendixListPick()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmBrowser *browser = browserOnAppendix(window, 2);
    QComboBox *list = browser->comboApp();
    Q_EMIT list->activated(9);
    settle();
    const QString entry = window->comboApp()->itemText(9);
    QCOMPARE(browser->brwWebBrowser()->locationUrl().toLocalFile(), appendixPage(10));
    QCOMPARE(browser->windowTitle(), entry);
    QCOMPARE(browser->cboAddress()->currentText(), entry);

    // A modified page is refused; the old page stays, the caption still follows the pick.
    QVERIFY(growFile(appendixPage(20), pageSizeDivisor));
    Q_EMIT list->activated(19);
    settle();
    QCOMPARE(app.dialogs.messageTexts(), QStringList{kCorrupt});
    QCOMPARE(browser->brwWebBrowser()->locationUrl().toLocalFile(), appendixPage(10));
    QCOMPARE(browser->windowTitle(), window->comboApp()->itemText(19));
}

void BrowserTest::concordanceListPick_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("opens") << 1 << ""
                           << "";
    QTest::newRow("missing")
        << 0 << "remove"
        << QStringLiteral("The Concordance add-on for VN needs to be installed for this to start");
    QTest::newRow("modified") << 2 << "grow" << kCorrupt;
}

void BrowserTest::concordanceListPick()
{
    QFETCH(int, entry);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->findChild<QAction *>(QStringLiteral("mnuCVerses"))->trigger();
    settle();
    frmBrowser *browser = existingSingleWindow<frmBrowser>();
    const ConcordancePage page = concordancePages().at(entry);
    if (damage == QLatin1String("remove"))
        QVERIFY(QFile::remove(englishPage(page.fileName)));
    else if (damage == QLatin1String("grow"))
        QVERIFY(growFile(englishPage(page.fileName), pageSizeDivisor));
    Q_EMIT browser->comboConcord()->activated(entry);
    settle();
    QCOMPARE(browser->windowTitle(), page.title);
    if (message.isEmpty()) {
        QVERIFY(app.dialogs.calls.isEmpty());
        QCOMPARE(browser->brwWebBrowser()->locationUrl().toLocalFile(), englishPage(page.fileName));
    } else {
        QCOMPARE(app.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(browser->brwWebBrowser()->locationUrl().toLocalFile(),
                 englishPage(QStringLiteral("VConcordance.htm")));
    }
}

void BrowserTest::webAddressesGoToTheDesktop()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmBrowser *browser = browserOnAppendix(window, 3);
    const QString before = browser->brwWebBrowser()->pageText();
    QLineEdit *address = browser->cboAddress()->lineEdit();
    address->setText(QStringLiteral("https://www.example.org/page?x=1"));
    QTest::keyClick(browser->cboAddress(), Qt::Key_Return);
    settle();
    QCOMPARE(app.urls.opened,
             QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/page?x=1"))});
    QCOMPARE(browser->windowTitle(), QStringLiteral("https://www.example.org/page?x=1"));
    // The page shown stays; nothing was fetched into the view.
    QCOMPARE(browser->brwWebBrowser()->pageText(), before);

    browser->navigate(QStringLiteral("mailto:reader@example.org"));
    QCOMPARE(app.urls.opened.size(), 2);
    QCOMPARE(app.urls.opened.last().scheme(), QStringLiteral("mailto"));
}

void BrowserTest::myNotes_data()
{
    QTest::addColumn<bool>("hooked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("number"); // handed to the notes dialog; empty: not opened
    QTest::newRow("appendix") << true << "12 :Title"
                              << "12";
    QTest::newRow("concordance") << true << "Concordance for Verses"
                                 << "";
    QTest::newRow("notes dialog missing") << false << "12 :Title"
                                          << "";
}

void BrowserTest::myNotes()
{
    QFETCH(bool, hooked);
    QFETCH(QString, title);
    QFETCH(QString, number);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    ScopedHooks<StudyHooks> hooks;
    QStringList opened;
    QWidget *owner = nullptr;
    hooks->showAppendixNotes = {};
    if (hooked) {
        hooks->showAppendixNotes = [&](QWidget *o, const QString &appendix) {
            owner = o;
            opened.append(appendix);
        };
    }
    frmBrowser *browser = singleWindow<frmBrowser>();
    browser->openPage(app.installPath(QStringLiteral("Files/Help.htm")), title);
    settle();
    browser->toolButton(QStringLiteral("Home"))->trigger();
    if (number.isEmpty()) {
        QVERIFY(opened.isEmpty());
        QCOMPARE(app.dialogs.messages().size(), 1);
    } else {
        QCOMPARE(opened, QStringList{number});
        QCOMPARE(owner, window);
        QVERIFY(app.dialogs.calls.isEmpty());
    }
}

void BrowserTest::escapeHidesAndCloseUnloads()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmBrowser *browser = browserOnAppendix(window, 7);
    QTest::keyClick(browser->brwWebBrowser(), Qt::Key_Escape);
    QVERIFY(!browser->isVisible());
    QCOMPARE(existingSingleWindow<frmBrowser>(), browser);
    QVERIFY(browser->comboApp()->isVisibleTo(browser));

    browser->show();
    browser->close();
    settle();
    QVERIFY(!existingSingleWindow<frmBrowser>());
    frmBrowser *fresh = singleWindow<frmBrowser>();
    QVERIFY(!fresh->comboApp()->isVisibleTo(fresh));
    QVERIFY(fresh->brwWebBrowser()->pageText().isEmpty());
}

void BrowserTest::opensCentredOnTheMainWindowOnce()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    placeAwayFromTheMiddle(window);
    frmBrowser *browser = browserOnAppendix(window, 3);
    checkCentredOnceThenKept(browser, window, [&] {
        QTest::keyClick(browser->brwWebBrowser(), Qt::Key_Escape);
        QVERIFY(!browser->isVisible());
        browserOnAppendix(window, 4);
    });
}

void BrowserTest::closingNeverBringsBackAHiddenMainWindow()
{
    AppFixture app;
    Velnora2 *first = app.openFirstMainWindow();
    first->mnuONW();
    Velnora2 *second = currentMainWindow();
    QVERIFY(second != first);
    frmBrowser *browser = browserOnAppendix(second, 1);
    app.dialogs.answers = {Answer::Yes};
    ConfirmExit(second);
    QVERIFY(!second->isVisible());
    browser->close();
    settle();
    QVERIFY(!second->isVisible());
    QCOMPARE(currentMainWindow(), first);
}

void BrowserTest::goToVerseMinimisesAndComesBack()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmBrowser *browser = browserOnAppendix(window, 1);
    browser->toolButton(QStringLiteral("Jump"))->trigger();
    QVERIFY(browser->isMinimized());
    QVERIFY(singleWindow<frmJLoc>()->isVisible());
    browserOnAppendix(window, 2);
    QVERIFY(!browser->isMinimized());
}

void BrowserTest::findBar()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmBrowser *browser = browserOnAppendix(window, 4);
    browser->activateWindow();
    QTest::keyClick(browser->brwWebBrowser(), Qt::Key_F, Qt::ControlModifier);
    auto *findText = browser->findChild<QLineEdit *>(QStringLiteral("txtFind"));
    QVERIFY(findText->isVisible());
    QTest::keyClicks(findText, QStringLiteral("appendix"));
    QTest::keyClick(findText, Qt::Key_Return);
    QCOMPARE(browser->brwWebBrowser()->selectedPlainText().toLower(), QStringLiteral("appendix"));
    findText->clear();
    QTest::keyClicks(findText, QStringLiteral("zzqqxx"));
    QTest::keyClick(findText, Qt::Key_Return);
    QCOMPARE(browser->findChild<QLabel *>(QStringLiteral("lblFindStatus"))->text(),
             QStringLiteral("Not found"));
    // Esc in the find box closes the bar, not the window.
    QTest::keyClick(findText, Qt::Key_Escape);
    QVERIFY(!findText->isVisible());
    QVERIFY(browser->isVisible());
}

void BrowserTest::printsThePage()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmBrowser *browser = browserOnAppendix(window, 6);
    QTemporaryDir out;
    app.dialogs.printToPdf = out.filePath(QStringLiteral("page.pdf"));
    app.dialogs.printChoices = {PrintChoice{false, false}};
    browser->toolButton(QStringLiteral("Print"))->trigger();
    QVERIFY(!QFile::exists(app.dialogs.printToPdf));
    app.dialogs.printChoices = {PrintChoice{true, false}};
    browser->toolButton(QStringLiteral("Print"))->trigger();
    const ToolReading pdf = pdfText(app.dialogs.printToPdf);
    if (!pdf.missing.isEmpty())
        QSKIP(qPrintable(pdf.missing));
    QVERIFY2(pdf.failure.isEmpty(), qPrintable(pdf.failure));
    const QString &text = pdf.text;
    const QStringList lines =
        browser->brwWebBrowser()->pageText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(text.simplified().contains(lines.first().simplified()));
    QVERIFY(text.simplified().contains(lines.last().simplified().left(40)));
}

int runBrowserTests(int argc, char **argv)
{
    BrowserTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_browser.moc"
