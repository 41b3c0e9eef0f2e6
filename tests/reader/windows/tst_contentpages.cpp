#include "AppFixture.h"
#include "DisplayValues.h"
#include "HtmlView.h"
#include "PageFixtures.h"
#include "PageIntegrity.h"
#include "RichTextBox.h"
#include "TestClasses.h"
#include "Velnora2.h"
#include "Velnora2Pages.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"
#include "frmViewer.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QString kCorrupt = QStringLiteral("The file has been modified or corrupted.");

QString browserPage()
{
    frmBrowser *browser = existingSingleWindow<frmBrowser>();
    return browser ? browser->brwWebBrowser()->locationUrl().toLocalFile() : QString();
}

bool browserShown()
{
    frmBrowser *browser = existingSingleWindow<frmBrowser>();
    return browser && browser->isVisible();
}

bool viewerShown()
{
    frmViewer *viewer = existingSingleWindow<frmViewer>();
    return viewer && viewer->isVisible();
}

// Puts a second language database beside English, as a translation into Swedish ships.
bool installLanguage(const AppFixture &app, const QString &name)
{
    return QFile::copy(app.installPath(QStringLiteral("English.ttb")),
                       app.installPath(name + QStringLiteral(".ttb")));
}

} // namespace

class ContentPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void integrityTest_data();
    void integrityTest();
    void introduction_data();
    void introduction();
    void frontMatterStopsAtTheFirstFailingPage();
    void frontMatterCountsAnUnreadablePageAsPassing();
    void frontMatterPageAskedForByTheResultsWindow();
    void appendicesButtonTogglesTheList();
    void appendixListOpensTheChosenPageOnce_data();
    void appendixListOpensTheChosenPageOnce();
    void appendixListRefusesAModifiedPage();
    void concordances_data();
    void concordances();
    void glossaryAndIndex_data();
    void glossaryAndIndex();
    void svenskaGlossaryAndIndex();
    void emptyGlossaryShowsTheHeadingAlone();
};

void ContentPagesTest::integrityTest_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<int>("result");
    const qint64 d = pageSizeDivisor;
    const auto passed = int(PageCheck::Passed);
    const auto failed = int(PageCheck::Failed);
    const auto unreadable = int(PageCheck::Unreadable);
    QTest::newRow("start of the block") << 120 * d << QVariant(120) << passed;
    QTest::newRow("end of the block") << 120 * d + d - 1 << QVariant(120) << passed;
    QTest::newRow("one byte short") << 120 * d - 1 << QVariant(120) << failed;
    QTest::newRow("one block over") << 121 * d << QVariant(120) << failed;
    QTest::newRow("no ID") << 120 * d << QVariant() << unreadable;
    QTest::newRow("no file") << qint64(-1) << QVariant(120) << unreadable;
}

void ContentPagesTest::integrityTest()
{
    QFETCH(qint64, size);
    QFETCH(QVariant, id);
    QFETCH(int, result);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    const std::optional<qint64> stored =
        id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
    QCOMPARE(int(checkPageFile(path, stored)), result);
}

void ContentPagesTest::introduction_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("opens");
    QTest::newRow("intact") << QString() << true;
    QTest::newRow("grown within its block") << "grow 1" << true;
    QTest::newRow("grown past its block") << "grow 10" << false;
    QTest::newRow("page missing") << "remove" << false;
    QTest::newRow("row missing") << "no row" << false;
}

