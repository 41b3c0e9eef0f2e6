#include "AppFixture.h"
#include "ArticleEditorHooks.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "Database.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "ScopedHooks.h"
#include "SearchText.h"
#include "TestClasses.h"
#include "TopicTestData.h"
#include "Velnora2.h"
#include "Velnora2Emphasis.h"
#include "Velnora2Topics.h"
#include "WindowRegistry.h"
#include "frmIndexVerses.h"
#include "frmJLoc.h"
#include "frmVTopic.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <optional>

using namespace velnora;
using namespace velnora::test;

namespace {

const QString noTopic = QStringLiteral("Please create/open a Topic First");
const QString verseExists = QStringLiteral("Verse already exists!");
const QString verseAdded = QStringLiteral("Verse Successfully added to the Topic");
const QString notInTopic =
    QStringLiteral("Trying to Delete a Verse which is Not Present in the Topic");
const QString verseRemoved = QStringLiteral("Verse successfully deleted from the Topic if "
                                            "exists, but may retain in the scroll until topic "
                                            "closed.");
const QString invalidName = QStringLiteral("Please enter a valid topic name.");
const QString noah = QStringLiteral("Noah's ark");
const QString off = QStringLiteral("50% _off_");

// What a test's article editor was given.
struct Paste
{
    QWidget *caller = nullptr;
    QStringList contents;
};

QString cursorVerse(Velnora2 *window)
{
    const std::optional<VerseRef> verse = window->currentVerse();
    return verse ? suraVerseText(*verse) : QString();
}

// The verses of the rows a main window's verse cursor holds, in order.
QStringList cursorVerses(Velnora2 *window)
{
    QStringList verses;
    const Recordset *rows = window->verseRows();
    const int sura = rows->fieldIndex(QStringLiteral("sura"));
    const int verse = rows->fieldIndex(QStringLiteral("verse"));
    for (int r = 0; r < rows->recordCount(); ++r)
        verses.append(rows->valueAt(r, sura).toString() + u':' +
                      rows->valueAt(r, verse).toString());
    return verses;
}

void click(QWidget *window, const char *name)
{
    auto *button = window->findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QString lastMessage(const FakeDialogService &dialogs)
{
    const QStringList texts = dialogs.messageTexts();
    return texts.isEmpty() ? QString() : texts.last();
}

} // namespace

class TopicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void verseCommands_data();
    void verseCommands();
    void insertWritesTheSearchCopy_data();
    void insertWritesTheSearchCopy();
    void shortcutsAndMenus();
    void failedChangesChangeNothing_data();
    void failedChangesChangeNothing();

    void managerWaitsForTheFirstBuild_data();
    void managerWaitsForTheFirstBuild();
    void managerListsTopicsOnly();
    void newTopic_data();
    void newTopic();
    void openTopic_data();
    void openTopic();
    void topicModeWalksTheTopic();
    void closeTopic();
    void pasteTopic();
    void removeTopic_data();
    void removeTopic();
    void removeTopicWithoutAName();
    void emptyTopicList();

    void indexList();
    void openTitle();
    void closeTitle();
    void pasteTitle();
    void noIndexRows();

private:
    Velnora2 *openWindow();
    frmVTopic *openManager();
    frmIndexVerses *openIndex();
    void fillEditorHook();

    std::unique_ptr<AppFixture> m_app;
    Velnora2 *m_window = nullptr;
    std::shared_ptr<QList<Paste>> m_pastes;
    std::optional<ScopedHooks<ArticleEditorHooks>> m_editorHooks;
};

void TopicsTest::init()
{
    m_app = std::make_unique<AppFixture>();
    addTopicFixture();
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
    m_app->dialogs.clear();
}

void TopicsTest::cleanup()
{
    m_editorHooks.reset();
    m_window = nullptr;
    m_app.reset();
}

frmVTopic *TopicsTest::openManager()
{
    trigger(m_window, "mnuManageTopics");
    frmVTopic *manager = existingSingleWindow<frmVTopic>();
    return manager && manager->isVisible() ? manager : nullptr;
}

frmIndexVerses *TopicsTest::openIndex()
{
    trigger(m_window, "mnuIndexTopics");
    frmIndexVerses *index = existingSingleWindow<frmIndexVerses>();
    return index && index->isVisible() ? index : nullptr;
}

