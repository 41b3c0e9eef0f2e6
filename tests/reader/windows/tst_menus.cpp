#include "AppFixture.h"
#include "HtmlView.h"
#include "InstallationFolder.h"
#include "MainWindowSearch.h"
#include "PageFixtures.h"
#include "RichTextBox.h"
#include "ScopedHooks.h"
#include "StudyHooks.h"
#include "TestClasses.h"
#include "Velnora2.h"
#include "Velnora2Menus.h"
#include "WindowRegistry.h"
#include "disform.h"
#include "frmAU.h"
#include "frmAboutUs.h"
#include "frmBrowser.h"
#include "frmContactus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

QStringList shownWindows(const QWidget *except)
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != except && !qobject_cast<QMenu *>(w))
            names.append(w->objectName());
    }
    names.sort();
    return names;
}

} // namespace

class MenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuBar();
    void readmeNamesOnlyWhatTheUserSees();
    void everyEntryOpensWhatItNames_data();
    void everyEntryOpensWhatItNames();
    void toolsNotBuiltYetSaySo_data();
    void toolsNotBuiltYetSaySo();
    void windowLaunchersInNormalState();
    void dictionaryEncodesTheSelection_data();
    void dictionaryEncodesTheSelection();
    void companionPrograms_data();
    void companionPrograms();
    void aboutAndContact();
};

void MenuTest::menuBar()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QStringList shown;
    for (QAction *action : window->menuBar()->actions()) {
        if (action->isVisible())
            shown.append(action->text());
    }
    QCOMPARE(shown, (QStringList{"T&ools", "&Lists", "&Topics", "&Concordance", "H&ighlight",
                                 "Voice", "&Window", "&Help"}));
    auto *help = window->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    QStringList entries;
    for (QAction *action : help->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries, (QStringList{"Tutorial", "-", "&Register for upgrades", "&Tell A Friend",
                                   "&Catalogue", "&Download", "-", "&Contact us", "&About us"}));
    QVERIFY(!window->findChild<QMenu *>(QStringLiteral("mnuView"))->menuAction()->isVisible());
}