void ContentPagesTest::introduction()
{
    QFETCH(QString, damage);
    QFETCH(bool, opens);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    const QString page = englishPage(QStringLiteral("Introduction.htm"));
    // The demo pads every page to the middle of its block.
    if (damage == QLatin1String("grow 1"))
        QVERIFY(growFile(page, 1));
    else if (damage == QLatin1String("grow 10"))
        QVERIFY(growFile(page, pageSizeDivisor));
    else if (damage == QLatin1String("remove"))
        QVERIFY(QFile::remove(page));
    else if (damage == QLatin1String("no row"))
        QVERIFY(execLanguage(QStringLiteral("delete from SuraTable where Title='Introduction'")));

    app.dialogs.clear();
    QTest::mouseClick(window->button(QStringLiteral("Command4")), Qt::LeftButton);
    settle();
    QCOMPARE(browserShown(), opens);
    if (opens) {
        QVERIFY(app.dialogs.calls.isEmpty());
        frmBrowser *browser = existingSingleWindow<frmBrowser>();
        QCOMPARE(browser->windowTitle(), QStringLiteral("Introduction"));
        QCOMPARE(browser->cboAddress()->currentText(), QStringLiteral("Introduction"));
        QCOMPARE(browserPage(), page);
        QVERIFY(browser->brwWebBrowser()->pageText().contains(QStringLiteral("Introduction")));
    } else {
        QCOMPARE(app.dialogs.messageTexts(), QStringList{kCorrupt});
        QCOMPARE(app.dialogs.last().icon, MessageIcon::Information);
    }
}

void ContentPagesTest::frontMatterStopsAtTheFirstFailingPage()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(growFile(englishPage(QStringLiteral("File4")), pageSizeDivisor));
    window->setsrch(3);
    app.dialogs.clear();
    QTest::mouseClick(window->button(QStringLiteral("cmdProc")), Qt::LeftButton);
    QCOMPARE(app.dialogs.messageTexts(), QStringList{kCorrupt});
    QVERIFY(!viewerShown());
    QCOMPARE(window->frontPage(), 3);
}

void ContentPagesTest::frontMatterCountsAnUnreadablePageAsPassing()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(QFile::remove(englishPage(QStringLiteral("File3"))));
    QVERIFY(execLanguage(QStringLiteral("delete from SuraTable where Title='File6'")));
    QTest::mouseClick(window->button(QStringLiteral("cmdProc")), Qt::LeftButton);
    QVERIFY(app.dialogs.calls.isEmpty());
    QVERIFY(viewerShown());
    frmViewer *viewer = existingSingleWindow<frmViewer>();
    QVERIFY(viewer->rtf()->text().contains(QStringLiteral("Front Matter, Page 1")));
    QVERIFY(viewer->rtf()->isReadOnly());
    QVERIFY(viewer->cmdNext()->isVisible());
    QVERIFY(viewer->cmdPrevious()->isVisible());
    QCOMPARE(viewer->cmdNext()->text(), QStringLiteral("Next >>"));
    QCOMPARE(viewer->pageNumber(), 1);
}

void ContentPagesTest::frontMatterPageAskedForByTheResultsWindow()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmViewer *viewer = singleWindow<frmViewer>();
    viewer->setpage(5);
    window->setsrch(5);
    window->pages()->mnuProc_Click();
    QVERIFY(viewer->rtf()->text().contains(QStringLiteral("Front Matter, Page 5")));
    QCOMPARE(viewer->pageNumber(), 5);
    QCOMPARE(window->frontPage(), 1);
    // A number that names no page leaves the next opening on page 1.
    window->setsrch(9);
    QTest::mouseClick(window->button(QStringLiteral("cmdProc")), Qt::LeftButton);
    QVERIFY(viewer->rtf()->text().contains(QStringLiteral("Front Matter, Page 1")));
    QCOMPARE(viewer->pageNumber(), 1);
}

void ContentPagesTest::appendicesButtonTogglesTheList()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QPushButton *button = window->button(QStringLiteral("chkShowApp"));
    QComboBox *list = window->comboApp();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(list->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Quran"));
    QCOMPARE(list->currentText(), QStringLiteral("Select to open Appendix from the list"));
    QVERIFY(window->Msg2()->hasFocus() || !window->isActiveWindow());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!list->isVisible());
    QVERIFY(window->sqCh()->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Appendices"));
}