void TopicsTest::fillEditorHook()
{
    m_pastes = std::make_shared<QList<Paste>>();
    ScopedHooks<ArticleEditorHooks> &editor = m_editorHooks.emplace();
    editor->pasteIntoEditor = [pastes = m_pastes](QWidget *caller, const QStringList &contents) {
        pastes->append({caller, contents});
    };
}

// ---------------------------------------------------------------- Insert and Remove Verse

void TopicsTest::verseCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("index");
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("removed");

    const QString indexOpen = QStringLiteral(
        "The index collection \"Mercy\" is open, and index collections cannot be changed. ");
    QTest::newRow("insert without a topic") << "mnuInsertVerse" << QString() << false << 3 << 9
                                            << noTopic << QStringList() << QStringList();
    QTest::newRow("remove without a topic") << "mnuRemoveVerse" << QString() << false << 3 << 5
                                            << noTopic << QStringList() << QStringList();
    QTest::newRow("insert a verse of two topics and an index")
        << "mnuInsertVerse" << noah << false << 3 << 5 << verseExists << QStringList()
        << QStringList();
    QTest::newRow("insert a verse of another topic")
        << "mnuInsertVerse" << noah << false << 5 << 2 << verseExists << QStringList()
        << QStringList();
    QTest::newRow("insert a verse of an index collection")
        << "mnuInsertVerse" << QStringLiteral("Fresh") << false << 5 << 5 << verseExists
        << QStringList() << QStringList();
    QTest::newRow("insert a new verse")
        << "mnuInsertVerse" << noah << false << 3 << 7 << verseAdded
        << QStringList{QStringLiteral("Noah's ark|3|7")} << QStringList();
    QTest::newRow("insert an opening line into a new topic")
        << "mnuInsertVerse" << QStringLiteral("Fresh") << false << 4 << 0 << verseAdded
        << QStringList{QStringLiteral("Fresh|4|0")} << QStringList();
    QTest::newRow("remove a verse another topic shares")
        << "mnuRemoveVerse" << noah << false << 3 << 5 << verseRemoved << QStringList()
        << QStringList{QStringLiteral("Noah's ark|3|5")};
    QTest::newRow("remove a verse of another topic")
        << "mnuRemoveVerse" << noah << false << 5 << 2 << notInTopic << QStringList()
        << QStringList();
    QTest::newRow("remove a verse of an index collection")
        << "mnuRemoveVerse" << QStringLiteral("Wrath") << false << 5 << 5 << notInTopic
        << QStringList() << QStringList();
    QTest::newRow("remove a verse in no row") << "mnuRemoveVerse" << noah << false << 3 << 9
                                              << notInTopic << QStringList() << QStringList();
    QTest::newRow("insert while an index collection is open")
        << "mnuInsertVerse" << QStringLiteral("Mercy") << true << 3 << 9 << indexOpen + noTopic
        << QStringList() << QStringList();
    QTest::newRow("remove while an index collection is open")
        << "mnuRemoveVerse" << QStringLiteral("Mercy") << true << 3 << 5 << indexOpen + noTopic
        << QStringList() << QStringList();
}

void TopicsTest::verseCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, topic);
    QFETCH(bool, index);
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(QString, message);
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);

    const QStringList before = topicRows(QStringLiteral("Articles"));
    const QStringList others = otherArticleRows();
    m_window->topics()->setOpenTopic(topic, index);
    goTo(sura, verse);
    QCOMPARE(cursorVerse(m_window), QStringLiteral("%1:%2").arg(sura).arg(verse));
    m_app->dialogs.clear();

    trigger(m_window, command.toLatin1().constData());

    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{message});
    QStringList expected = before;
    for (const QString &row : removed)
        QVERIFY(expected.removeOne(row));
    expected += added;
    expected.sort();
    QCOMPARE(topicRows(QStringLiteral("Articles")), expected);
    // The twin rows stay in step, and no index or note row changes.
    QCOMPARE(topicRows(QStringLiteral("Articles1")), expected);
    QCOMPARE(otherArticleRows(), others);
    // The open topic stays open.
    QCOMPARE(m_window->topics()->openTopic(), topic);
}