void MenuTest::readmeNamesOnlyWhatTheUserSees()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QFile file(qEnvironmentVariable("VELNORA_SOURCE_DIR") + QStringLiteral("/README.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll()).simplified().remove(QLatin1Char('*'));
    const QStringList sentences = readme.split(QStringLiteral(". "));
    // A menu-bar entry the user does not see is named only where the README says when it
    // shows.
    QStringList named;
    for (QAction *action : window->menuBar()->actions()) {
        const QString caption = action->text().remove(QLatin1Char('&'));
        if (action->isVisible() || caption.isEmpty())
            continue;
        for (const QString &sentence : sentences) {
            if (sentence.contains(QLatin1Char('"') + caption + QLatin1Char('"')) &&
                !sentence.contains(QLatin1String("shows only when")))
                named.append(caption);
        }
    }
    QCOMPARE(named, QStringList{});
    // Every menu it names is one the menu bar shows.
    QStringList shown;
    for (QAction *action : window->menuBar()->actions()) {
        if (action->isVisible())
            shown.append(action->text().remove(QLatin1Char('&')));
    }
    static const QRegularExpression menu(QStringLiteral("\"([^\"]+)\" menu|(\\w+) menu:"));
    QStringList unknown;
    for (auto it = menu.globalMatch(readme); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        if (!shown.contains(name) && name != QLatin1String("Salat Tools"))
            unknown.append(name);
    }
    QCOMPARE(unknown, QStringList{});
}

void MenuTest::everyEntryOpensWhatItNames_data()
{
    QTest::addColumn<QString>("entry");  // an action, or "button:" and a button's name
    QTest::addColumn<QString>("opened"); // a window, "hook:", "page:" or "address:"
    QTest::newRow("word groups") << "mnuSimWords"
                                 << "hook:openWordGroups";
    QTest::newRow("number division") << "mnuNumDiv"
                                     << "hook:openNumberDivision";
    QTest::newRow("word count") << "mnuWC"
                                << "hook:openWordCount";
    QTest::newRow("calculator") << "mnuGVC"
                                << "hook:openCalculator";
    QTest::newRow("backup") << "mnuBR"
                            << "hook:openBackup";
    QTest::newRow("display settings") << "mnuSettings"
                                      << "disform";
    QTest::newRow("revelation order") << "mnuSRO"
                                      << "frmChro";
    QTest::newRow("table of contents") << "mnuTOC"
                                       << "frmTOC";
    QTest::newRow("contents button") << "button:cmdContents"
                                     << "frmTOC";
    QTest::newRow("highlight") << "mnuAEH"
                               << "frmAEH";
    QTest::newRow("concordance") << "mnuCVerses"
                                 << "page:Concordance for Verses";
    QTest::newRow("voice properties") << "mnuRON"
                                      << "FrmEngine";
    QTest::newRow("tutorial") << "mnuTut"
                              << "page:Tutorial";
    QTest::newRow("register") << "mnuRYC"
                              << "address:" + frmAboutUs::signUpAddress();
    QTest::newRow("tell a friend") << "mnuTAF"
                                   << "address:" + WebPages::tellAFriend();
    QTest::newRow("catalogue") << "mnuCatalogue"
                               << "address:" + WebPages::catalogue();
    QTest::newRow("books") << "mnuBN"
                           << "address:" + WebPages::booksAndNewsletters();
    QTest::newRow("videos") << "mnuVideos"
                            << "address:" + WebPages::videos();
    QTest::newRow("contact") << "mnuContactUs"
                             << "frmContactus";
    QTest::newRow("about") << "mnuAboutUs"
                           << "frmAU";
    QTest::newRow("write to file") << "button:mnuWFP"
                                   << "hook:openExport";
    QTest::newRow("article editor") << "button:Command7"
                                    << "hook:openArticleEditor";
    QTest::newRow("new window") << "mnuONW"
                                << "Velnora2";
}

void MenuTest::everyEntryOpensWhatItNames()
{
    QFETCH(QString, entry);
    QFETCH(QString, opened);
    AppFixture app;
    QVERIFY(QFile(app.installPath(QStringLiteral("rdd"))).open(QIODevice::WriteOnly));
    Velnora2 *window = app.openFirstMainWindow();
    ScopedHooks<StudyHooks> hooks;
    ScopedHooks<MainWindowSearch> searchHooks;
    QStringList called;
    QWidget *owner = nullptr;
    auto record = [&](const char *name) {
        return [&called, &owner, name](QWidget *o) {
            called.append(QString::fromLatin1(name));
            owner = o;
        };
    };
    searchHooks->openWordGroups = [&](Velnora2 *o) {
        called.append(QStringLiteral("openWordGroups"));
        owner = o;
    };
    hooks->openNumberDivision = record("openNumberDivision");
    hooks->openWordCount = record("openWordCount");
    hooks->openCalculator = record("openCalculator");
    hooks->openExport = record("openExport");
    hooks->openBackup = record("openBackup");
    hooks->openArticleEditor = [&](QWidget *o) -> QWidget * {
        called.append(QStringLiteral("openArticleEditor"));
        owner = o;
        return nullptr;
    };
    const QStringList before = shownWindows(window);

    if (entry.startsWith(QLatin1String("button:")))
        QTest::mouseClick(window->button(entry.mid(7)), Qt::LeftButton);
    else
        window->findChild<QAction *>(entry)->trigger();
    settle();

    QVERIFY2(app.dialogs.calls.isEmpty(), qPrintable(app.dialogs.messageTexts().join(u'|')));
    if (opened.startsWith(QLatin1String("hook:"))) {
        QCOMPARE(called, QStringList{opened.mid(5)});
        QCOMPARE(owner, window);
        return;
    }
    QVERIFY(called.isEmpty());
    frmBrowser *browser = existingSingleWindow<frmBrowser>();
    if (opened.startsWith(QLatin1String("page:"))) {
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->windowTitle(), opened.mid(5));
        QVERIFY(browser->brwWebBrowser()->locationUrl().isLocalFile());
        QVERIFY(!browser->brwWebBrowser()->pageText().isEmpty());
    } else if (opened.startsWith(QLatin1String("address:"))) {
        QCOMPARE(app.urls.opened, QList<QUrl>{QUrl(opened.mid(8))});
        QVERIFY(!browser || !browser->isVisible());
    } else {
        QStringList now = shownWindows(window);
        for (const QString &name : before)
            now.removeOne(name);
        QCOMPARE(now, QStringList{opened});
    }
    if (entry != QLatin1String("button:Command7") && opened != QLatin1String("Velnora2"))
        QCOMPARE(currentMainWindow(), window);
}

void MenuTest::toolsNotBuiltYetSaySo_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("word groups") << "mnuSimWords";
    QTest::newRow("calculator") << "mnuGVC";
    QTest::newRow("backup") << "mnuBR";
    QTest::newRow("write to file") << "button:mnuWFP";
    QTest::newRow("article editor") << "button:Command7";
}

void MenuTest::toolsNotBuiltYetSaySo()
{
    QFETCH(QString, entry);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    ScopedHooks<StudyHooks> hooks;
    ScopedHooks<MainWindowSearch> searchHooks;
    searchHooks->openWordGroups = {};
    hooks->openCalculator = {};
    hooks->openExport = {};
    hooks->openBackup = {};
    hooks->openArticleEditor = {};
    if (entry.startsWith(QLatin1String("button:")))
        QTest::mouseClick(window->button(entry.mid(7)), Qt::LeftButton);
    else
        window->findChild<QAction *>(entry)->trigger();
    QCOMPARE(app.dialogs.messageTexts(),
             QStringList{QStringLiteral("This tool is not available yet.")});
}

