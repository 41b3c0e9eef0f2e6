#include "AppFixture.h"
#include "DataControl.h"
#include "DataControlBar.h"
#include "Recordset.h"
#include "SearchRequest.h"
#include "SearchWindows.h"
#include "TestFolders.h"
#include "TestTools.h"
#include "VNSearch.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmSimWords.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace velnora;
using namespace velnora::test;

namespace {

const char *const visibleBoxes[] = {"txtWord", "Text1", "Text2", "Text3", "Text5",
                                    "Text6",   "Text7", "Text8", "Text9"};

// The groups as stored, one "word|similar1|...|similar9" line per row in table order, a
// Null column as "~".
QStringList storedGroups()
{
    Database db;
    QStringList rows;
    if (!db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                 databasePassword()))
        return rows;
    Statement statement = db.prepare(QStringLiteral("select * from SimWords order by rowid"));
    while (statement.next()) {
        QStringList values;
        for (int c = 0; c < 10; ++c) {
            const QVariant value = statement.value(c);
            values.append(value.isValid() ? value.toString() : QStringLiteral("~"));
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

int groupCount()
{
    return languageValue(QStringLiteral("select count(*) from SimWords")).toInt();
}

} // namespace

class WordGroupsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheMenuOnTheFirstGroup();
    void newGroupIsStoredAndSearched();
    void editsAreWrittenOnMoveAndOk();
    void hiddenSimilar4IsKeptAndSearched();
    void emptyNewGroupIsDropped_data();
    void emptyNewGroupIsDropped();
    void deleteRemovesOnlyTheCurrentGroup();
    void deletingEveryGroup();
    void deleteDropsANewGroup();
    void refusedWriteIsReported();
    void escHidesAndKeepsTheRow();

private:
    frmSimWords *openEditor();
    QLineEdit *box(const char *name) const;
    QPushButton *button(const char *name) const;
    void clickBar(const char *name) const;
    void type(const char *name, const QString &text) const;
    QString searchedQuery(const QString &typed);

    std::unique_ptr<AppFixture> m_app;
    Velnora2 *m_window = nullptr;
    frmSimWords *m_editor = nullptr;
};

void WordGroupsTest::initTestCase()
{
    installSearchWindows();
}

void WordGroupsTest::init()
{
    m_app = std::make_unique<AppFixture>();
    // The first-use build is done, so the search runs.
    QVERIFY(markFirstUseBuildDone(installationFolder()));
    QVERIFY(execLanguage(QStringLiteral("update SimWords set Similar4='Sustainer' where "
                                        "\"Word/Phrase\"='GOD'")));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
}

void WordGroupsTest::cleanup()
{
    m_editor = nullptr;
    m_window = nullptr;
    m_app.reset();
}

frmSimWords *WordGroupsTest::openEditor()
{
    m_window->findChild<QAction *>(QStringLiteral("mnuSimWords"))->trigger();
    m_editor = existingSingleWindow<frmSimWords>();
    return m_editor;
}

QLineEdit *WordGroupsTest::box(const char *name) const
{
    return m_editor->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *WordGroupsTest::button(const char *name) const
{
    return m_editor->findChild<QPushButton *>(QLatin1String(name));
}

void WordGroupsTest::clickBar(const char *name) const
{
    auto *bar = m_editor->findChild<DataControlBar *>(QStringLiteral("Adodc1Bar"));
    QTest::mouseClick(bar->findChild<QToolButton *>(QLatin1String(name)), Qt::LeftButton);
}

void WordGroupsTest::type(const char *name, const QString &text) const
{
    QLineEdit *edit = box(name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The query a new search dialog searches for a typed query, alternate words added.
QString WordGroupsTest::searchedQuery(const QString &typed)
{
    std::unique_ptr<VNSearch> dialog(openSearchDialog(m_window));
    dialog->findChild<QComboBox *>(QStringLiteral("txtSearch"))->setEditText(typed);
    return dialog->RunSearch().request.queryAsLeft();
}

void WordGroupsTest::opensFromTheMenuOnTheFirstGroup()
{
    m_window->showNormal();
    QVERIFY(openEditor());
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Word Group/Similar Words"));
    QVERIFY(!(m_editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_editor->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Group of \"Similar\" / \"Related\" / \"Alternate\" Words"));
    QVERIFY((m_editor->frameGeometry().center() - m_window->frameGeometry().center())
                .manhattanLength() < 40);
    for (const char *name : visibleBoxes)
        QVERIFY2(box(name)->isVisible(), name);
    QVERIFY(!box("Text4")->isVisible());
    QCOMPARE(box("txtWord")->text(), QStringLiteral("GOD"));
    QCOMPARE(box("Text1")->text(), QStringLiteral("Lord"));
    QCOMPARE(box("Text3")->text(), QStringLiteral("Most Gracious"));
    QCOMPARE(box("Text5")->text(), QString());
    QVERIFY(button("Command3")->isDefault());
    QCOMPARE(m_editor->findChild<DataControlBar *>(QStringLiteral("Adodc1Bar"))->caption(),
             QStringLiteral("Scroll through the \"already entered groups\""));
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void WordGroupsTest::newGroupIsStoredAndSearched()
{
    openEditor();
    const int before = groupCount();
    QCOMPARE(searchedQuery(QStringLiteral("glowcoal@")), QStringLiteral("+glowcoal"));

    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    for (const char *name : visibleBoxes)
        QVERIFY2(box(name)->text().isEmpty(), name);
    type("txtWord", QStringLiteral("ember"));
    type("Text1", QStringLiteral("glowcoal"));
    type("Text5", QStringLiteral("fire's heart"));
    QTest::mouseClick(button("Command4"), Qt::LeftButton);

    QCOMPARE(groupCount(), before + 1);
    QCOMPARE(storedGroups().last(), QStringLiteral("ember|glowcoal|~|~|~|fire's heart|~|~|~|~"));
    // A term equal to the middle box of the first row, in other letters' case, finds the
    // whole group on the next search.
    QCOMPARE(searchedQuery(QStringLiteral("GLOWCOAL@")),
             QStringLiteral("+GLOWCOAL +ember +glowcoal +fire's heart"));
    QCOMPARE(searchedQuery(QStringLiteral("/sun /Glowcoal@")),
             QStringLiteral("/sun /Glowcoal /glowcoal /fire's heart"));
    // Update again writes the same row, it adds none.
    type("Text2", QStringLiteral("cinder"));
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    QCOMPARE(groupCount(), before + 1);
    QCOMPARE(storedGroups().last(),
             QStringLiteral("ember|glowcoal|cinder|~|~|fire's heart|~|~|~|~"));
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void WordGroupsTest::editsAreWrittenOnMoveAndOk()
{
    openEditor();
    type("Text2", QStringLiteral("Maker"));
    type("Text1", QString());
    clickBar("Next");
    QCOMPARE(storedGroups().first(),
             QStringLiteral("GOD|~|Maker|Most Gracious|Sustainer|~|~|~|~|~"));
    QCOMPARE(box("txtWord")->text(), QStringLiteral("mercy"));
    QCOMPARE(searchedQuery(QStringLiteral("lord@")), QStringLiteral("+lord"));
    QVERIFY(searchedQuery(QStringLiteral("maker@")).contains(QStringLiteral("+GOD")));

    type("Text2", QStringLiteral("kindness"));
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QCOMPARE(storedGroups().at(1), QStringLiteral("mercy|grace|kindness|~|~|~|~|~|~|~"));
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->Adodc1()->recordset()->absolutePosition(), 1);

    // Previous on the first row and Next on the last stay there.
    openEditor();
    QCOMPARE(box("txtWord")->text(), QStringLiteral("GOD"));
    clickBar("Previous");
    QCOMPARE(box("txtWord")->text(), QStringLiteral("GOD"));
    clickBar("Last");
    const QString last = box("txtWord")->text();
    clickBar("Next");
    QCOMPARE(box("txtWord")->text(), last);
    QCOMPARE(m_editor->Adodc1()->recordset()->absolutePosition(), groupCount());
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void WordGroupsTest::hiddenSimilar4IsKeptAndSearched()
{
    openEditor();
    QCOMPARE(box("Text4")->text(), QStringLiteral("Sustainer"));
    type("Text6", QStringLiteral("Almighty"));
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    QCOMPARE(storedGroups().first(),
             QStringLiteral("GOD|Lord|Creator|Most Gracious|Sustainer|~|Almighty|~|~|~"));
    QCOMPARE(searchedQuery(QStringLiteral("sustainer@")),
             QStringLiteral("+sustainer +GOD +Lord +Creator +Most Gracious +Sustainer +Almighty"));
}

void WordGroupsTest::emptyNewGroupIsDropped_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<QString>("shown");
    QTest::newRow("update") << "Command4"
                            << "mercy";
    QTest::newRow("ok") << "Command3"
                        << "GOD";
    QTest::newRow("new again") << "Command2"
                               << "";
    QTest::newRow("next") << "Next"
                          << "wrath";
    QTest::newRow("blanks only, first") << "First"
                                        << "GOD";
}

void WordGroupsTest::emptyNewGroupIsDropped()
{
    QFETCH(QString, leaving);
    QFETCH(QString, shown);
    openEditor();
    const QStringList before = storedGroups();
    clickBar("Next");
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    if (leaving == QLatin1String("First"))
        type("Text7", QStringLiteral("   "));
    if (leaving.startsWith(QLatin1String("Command")))
        QTest::mouseClick(button(qPrintable(leaving)), Qt::LeftButton);
    else
        clickBar(qPrintable(leaving));
    QCOMPARE(storedGroups(), before);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    // The boxes show a stored group again: the one left, or where the move went.
    QCOMPARE(box("txtWord")->text(), shown);
}

void WordGroupsTest::deleteRemovesOnlyTheCurrentGroup()
{
    for (int i = 0; i < 2; ++i)
        QVERIFY(execLanguage(QStringLiteral("insert into SimWords (\"Word/Phrase\", Similar1) "
                                            "values ('twin', 'pair')")));
    openEditor();
    const int before = groupCount();
    clickBar("Last");
    clickBar("Previous");
    QCOMPARE(box("txtWord")->text(), QStringLiteral("twin"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(groupCount(), before - 1);
    QCOMPARE(
        languageValue(QStringLiteral("select count(*) from SimWords where \"Word/Phrase\"='twin'"))
            .toInt(),
        1);
    QCOMPARE(box("txtWord")->text(), QStringLiteral("GOD"));
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QVERIFY(searchedQuery(QStringLiteral("pair@")).contains(QStringLiteral("+twin")));
}

void WordGroupsTest::deletingEveryGroup()
{
    openEditor();
    for (int n = groupCount(); n > 0; --n)
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(groupCount(), 0);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    for (const char *name : visibleBoxes)
        QVERIFY2(box(name)->text().isEmpty(), name);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{QStringLiteral("No records to delete")});
    QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Information);
    QCOMPARE(searchedQuery(QStringLiteral("mercy@")), QStringLiteral("+mercy"));

    // A group begun on the empty table is stored as the first one.
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    type("txtWord", QStringLiteral("alone"));
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QCOMPARE(storedGroups(), QStringList{QStringLiteral("alone|~|~|~|~|~|~|~|~|~")});
}

void WordGroupsTest::deleteDropsANewGroup()
{
    openEditor();
    const QStringList before = storedGroups();
    clickBar("Next");
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    type("txtWord", QStringLiteral("unsaved"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(storedGroups(), before);
    QCOMPARE(box("txtWord")->text(), QStringLiteral("GOD"));
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void WordGroupsTest::refusedWriteIsReported()
{
    QVERIFY(execLanguage(QStringLiteral("create trigger refuse before update on SimWords begin "
                                        "select raise(abort, 'the disk is full'); end")));
    openEditor();
    const QStringList before = storedGroups();
    type("Text1", QStringLiteral("Master"));
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QCOMPARE(storedGroups(), before);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(box("Text1")->text(), QStringLiteral("Master"));
    QCOMPARE(m_app->dialogs.messageTexts().size(), 1);
    QVERIFY2(m_app->dialogs.messageTexts().first().startsWith(
                 QStringLiteral("The word group could not be stored: ")),
             qPrintable(m_app->dialogs.messageTexts().first()));
    QVERIFY(m_app->dialogs.messageTexts().first().contains(QStringLiteral("the disk is full")));
    // A move is held back too, so the typed word is not lost.
    clickBar("Next");
    QCOMPARE(box("Text1")->text(), QStringLiteral("Master"));
    QCOMPARE(m_editor->Adodc1()->recordset()->absolutePosition(), 1);
}

void WordGroupsTest::escHidesAndKeepsTheRow()
{
    openEditor();
    clickBar("Next");
    clickBar("Next");
    QTest::keyClick(box("Text2"), Qt::Key_Escape);
    QVERIFY(!m_editor->isVisible());
    openEditor();
    QCOMPARE(m_editor->Adodc1()->recordset()->absolutePosition(), 3);
    QCOMPARE(box("txtWord")->text(), QStringLiteral("wrath"));
}

QTEST_MAIN(WordGroupsTest)
#include "tst_wordgroups.moc"