void TopicsTest::insertWritesTheSearchCopy_data()
{
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("hasSearchCopy");

    QTest::newRow("from Lumtex1") << 7 << true;
    QTest::newRow("no row in Lumtex1: the builder's copy") << 8 << false;
}

void TopicsTest::insertWritesTheSearchCopy()
{
    QFETCH(int, verse);
    QFETCH(bool, hasSearchCopy);

    m_window->topics()->setOpenTopic(noah);
    goTo(3, verse);
    trigger(m_window, "mnuInsertVerse");
    QCOMPARE(lastMessage(m_app->dialogs), verseAdded);

    const QString block =
        languageScalar(QStringLiteral("Select Words from Lumtex where sura=3 and verse=?1"),
                       {verse})
            .toString();
    QVERIFY(!block.isEmpty());
    const QString where = QStringLiteral(" where Articles=?1 and Sura=3 and Verse=?2");
    QCOMPARE(languageRows(QStringLiteral("Select GroupID, Ind, Words from Articles") + where,
                          {noah, verse}),
             QStringList{QStringLiteral("-|-|") + block});
    const QString copy = hasSearchCopy ? QStringLiteral(" three seven copy ")
                                       : makeSearchText(block, EmptySource::EmptyText);
    QCOMPARE(languageRows(QStringLiteral("Select GroupID, Ind, Words from Articles1") + where,
                          {noah, verse}),
             QStringList{QStringLiteral("-|-|") + copy});
    // In topic mode the label names the topic; outside it stays hidden.
    QVERIFY(m_window->VTopicIndic()->isHidden());
}

void TopicsTest::shortcutsAndMenus()
{
    QMenu *topics = m_window->menuBar()->findChild<QMenu *>(QStringLiteral("mnuTopics"));
    QVERIFY(topics);
    QCOMPARE(topics->title(), QStringLiteral("&Topics"));
    QStringList entries;
    for (const QAction *a : topics->actions())
        entries.append(a->isSeparator() ? QStringLiteral("-")
                                        : a->text() + u' ' + a->shortcut().toString());
    QCOMPARE(entries, (QStringList{QStringLiteral("&Insert Verse Shift+Ins"),
                                   QStringLiteral("&Remove Verse Shift+Del"), QStringLiteral("-"),
                                   QStringLiteral("&Manage Your Topics "),
                                   QStringLiteral("Index &Topics ")}));
    QVERIFY(!m_window->lblTopic()->isEnabled());

    // The keys in the reading pane, on a second window: each makes its window current.
    m_window->topics()->setOpenTopic(noah);
    goTo(3, 7);
    auto *second = new Velnora2();
    QVERIFY(second->startUp());
    second->show();
    setCurrentMainWindow(second);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_window->Msg2()->setFocus();
    QTest::keyClick(m_window->Msg2(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(currentMainWindow(), m_window);
    QCOMPARE(lastMessage(m_app->dialogs), verseAdded);
    QVERIFY(topicRows(QStringLiteral("Articles")).contains(QStringLiteral("Noah's ark|3|7")));
    QTest::keyClick(m_window->Msg2(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(lastMessage(m_app->dialogs), verseRemoved);
    QVERIFY(!topicRows(QStringLiteral("Articles")).contains(QStringLiteral("Noah's ark|3|7")));
    // The second window has its own open topic: none.
    setCurrentMainWindow(second);
    second->topics()->insertVerseIntoTopic();
    QCOMPARE(lastMessage(m_app->dialogs), noTopic);
}

void TopicsTest::failedChangesChangeNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("failure");

    QTest::newRow("insert, read-only") << "insert" << true << "could not be added";
    QTest::newRow("insert, twin refused") << "insert" << false << "could not be added";
    QTest::newRow("remove verse, read-only") << "remove" << true << "could not be removed";
    QTest::newRow("remove verse, twin refused") << "remove" << false << "could not be removed";
    QTest::newRow("remove topic, read-only") << "topic" << true << "could not be removed";
    QTest::newRow("remove topic, twin refused") << "topic" << false << "could not be removed";
}

void TopicsTest::failedChangesChangeNothing()
{
    QFETCH(QString, command);
    QFETCH(bool, readOnly);
    QFETCH(QString, failure);

    // The second write fails: the first must not stay.
    if (!readOnly) {
        for (const char *event : {"insert", "delete"})
            QVERIFY(
                execLanguageSql(QStringLiteral("Create trigger refuse_%1 before %1 on Articles1 "
                                               "begin select raise(abort, 'refused'); end")
                                    .arg(QLatin1String(event))));
    }
    const QStringList before = topicRows(QStringLiteral("Articles"));
    const QStringList twins = topicRows(QStringLiteral("Articles1"));
    const QStringList others = otherArticleRows();

    if (command == QLatin1String("topic")) {
        frmVTopic *manager = openManager();
        QVERIFY(manager);
        if (readOnly)
            QVERIFY(manager->tAdodc()->database()->exec(QStringLiteral("PRAGMA query_only=1")));
        QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), noah)));
        m_app->dialogs.clear();
        click(manager, "Command1");
    } else {
        m_window->topics()->setOpenTopic(noah);
        goTo(3, command == QLatin1String("insert") ? 7 : 6);
        if (readOnly)
            QVERIFY(
                m_window->topics()->topicDatabase()->exec(QStringLiteral("PRAGMA query_only=1")));
        m_app->dialogs.clear();
        trigger(m_window, command == QLatin1String("insert") ? "mnuInsertVerse" : "mnuRemoveVerse");
    }

    const QList<FakeDialogService::Call> messages = m_app->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, MessageIcon::Critical);
    QVERIFY2(messages[0].text.contains(failure), qPrintable(messages[0].text));
    QVERIFY2(messages[0].text.contains(QStringLiteral("Nothing was changed.")),
             qPrintable(messages[0].text));
    QCOMPARE(topicRows(QStringLiteral("Articles")), before);
    QCOMPARE(topicRows(QStringLiteral("Articles1")), twins);
    QCOMPARE(otherArticleRows(), others);
}