void MenuTest::windowLaunchersInNormalState()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->showNormal();
    window->move(60, 40);
    ScopedHooks<StudyHooks> hooks;
    QWidget editor;
    hooks->openArticleEditor = [&](QWidget *) {
        editor.show();
        return &editor;
    };
    // A second main window is current: the editor leaves it so, the settings do not.
    window->mnuONW();
    Velnora2 *second = currentMainWindow();
    QVERIFY(second != window);
    QTest::mouseClick(window->button(QStringLiteral("Command7")), Qt::LeftButton);
    QCOMPARE(currentMainWindow(), second);
    QCOMPARE(editor.pos(), window->pos());
    window->findChild<QAction *>(QStringLiteral("mnuSettings"))->trigger();
    QCOMPARE(currentMainWindow(), window);
    QCOMPARE(existingSingleWindow<disform>()->pos(), window->pos());
    // A maximised window leaves the opened window where it is.
    existingSingleWindow<disform>()->move(300, 200);
    window->showMaximized();
    window->findChild<QAction *>(QStringLiteral("mnuSettings"))->trigger();
    QCOMPARE(existingSingleWindow<disform>()->pos(), QPoint(300, 200));
}

void MenuTest::dictionaryEncodesTheSelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("address");
    const QString base = WebPages::dictionary();
    QTest::newRow("word") << "mercy" << base + "mercy";
    QTest::newRow("blanks around") << "  mercy " << base + "mercy";
    QTest::newRow("phrase") << "day of judgment" << base + "day%20of%20judgment";
    QTest::newRow("address characters") << "a/b?c#d" << base + "a%2Fb%3Fc%23d";
    QTest::newRow("nothing selected") << "" << base;
}

void MenuTest::dictionaryEncodesTheSelection()
{
    QFETCH(QString, selection);
    QFETCH(QString, address);
    QCOMPARE(dictionaryAddress(selection), address);

    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    RichTextBox *pane = window->Msg2();
    const int start = int(pane->text().indexOf(QStringLiteral("the")));
    pane->select(start, 3);
    window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuDict"))->trigger();
    QCOMPARE(app.urls.opened.size(), 1);
    QCOMPARE(app.urls.opened.first().toString(QUrl::FullyEncoded),
             dictionaryAddress(QStringLiteral("the")));
}

void MenuTest::companionPrograms_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("starts");
    QTest::newRow("started") << "mnuST"
                             << "Vesperon" << true << true;
    QTest::newRow("missing") << "mnuQL"
                             << "Bearingo" << false << false;
    QTest::newRow("fails to start") << "mnuHTP"
                                    << "Kneelwise" << true << false;
}

void MenuTest::companionPrograms()
{
    QFETCH(QString, entry);
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(bool, starts);
    AppFixture app;
    QVERIFY(QDir().mkpath(app.installPath(QStringLiteral("Salat"))));
    if (installed)
        QVERIFY(QFile(app.installPath(program)).open(QIODevice::WriteOnly));
    app.launcher.succeed = starts || !installed;
    Velnora2 *window = app.openFirstMainWindow();
    window->mnuSalat()->findChild<QAction *>(entry)->trigger();
    if (!installed) {
        QVERIFY(app.launcher.calls.isEmpty());
        QCOMPARE(app.dialogs.messages().size(), 1);
        QVERIFY(app.dialogs.last().text.contains(program));
        return;
    }
    QCOMPARE(app.launcher.calls.size(), 1);
    QCOMPARE(app.launcher.calls.first().program, programPath(program));
    QVERIFY(app.launcher.calls.first().arguments.isEmpty());
    QCOMPARE(app.dialogs.messages().size(), starts ? 0 : 1);
}

void MenuTest::aboutAndContact()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->findChild<QAction *>(QStringLiteral("mnuAboutUs"))->trigger();
    frmAU *aboutWindow = existingSingleWindow<frmAU>();
    QVERIFY(aboutWindow && aboutWindow->isVisible());
    QTest::keyClick(aboutWindow, Qt::Key_Escape);
    QVERIFY(!aboutWindow->isVisible());
    window->findChild<QAction *>(QStringLiteral("mnuAboutUs"))->trigger();
    QVERIFY(aboutWindow->isVisible());

    window->findChild<QAction *>(QStringLiteral("mnuContactUs"))->trigger();
    frmContactus *contact = existingSingleWindow<frmContactus>();
    QVERIFY(contact && contact->isVisible());
    QTest::mouseClick(contact->findChild<QPushButton *>(QStringLiteral("lblEmail2")),
                      Qt::LeftButton);
    QCOMPARE(app.urls.opened,
             QList<QUrl>{QUrl(QStringLiteral("mailto:") + frmContactus::emailAddresses().at(1))});
    QVERIFY(!contact->isVisible());
    window->findChild<QAction *>(QStringLiteral("mnuContactUs"))->trigger();
    QCOMPARE(existingSingleWindow<frmContactus>(), contact);
    QTest::keyClick(contact, Qt::Key_Escape);
    QVERIFY(!contact->isVisible());
}

int runMenuTests(int argc, char **argv)
{
    MenuTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_menus.moc"