void ContentPagesTest::appendixListOpensTheChosenPageOnce_data()
{
    QTest::addColumn<int>("entry"); // -1: the list still shows its prompt
    QTest::addColumn<QString>("page");
    QTest::newRow("prompt") << -1 << "Appendices/Appendix 01.htm";
    QTest::newRow("first") << 0 << "Appendices/Appendix 01.htm";
    QTest::newRow("last") << 37 << "Appendices/Appendix 38.htm";
}

void ContentPagesTest::appendixListOpensTheChosenPageOnce()
{
    QFETCH(int, entry);
    QFETCH(QString, page);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QTest::mouseClick(window->button(QStringLiteral("chkShowApp")), Qt::LeftButton);
    QComboBox *list = window->comboApp();
    const QString text = list->itemText(std::max(entry, 0));
    frmBrowser *browser = singleWindow<frmBrowser>();
    QSignalSpy loads(browser->brwWebBrowser(), &HtmlView::documentComplete);
    if (entry >= 0) {
        list->setCurrentIndex(entry);
        Q_EMIT list->activated(entry);
    } else {
        window->pages()->openSelectedAppendix();
    }
    settle();
    QCOMPARE(loads.size(), 1);
    QCOMPARE(browserPage(), englishPage(page));
    QCOMPARE(browser->windowTitle(), text);
    QCOMPARE(browser->cboAddress()->currentText(), text);
    QCOMPARE(list->currentText(), QStringLiteral("Select to open Appendix from the list"));
    // The browser shows its own appendix list with the title.
    QVERIFY(browser->comboApp()->isVisible());
    QCOMPARE(browser->comboApp()->currentText(), text);
}

void ContentPagesTest::appendixListRefusesAModifiedPage()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(growFile(englishPage(QStringLiteral("Appendices/Appendix 05.htm")), pageSizeDivisor));
    QTest::mouseClick(window->button(QStringLiteral("chkShowApp")), Qt::LeftButton);
    QComboBox *list = window->comboApp();
    list->setCurrentIndex(4);
    Q_EMIT list->activated(4);
    QCOMPARE(app.dialogs.messageTexts(), QStringList{kCorrupt});
    QVERIFY(!browserShown());
    QCOMPARE(list->currentText(), list->itemText(4));
}

void ContentPagesTest::concordances_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message"); // empty: the page opens
    QTest::addColumn<QString>("title");
    const QString missing =
        QStringLiteral("The Concordance add-on for VN needs to be installed for this to start");
    QTest::newRow("verses") << "mnuCVerses"
                            << "VConcordance.htm"
                            << ""
                            << ""
                            << "Concordance for Verses";
    QTest::newRow("subtitles") << "mnuCSubtitles"
                               << "SConcordance.htm"
                               << ""
                               << ""
                               << "Concordance for Subtitles";
    QTest::newRow("footnotes") << "mnuCFootnotes"
                               << "FConcordance.htm"
                               << ""
                               << ""
                               << "Concordance for Footnotes";
    QTest::newRow("add-on missing") << "mnuCVerses"
                                    << "VConcordance.htm"
                                    << "remove" << missing << "";
    QTest::newRow("modified") << "mnuCFootnotes"
                              << "FConcordance.htm"
                              << "grow" << kCorrupt << "";
    QTest::newRow("row missing") << "mnuCSubtitles"
                                 << "SConcordance.htm"
                                 << "no row" << kCorrupt << "";
}

void ContentPagesTest::concordances()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QFETCH(QString, title);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    if (damage == QLatin1String("remove"))
        QVERIFY(QFile::remove(englishPage(file)));
    else if (damage == QLatin1String("grow"))
        QVERIFY(growFile(englishPage(file), pageSizeDivisor));
    else if (damage == QLatin1String("no row"))
        QVERIFY(execLanguage(QStringLiteral("delete from SuraTable where Title=?1"),
                             {file.chopped(4)}));
    window->findChild<QAction *>(action)->trigger();
    settle();
    if (message.isEmpty()) {
        QVERIFY(app.dialogs.calls.isEmpty());
        QCOMPARE(browserPage(), englishPage(file));
        QCOMPARE(existingSingleWindow<frmBrowser>()->windowTitle(), title);
        QVERIFY(existingSingleWindow<frmBrowser>()->comboConcord()->isVisible());
    } else {
        QCOMPARE(app.dialogs.messageTexts(), QStringList{message});
        QVERIFY(!browserShown());
    }
}