// ---------------------------------------------------------------- topics manager

void TopicsTest::managerWaitsForTheFirstBuild_data()
{
    QTest::addColumn<qint64>("markerSize");
    QTest::addColumn<bool>("opens");

    QTest::newRow("1500 bytes: still building") << qint64(1500) << false;
    QTest::newRow("1501 bytes: built") << qint64(1501) << true;
    QTest::newRow("no marker") << qint64(-1) << true;
}

void TopicsTest::managerWaitsForTheFirstBuild()
{
    QFETCH(qint64, markerSize);
    QFETCH(bool, opens);

    if (markerSize < 0)
        QVERIFY(QFile::remove(m_app->installPath(QStringLiteral("css"))));
    else
        writeBuildMarker(markerSize);
    QCOMPARE(openManager() != nullptr, opens);
    QCOMPARE(m_app->dialogs.messageTexts(),
             opens ? QStringList()
                   : QStringList{QStringLiteral("Please wait for some time as the Database is "
                                                "being initialized for First Time use.")});
}

void TopicsTest::managerListsTopicsOnly()
{
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    QCOMPARE(manager->windowTitle(), QStringLiteral("Open/Edit/Remove Topics"));
    DataGrid *grid = manager->DataGrid1();
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Topics Name"));
    QStringList names;
    for (int row = 0; row < grid->rowCount(); ++row)
        names.append(grid->cellText(row, 0));
    names.sort();
    // The old topic row named like an index collection is a topic; the collections and the
    // note rows are not.
    QCOMPARE(names, (QStringList{off, QStringLiteral("Mercy"), noah}));

    // A new topic is listed from its first verse on.
    m_app->dialogs.inputs = {QStringLiteral("Fresh")};
    click(manager, "Command3");
    QVERIFY(manager->isHidden());
    QVERIFY(openManager());
    QCOMPARE(gridRow(grid, QStringLiteral("Fresh")), -1);
    manager->hide();
    goTo(3, 9);
    trigger(m_window, "mnuInsertVerse");
    QVERIFY(openManager());
    QVERIFY(gridRow(grid, QStringLiteral("Fresh")) >= 0);
}

void TopicsTest::newTopic_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("message");

    const QString reserved = QStringLiteral("\" names the notes or an index collection and "
                                            "cannot name a topic. ") +
                             invalidName;
    const QString accepted = QStringLiteral("Now you can add verses to this Topic. The Topic will "
                                            "be added in the list only when atleast one verse is "
                                            "added to it.");
    QTest::newRow("cancelled") << std::optional<QString>() << invalidName;
    QTest::newRow("empty") << std::optional<QString>(QString()) << invalidName;
    QTest::newRow("blanks") << std::optional<QString>(QStringLiteral("   ")) << invalidName;
    for (const char *name : {"GeneralNotes", "generalnotes", "01", "38", "Mercy", "wrath "}) {
        const QString n = QString::fromLatin1(name);
        QTest::newRow(name) << std::optional<QString>(n) << u'"' + n + reserved;
    }
    for (const char *name : {"39", "Noah's ark", "100% _x_", " Fresh "})
        QTest::newRow(name) << std::optional<QString>(QString::fromLatin1(name)) << accepted;
}

void TopicsTest::newTopic()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, message);

    m_window->topics()->setOpenTopic(off);
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    const QStringList before = topicRows(QStringLiteral("Articles"));
    m_app->dialogs.inputs = {answer};
    click(manager, "Command3");

    const FakeDialogService::Call &prompt = m_app->dialogs.calls.first();
    QCOMPARE(prompt.kind, FakeDialogService::Kind::InputBox);
    QCOMPARE(prompt.text, QStringLiteral("Enter the name of the topic: "));
    QCOMPARE(prompt.title, QStringLiteral("Topic Mode"));
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{message});
    const bool accepted = !message.contains(invalidName);
    QCOMPARE(manager->isVisible(), !accepted);
    // The name is taken exactly as typed; nothing is written until a verse goes in.
    QCOMPARE(m_window->lblTopic()->text(),
             QStringLiteral("Current Topic: ") + (accepted ? *answer : off));
    QCOMPARE(topicRows(QStringLiteral("Articles")), before);
    QVERIFY(!m_window->topicMode());
}

void TopicsTest::openTopic_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Open Topic") << "button";
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Enter") << "enter";
}

void TopicsTest::openTopic()
{
    QFETCH(QString, how);

    m_window->colorMV(QStringLiteral("mercy"));
    QCOMPARE(m_window->emphasis()->highlightPhrase(), QStringLiteral("mercy"));
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    DataGrid *grid = manager->DataGrid1();
    const int row = gridRow(grid, noah);
    if (how == QLatin1String("double-click")) {
        QVERIFY(doubleClickGridRow(grid, row));
    } else {
        QVERIFY(clickGridRow(grid, row));
        if (how == QLatin1String("enter"))
            QTest::keyClick(grid, Qt::Key_Return);
        else
            click(manager, "Command2");
    }

    QVERIFY(manager->isHidden());
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    // Only the topic's own rows, in the order they were added: not the index row or the
    // other topic's row on 3:5.
    QCOMPARE(cursorVerses(m_window), (QStringList{"3:5", "3:6", "4:1"}));
    QCOMPARE(m_window->verseRows()->absolutePosition(), 1);
    QCOMPARE(m_window->lblTopic()->text(), QStringLiteral("Current Topic: Noah's ark"));
    QVERIFY(m_window->topicMode());
    QVERIFY(m_window->Msg2()->toPlainText().contains(QStringLiteral("[3:5]")));
    // The search terms no longer stand out.
    QVERIFY(m_window->emphasis()->highlightPhrase().isEmpty());
}