void ContentPagesTest::glossaryAndIndex_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("glossary") << "Command1"
                              << "Glossary";
    QTest::newRow("index") << "Command6"
                           << "Index";
}

void ContentPagesTest::glossaryAndIndex()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->showNormal();
    window->move(40, 30);
    const QString first =
        languageValue(QStringLiteral("Select Content from GlosIndex where Title='%1' and "
                                     "Number=(Select min(Number) from GlosIndex where Title='%1')")
                          .arg(title))
            .toString();
    const QString last =
        languageValue(QStringLiteral("Select Content from GlosIndex where Title='%1' and "
                                     "Number=(Select max(Number) from GlosIndex where Title='%1')")
                          .arg(title))
            .toString();
    QVERIFY(!first.isEmpty());
    QTest::mouseClick(window->button(button), Qt::LeftButton);
    frmViewer *viewer = existingSingleWindow<frmViewer>();
    QVERIFY(viewer && viewer->isVisible());
    RichTextBox *box = viewer->rtf();
    const QStringList lines = box->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(0), title);
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2), first);
    QVERIFY(lines.contains(last));
    QCOMPARE(box->selStart(), 0);
    // The heading is centred and bold, the entries are not.
    box->select(0, 1);
    QCOMPARE(box->selBold(), Qt::Checked);
    QCOMPARE(box->selAlignment(), Qt::AlignHCenter);
    box->select(int(title.size()) + 4, 1);
    QCOMPARE(box->selBold(), Qt::Unchecked);
    QCOMPARE(box->selAlignment(), Qt::AlignLeft);
    QVERIFY(!viewer->cmdNext()->isVisible());
    QVERIFY(!viewer->cmdPrevious()->isVisible());
    QCOMPARE(viewer->pos(), window->pos());
    QCOMPARE(currentMainWindow(), window);
}

void ContentPagesTest::svenskaGlossaryAndIndex()
{
    AppFixture app;
    QVERIFY(installLanguage(app, QStringLiteral("SVENSKA")));
    Velnora2 *window = app.openFirstMainWindow();
    {
        Database db;
        QVERIFY(db.openLanguageDatabase(installationFolder(), QStringLiteral("SVENSKA"),
                                        databasePassword()));
        QVERIFY(db.exec(QStringLiteral("insert into GlosIndex (Title, Number, Content) values "
                                       "('ORDLISTA', 1, 'Gud: den ende')")));
    }
    // The language the display settings applied.
    DisplayValues applied = displayValues();
    applied.language = QStringLiteral("SVENSKA");
    publishDisplayValues(applied);

    QTest::mouseClick(window->button(QStringLiteral("Command6")), Qt::LeftButton);
    QCOMPARE(app.dialogs.messageTexts(),
             QStringList{QStringLiteral("This is presently not available in the Svenska version")});
    QVERIFY(!viewerShown());

    QTest::mouseClick(window->button(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(existingSingleWindow<frmViewer>()->rtf()->text(),
             QStringLiteral("ORDLISTA\r\n\r\nGud: den ende\r\n"));
}

void ContentPagesTest::emptyGlossaryShowsTheHeadingAlone()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(execLanguage(QStringLiteral("delete from GlosIndex where Title='Glossary'")));
    QTest::mouseClick(window->button(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(existingSingleWindow<frmViewer>()->rtf()->text(), QStringLiteral("Glossary\r\n\r\n"));
}

int runContentPagesTests(int argc, char **argv)
{
    ContentPagesTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_contentpages.moc"