void TopicsTest::topicModeWalksTheTopic()
{
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), noah)));
    click(manager, "Command2");
    QVERIFY(m_window->topicMode());

    // The scroll bar moves the cursor within the topic; the end buttons do nothing.
    m_window->RecScroll()->setValue(2);
    QCOMPARE(cursorVerse(m_window), QStringLiteral("3:6"));
    QVERIFY(m_window->VTopicIndic()->isVisible());
    QCOMPARE(m_window->VTopicIndic()->text(), QStringLiteral("Verse in Topic - Noah's ark"));
    m_window->RecScroll()->setValue(3);
    m_window->Msg2()->setFocus();
    QTest::keyClick(m_window->Msg2(), Qt::Key_PageDown);
    m_window->button(QStringLiteral("Command8"))->click();
    QCOMPARE(cursorVerse(m_window), QStringLiteral("4:1"));
    QVERIFY(m_window->topicMode());

    // Every shown verse is taken already; one removed stays in the pane until the topic is
    // opened again, and can then go back in.
    m_app->dialogs.clear();
    trigger(m_window, "mnuInsertVerse");
    QCOMPARE(lastMessage(m_app->dialogs), verseExists);
    m_window->RecScroll()->setValue(2);
    trigger(m_window, "mnuRemoveVerse");
    QCOMPARE(lastMessage(m_app->dialogs), verseRemoved);
    QVERIFY(m_window->VTopicIndic()->isHidden());
    QCOMPARE(cursorVerses(m_window), (QStringList{"3:5", "3:6", "4:1"}));
    trigger(m_window, "mnuInsertVerse");
    QCOMPARE(lastMessage(m_app->dialogs), verseAdded);
    QVERIFY(m_window->VTopicIndic()->isVisible());
    trigger(m_window, "mnuRemoveVerse");
    QVERIFY(openManager());
    QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), noah)));
    click(manager, "Command2");
    QCOMPARE(cursorVerses(m_window), (QStringList{"3:5", "4:1"}));

    // Another sura ends topic mode but keeps the topic open.
    m_window->sqCh()->setCurrentIndex(20);
    QVERIFY(!m_window->topicMode());
    QCOMPARE(m_window->topics()->openTopic(), noah);
    QVERIFY(m_window->VTopicIndic()->isHidden());
}

void TopicsTest::closeTopic()
{
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), noah)));
    click(manager, "Command2");
    m_window->RecScroll()->setValue(2);
    QVERIFY(m_window->VTopicIndic()->isVisible());
    // The sura list still names sura 1, whose entry is selected: the pane shows it anyway.
    QCOMPARE(m_window->sqCh()->currentIndex(), 1);

    QVERIFY(openManager());
    click(manager, "Command4");
    QVERIFY(manager->isHidden());
    QVERIFY(m_window->lblTopic()->text().isEmpty());
    QVERIFY(m_window->VTopicIndic()->isHidden());
    QVERIFY(!m_window->topicMode());
    QCOMPARE(cursorVerse(m_window), QStringLiteral("1:1"));
    QCOMPARE(m_window->verseRows()->recordCount(), 7);
}

void TopicsTest::pasteTopic()
{
    // Without an article editor the paste says so.
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), noah)));
    click(manager, "Command5");
    QVERIFY(manager->isHidden());
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("This tool is not available yet.")});

    fillEditorHook();
    QVERIFY(openManager());
    QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), noah)));
    click(manager, "Command5");
    QVERIFY(manager->isHidden());
    QCOMPARE(m_pastes->size(), 1);
    const Paste &paste = m_pastes->first();
    // The editor stays where it is.
    QCOMPARE(paste.caller, nullptr);
    QCOMPARE(paste.contents.size(), 3);
    const char *tags[] = {"[3:5]", "[3:6]", "[4:1]"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(
            paste.contents[i].contains(QStringLiteral(" \\li1 ") + QString::fromLatin1(tags[i])),
            qPrintable(paste.contents[i]));
        QVERIFY(paste.contents[i].startsWith(QStringLiteral("{\\rtf")));
    }
}

void TopicsTest::removeTopic_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("a topic sharing a verse")
        << off
        << QStringList{QStringLiteral("Mercy|6|1"), QStringLiteral("Noah's ark|3|5"),
                       QStringLiteral("Noah's ark|3|6"), QStringLiteral("Noah's ark|4|1")};
    QTest::newRow("a topic with an apostrophe")
        << noah
        << QStringList{QStringLiteral("50% _off_|3|5"), QStringLiteral("50% _off_|5|2"),
                       QStringLiteral("Mercy|6|1")};
    QTest::newRow("a topic named like an index collection")
        << QStringLiteral("Mercy")
        << QStringList{QStringLiteral("50% _off_|3|5"), QStringLiteral("50% _off_|5|2"),
                       QStringLiteral("Noah's ark|3|5"), QStringLiteral("Noah's ark|3|6"),
                       QStringLiteral("Noah's ark|4|1")};
}

void TopicsTest::removeTopic()
{
    QFETCH(QString, name);
    QFETCH(QStringList, kept);

    const QStringList others = otherArticleRows();
    // Another topic is open in the window and shown in topic mode.
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    QVERIFY(
        clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), QStringLiteral("Mercy"))));
    click(manager, "Command2");
    QVERIFY(m_window->topicMode());

    QVERIFY(openManager());
    QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), name)));
    m_app->dialogs.clear();
    click(manager, "Command1");

    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("Topic successfully removed.")});
    QVERIFY(manager->isHidden());
    QCOMPARE(topicRows(QStringLiteral("Articles")), kept);
    QCOMPARE(topicRows(QStringLiteral("Articles1")), kept);
    // The index collection Mercy and the note rows keep every row.
    QCOMPARE(otherArticleRows(), others);
    QVERIFY(m_window->lblTopic()->text().isEmpty());
    QVERIFY(!m_window->topicMode());
    QCOMPARE(cursorVerse(m_window), QStringLiteral("1:1"));
}

void TopicsTest::removeTopicWithoutAName()
{
    // A row stored without a topic name lists as an empty name, which no removal matches.
    for (const char *table : {"Articles", "Articles1"})
        QVERIFY(execLanguageSql(QStringLiteral("Insert into ") + QString::fromLatin1(table) +
                                QStringLiteral(" (Articles, Sura, Verse, Words) values (Null, 7, "
                                               "2, 'nameless')")));
    const QStringList before[] = {topicRows(QStringLiteral("Articles")),
                                  topicRows(QStringLiteral("Articles1"))};
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    QVERIFY(clickGridRow(manager->DataGrid1(), gridRow(manager->DataGrid1(), QString())));
    m_app->dialogs.clear();
    click(manager, "Command1");

    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("The topic \"\" has no verses that could be removed; "
                                        "nothing was changed.")});
    QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Exclamation);
    QCOMPARE(topicRows(QStringLiteral("Articles")), before[0]);
    QCOMPARE(topicRows(QStringLiteral("Articles1")), before[1]);
}

void TopicsTest::emptyTopicList()
{
    QVERIFY(execLanguageSql(QStringLiteral("Delete from Articles where Ind is null and Sura > 0")));
    fillEditorHook();
    m_window->topics()->setOpenTopic(noah);
    goTo(3, 5);
    frmVTopic *manager = openManager();
    QVERIFY(manager);
    QCOMPARE(manager->DataGrid1()->rowCount(), 0);

    click(manager, "Command2");
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("No Topic or Invalid Selection")});
    QVERIFY(manager->isVisible());
    click(manager, "Command5");
    QCOMPARE(m_app->dialogs.messages().size(), 1);
    QVERIFY(m_pastes->isEmpty());
    QVERIFY(manager->isVisible());

    click(manager, "Command1");
    QCOMPARE(lastMessage(m_app->dialogs), QStringLiteral("No Topic selected/exist"));
    QVERIFY(manager->isHidden());
    QVERIFY(m_window->lblTopic()->text().isEmpty());
    QCOMPARE(cursorVerse(m_window), QStringLiteral("1:1"));

    // Esc hides the manager.
    QVERIFY(openManager());
    QTest::keyClick(manager->DataGrid1(), Qt::Key_Escape);
    QVERIFY(manager->isHidden());
}

// ---------------------------------------------------------------- index collections

void TopicsTest::indexList()
{
    frmIndexVerses *index = openIndex();
    QVERIFY(index);
    QCOMPARE(index->windowTitle(), QStringLiteral("Index as Collection of Verses"));
    DataGrid *grid = index->DataGrid1();
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("List of titles"));
    QStringList titles;
    for (int row = 0; row < grid->rowCount(); ++row)
        titles.append(grid->cellText(row, 0));
    titles.sort();
    QCOMPARE(titles, (QStringList{"Abraham", "Charity", "Light", "Mercy", "Moses", "Noah",
                                  "Orphans", "Patience", "Prayers", "Virtues", "Wrath"}));
}

void TopicsTest::openTitle()
{
    frmIndexVerses *index = openIndex();
    QVERIFY(index);
    DataGrid *grid = index->DataGrid1();
    const QString shown = m_window->mainQuery();

    // A heading without verses leaves the pane alone, but ends the term emphasis.
    m_window->colorMV(QStringLiteral("mercy"));
    QVERIFY(doubleClickGridRow(grid, gridRow(grid, QStringLiteral("Virtues"))));
    QCOMPARE(
        m_app->dialogs.messageTexts(),
        QStringList{QStringLiteral("No verse(s) under this title. Try selecting the subtitle.")});
    QCOMPARE(m_window->mainQuery(), shown);
    QVERIFY(index->isVisible());
    QVERIFY(!m_window->topicMode());
    QVERIFY(m_window->emphasis()->highlightPhrase().isEmpty());

    QVERIFY(clickGridRow(grid, gridRow(grid, QStringLiteral("Mercy"))));
    click(index, "Command2");
    QVERIFY(index->isHidden());
    QCOMPARE(m_window->mainQuery(),
             QStringLiteral("Select * from Articles where GroupID=1 and sura <> 0"));
    const QStringList verses = cursorVerses(m_window);
    QCOMPARE(verses.size(), 13);
    QVERIFY(verses.contains(QStringLiteral("3:5")));
    QCOMPARE(m_window->lblTopic()->text(), QStringLiteral("Current Topic: Mercy"));
    QVERIFY(m_window->topicMode());
    QVERIFY(m_window->topics()->indexCollectionOpen());

    // The collection is read-only, even after moving to a sura.
    m_window->sqCh()->setCurrentIndex(2);
    const QStringList before = topicRows(QStringLiteral("Articles"));
    m_app->dialogs.clear();
    trigger(m_window, "mnuInsertVerse");
    QVERIFY(lastMessage(m_app->dialogs).startsWith(QStringLiteral("The index collection")));
    QCOMPARE(topicRows(QStringLiteral("Articles")), before);

    // Esc hides the window.
    QVERIFY(openIndex());
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(index->isHidden());
}

void TopicsTest::closeTitle()
{
    frmIndexVerses *index = openIndex();
    QVERIFY(index);
    QVERIFY(clickGridRow(index->DataGrid1(), gridRow(index->DataGrid1(), QStringLiteral("Wrath"))));
    click(index, "Command2");
    const QStringList verses = cursorVerses(m_window);
    QVERIFY(m_window->topicMode());

    QVERIFY(openIndex());
    click(index, "Command4");
    QVERIFY(index->isHidden());
    QVERIFY(m_window->lblTopic()->text().isEmpty());
    QVERIFY(!m_window->topicMode());
    QVERIFY(!m_window->topics()->indexCollectionOpen());
    // The pane keeps the collection.
    QCOMPARE(cursorVerses(m_window), verses);
    // A topic may be named again and changed.
    m_window->topics()->setOpenTopic(QStringLiteral("Fresh"));
    goTo(3, 9);
    trigger(m_window, "mnuInsertVerse");
    QCOMPARE(lastMessage(m_app->dialogs), verseAdded);
}

void TopicsTest::pasteTitle()
{
    fillEditorHook();
    frmIndexVerses *index = openIndex();
    QVERIFY(index);
    QVERIFY(clickGridRow(index->DataGrid1(), gridRow(index->DataGrid1(), QStringLiteral("Mercy"))));
    click(index, "Command5");
    QVERIFY(index->isHidden());
    QCOMPARE(m_pastes->size(), 1);
    QCOMPARE(m_pastes->first().contents.size(), 13);
    for (const QString &block : m_pastes->first().contents)
        QVERIFY2(block.contains(QStringLiteral(" \\li1 [")), qPrintable(block));

    // A heading pastes nothing and says nothing.
    QVERIFY(openIndex());
    QVERIFY(
        clickGridRow(index->DataGrid1(), gridRow(index->DataGrid1(), QStringLiteral("Virtues"))));
    click(index, "Command5");
    QVERIFY(index->isHidden());
    QCOMPARE(m_pastes->size(), 1);
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
}

void TopicsTest::noIndexRows()
{
    QVERIFY(execLanguageSql(QStringLiteral("Delete from Articles where Ind='Y'")));
    fillEditorHook();
    frmIndexVerses *index = openIndex();
    QVERIFY(index);
    QCOMPARE(index->DataGrid1()->rowCount(), 0);
    const QString shown = m_window->mainQuery();
    click(index, "Command2");
    click(index, "Command5");
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    QVERIFY(m_pastes->isEmpty());
    QCOMPARE(m_window->mainQuery(), shown);
}

int runTopicsTests(int argc, char **argv)
{
    TopicsTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_topics.moc"
