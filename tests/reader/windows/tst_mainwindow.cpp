#include "AppFixture.h"
#include "DataControl.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "ReaderSettings.h"
#include "RichTextBox.h"
#include "SettingsStore.h"
#include "StudyWindows.h"
#include "TestClasses.h"
#include "TestTools.h"
#include "TwipScale.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "WindowRegistry.h"
#include "disform.h"
#include "frmBR.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QString kExitQuestion = QStringLiteral("Are you sure you want to exit Velnora?");

void deletePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QVariant languageScalar(const QString &sql)
{
    Database db;
    if (!db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                 databasePassword()))
        return {};
    return db.scalar(sql);
}

// A backup made from the installation's template, with one note and one topic row.
struct BackupFile
{
    QString path;
    int topicVerse = 0;
    bool ok = false;

    explicit BackupFile(const QString &target) : path(target)
    {
        QFile::remove(path);
        if (!QFile::copy(installationPath(QStringLiteral("Files\\Backup.mdb")), path))
            return;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        topicVerse =
            languageScalar(
                QStringLiteral("Select min(verse) from Lumtex where sura=3 and verse > 0 "
                               "and verse not in (Select verse from Articles where sura=3)"))
                .toInt();
        Database db;
        ok = topicVerse > 0 && db.open(path, QString()) &&
             db.exec(QStringLiteral("insert into YourNotes (Sura, Verse, YourNotes) values (2, 3, "
                                    "'Imported note')")) &&
             db.exec(QStringLiteral("insert into Articles (Articles, Sura, Verse, Words) values "
                                    "('Shared topic', 3, ?1, 'topic verse')"),
                     {topicVerse});
    }
};

QString noteOf(int sura, int verse)
{
    return languageScalar(QStringLiteral("Select YourNotes from Lumtex where sura=%1 and verse=%2")
                              .arg(sura)
                              .arg(verse))
        .toString();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnSuraOne();
    void suraList();
    void appendixList();
    void versesPerPage_data();
    void versesPerPage();
    void closing_data();
    void closing();
    void closingOneOfTwoKeepsTheOther();
    void cleanEndFoldsTheLogIntoTheDatabase();
    void escape_data();
    void escape();
    void singleWindowOutlivesItsOwner();
    void newWindowOpensOnSuraOneInNormalState();
    void normalFrameFitsTheScreen();
    void salatMenu_data();
    void salatMenu();
    void startupMergeAddsTheBackupAndDeletesIt();
    void startupMergeThatFailsKeepsTheBackup_data();
    void startupMergeThatFailsKeepsTheBackup();
    void startupMergeWhoseBackupStaysSaysSo();
    void startupMergeKeepsTopicsOfASharedVerse();
    void startupMergeLeavingRowsOutKeepsTheBackup();
    void noBackupNoMerge();
    void doLang_data();
    void doLang();
    void unopenableDatabaseIsNamedOnce_data();
    void unopenableDatabaseIsNamedOnce();
    void damagedSettingsFileIsNamed_data();
    void damagedSettingsFileIsNamed();
    void unreadableVersesAreNamedOnce_data();
    void unreadableVersesAreNamedOnce();
    void noLanguageDatabaseEndsTheProgram();
    void languageList();
    void reloadLanguageRebuildsTheLists();
    void layout_data();
    void layout();
    void layoutAtATinySizeKeepsThePreviousPlaces();
};

void MainWindowTest::opensOnSuraOne()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->sqCh()->currentIndex(), 1);
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Sura  1: ")));
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("[Verses:7]")));
    QCOMPARE(window->verseRows()->recordCount(), 7);
    QCOMPARE(window->RecScroll()->maximum(), 7);
    QVERIFY(window->Msg2()->text().contains(QStringLiteral("[1:1]")));
    QVERIFY(app.dialogs.messages().isEmpty());
    QVERIFY(!window->isLoading());
}

void MainWindowTest::suraList()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QComboBox *list = window->sqCh();
    QCOMPARE(list->count(), 115);
    QCOMPARE(list->itemText(0), QStringLiteral("Sura No.         Name            [Verses]"));
    for (int sura : {1, 10, 114}) {
        const QString title =
            languageScalar(QStringLiteral("Select Title from SuraTable where ChOrder=%1").arg(sura))
                .toString();
        const QString verses =
            languageScalar(
                QStringLiteral("Select Verses from SuraTable where ChOrder=%1").arg(sura))
                .toString();
        QVERIFY(!title.isEmpty());
        const QString entry = list->itemText(sura);
        QCOMPARE(entry.left(8), (QStringLiteral("Sura ") + QString::number(sura)).leftJustified(8));
        QCOMPARE(entry.mid(8, title.size()), title);
        QVERIFY(entry.endsWith(QStringLiteral("[V.") + verses + QLatin1Char(']')));
        if (8 + title.size() <= 38)
            QCOMPARE(entry.indexOf(QStringLiteral("[V.")), 38);
        QCOMPARE(entry.mid(4, 4).trimmed().toInt(), sura);
    }
    QCOMPARE(list->itemText(1).right(5), QStringLiteral("[V.7]"));
}

void MainWindowTest::appendixList()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QComboBox *list = window->comboApp();
    QCOMPARE(list->count(), 38);
    const QString first =
        languageScalar(QStringLiteral("Select Title from Appendices where Appendix=1")).toString();
    QCOMPARE(list->itemText(0), QStringLiteral("01 :") + first);
    QVERIFY(list->itemText(9).startsWith(QStringLiteral("10 :")));
    QVERIFY(list->itemText(37).startsWith(QStringLiteral("38 :")));
}

void MainWindowTest::versesPerPage_data()
{
    QTest::addColumn<QString>("txtNV");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("perPage");
    QTest::addColumn<int>("pageStep");
    QTest::newRow("empty") << QString() << false << "1" << 1;
    QTest::newRow("1") << "1" << false << "1" << 1;
    QTest::newRow("5") << "5" << true << "5" << 5;
    QTest::newRow("0") << "0" << true << "1" << 1;
    QTest::newRow("no number reads as its first-use value") << "abc" << false << "1" << 1;
    QTest::newRow("negative") << "-3" << true << "1" << 1;
    QTest::newRow("2.5 rounds to even") << "2.5" << true << "2.5" << 2;
    QTest::newRow("3.5 rounds to even") << "3.5" << true << "3.5" << 4;
}

void MainWindowTest::versesPerPage()
{
    QFETCH(QString, txtNV);
    QFETCH(bool, multi);
    QFETCH(QString, perPage);
    QFETCH(int, pageStep);
    AppFixture app;
    if (!txtNV.isNull())
        saveReaderSettingNamed("txtNV", txtNV);
    Velnora2 *window = app.openFirstMainWindow();
    QCOMPARE(window->multiVerseMode(), multi);
    QCOMPARE(window->versesPerPage(), perPage);
    QCOMPARE(window->RecScroll()->pageStep(), pageStep);
}

void MainWindowTest::closing_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void MainWindowTest::closing()
{
    QFETCH(bool, yes);
    AppFixture app;
    saveReaderSettingNamed("setSura", "9");
    saveReaderSettingNamed("setVerse", "9");
    Velnora2 *window = app.openFirstMainWindow();
    window->navigator()->selectSuraEntry(2);
    QVERIFY(window->showVerse({2, 5}));
    app.dialogs.answers.append(yes ? Answer::Yes : Answer::No);
    window->close();

    const FakeDialogService::Call question = app.dialogs.last();
    QCOMPARE(question.text, kExitQuestion);
    QCOMPARE(question.title, QStringLiteral("Velnora"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::None);
    QCOMPARE(app.endings(), yes ? 1 : 0);
    QCOMPARE(readerSettingNamed("setSura"), yes ? QStringLiteral("2") : QStringLiteral("9"));
    QCOMPARE(readerSettingNamed("setVerse"), yes ? QStringLiteral("5") : QStringLiteral("9"));
    QVERIFY(window->isVisible());
}

// After a clean end the language database alone holds what the run wrote: no write-ahead log
// is left beside it, so a copy of the file taken while Velnora is closed misses nothing.
void MainWindowTest::cleanEndFoldsTheLogIntoTheDatabase()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    const QString note = QStringLiteral("A note written in this run");
    QVERIFY(window->languageDatabase()->exec(
        QStringLiteral("UPDATE Lumtex SET YourNotes = ?1 WHERE sura = 2 AND verse = 255"), {note}));
    const QString file = app.installPath(QStringLiteral("English.ttb"));
    QVERIFY(QFileInfo::exists(file + QStringLiteral("-wal")));

    app.dialogs.answers.append(Answer::Yes);
    window->close();
    QCOMPARE(app.endings(), 1);
    finishProgram();
    QVERIFY(!QFileInfo::exists(file + QStringLiteral("-wal")));
    QVERIFY(!QFileInfo::exists(file + QStringLiteral("-shm")));
    QTemporaryDir copy;
    QVERIFY(QFile::copy(file, copy.filePath(QStringLiteral("English.ttb"))));
    Database db;
    QVERIFY(db.open(copy.filePath(QStringLiteral("English.ttb")), databasePassword()));
    QCOMPARE(
        db.scalar(QStringLiteral("SELECT YourNotes FROM Lumtex WHERE sura = 2 AND verse = 255"))
            .toString(),
        note);
}

void MainWindowTest::closingOneOfTwoKeepsTheOther()
{
    AppFixture app;
    Velnora2 *first = app.openFirstMainWindow();
    first->mnuONW();
    QPointer<Velnora2> second = currentMainWindow();
    QVERIFY(second && second != first);
    QCOMPARE(WindowCount(), qint16(2));

    app.dialogs.answers.append(Answer::Yes);
    second->close();
    deletePending();
    QVERIFY(second.isNull());
    QCOMPARE(WindowCount(), qint16(1));
    QCOMPARE(currentMainWindow(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(app.endings(), 0);

    app.dialogs.answers.append(Answer::Yes);
    first->close();
    QCOMPARE(app.endings(), 1);
}

void MainWindowTest::escape_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("inCurrent");
    QTest::newRow("one window") << 1 << true;
    QTest::newRow("two, in the current one") << 2 << true;
    QTest::newRow("two, in the other one") << 2 << false;
}

void MainWindowTest::escape()
{
    QFETCH(int, windows);
    QFETCH(bool, inCurrent);
    AppFixture app;
    saveReaderSettingNamed("setSura", "7");
    saveReaderSettingNamed("setVerse", "3");
    Velnora2 *first = app.openFirstMainWindow();
    if (windows == 2)
        first->mnuONW();
    Velnora2 *current = currentMainWindow();
    Velnora2 *pressed = inCurrent ? current : first;
    Velnora2 *other = pressed == first ? current : first;

    app.dialogs.answers.append(Answer::No);
    QTest::keyClick(pressed->Msg2(), Qt::Key_Escape);
    QCOMPARE(app.dialogs.last().text, kExitQuestion);
    QCOMPARE(app.dialogs.last().title, QStringLiteral("Exit Velnora?"));
    QVERIFY(pressed->isVisible());
    QCOMPARE(WindowCount(), qint16(windows));

    app.dialogs.answers.append(Answer::Yes);
    QTest::keyClick(pressed->Msg2(), Qt::Key_Escape);
    QCOMPARE(readerSettingNamed("setSura"), QStringLiteral("7"));
    QCOMPARE(readerSettingNamed("setVerse"), QStringLiteral("3"));
    if (windows == 1) {
        QCOMPARE(app.endings(), 1);
        return;
    }
    QCOMPARE(app.endings(), 0);
    QVERIFY(!pressed->isVisible());
    QVERIFY(other->isVisible());
    QCOMPARE(WindowCount(), qint16(1));
    QCOMPARE(currentMainWindow(), other);
}

void MainWindowTest::singleWindowOutlivesItsOwner()
{
    AppFixture app;
    Velnora2 *first = app.openFirstMainWindow();
    first->mnuONW();
    QPointer<Velnora2> second = currentMainWindow();
    QPointer<disform> settings = singleWindow<disform>();
    showOwned(settings, second);
    QVERIFY(settings->isVisible());
    app.dialogs.answers.append(Answer::Yes);
    second->close();
    deletePending();
    QVERIFY(second.isNull());
    QVERIFY(!settings.isNull());
    QCOMPARE(singleWindow<disform>(), settings.data());
}

void MainWindowTest::newWindowOpensOnSuraOneInNormalState()
{
    AppFixture app;
    Velnora2 *first = app.openFirstMainWindow();
    first->navigator()->selectSuraEntry(2);
    first->mnuONW();
    Velnora2 *second = currentMainWindow();
    QVERIFY(second != first);
    QCOMPARE(WindowCount(), qint16(2));
    QVERIFY(second->isVisible());
    QVERIFY(!(second->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
    QCOMPARE(second->sqCh()->currentIndex(), 1);
    QCOMPARE(first->sqCh()->currentIndex(), 2);
    QCOMPARE(first->currentVerse()->sura, 2);
}

// In normal state, new or restored, a main window's frame with its title bar fits the
// screen's available area, so its bottom row of buttons stays on the screen.
void MainWindowTest::normalFrameFitsTheScreen()
{
    AppFixture app;
    Velnora2 *first = app.openFirstMainWindow();
    first->showFirstTime(); // as the start-up hand-over shows it
    first->mnuONW();
    Velnora2 *second = currentMainWindow();
    first->showNormal();
    for (Velnora2 *window : {second, first}) {
        QVERIFY(!window->isMaximized());
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())
                                                           .arg(available.width())
                                                           .arg(available.height())));
        // Not a small window either: it takes the screen but for what a title bar needs.
        QVERIFY2(frame.height() >= available.height() * 9 / 10,
                 qPrintable(QString::number(frame.height())));
        QVERIFY(window->button(QStringLiteral("cmdRandom"))->isVisible());
    }
}

void MainWindowTest::salatMenu_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("file of that name") << "file";
    QTest::newRow("absent") << "none";
}

void MainWindowTest::salatMenu()
{
    QFETCH(QString, kind);
    AppFixture app;
    const QString salat = app.installPath(QStringLiteral("Salat"));
    QDir(salat).removeRecursively();
    QFile::remove(salat);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(salat));
    } else if (kind == QLatin1String("file")) {
        QFile file(salat);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Velnora2 *window = app.openFirstMainWindow();
    QCOMPARE(window->mnuSalat()->menuAction()->isVisible(), kind != QLatin1String("none"));
    QCOMPARE(window->mnuSalat()->title(), QStringLiteral("&Salat Tools"));
}

void MainWindowTest::startupMergeAddsTheBackupAndDeletesIt()
{
    AppFixture app;
    const QString before = noteOf(2, 3);
    BackupFile backup(startupBackupPath());
    QVERIFY(backup.ok);
    QVERIFY(backup.path.startsWith(app.homePath()));

    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QVERIFY(!QFile::exists(backup.path));
    QCOMPARE(noteOf(2, 3), before + QStringLiteral("\r\n") + QString(39, QLatin1Char('*')) +
                               QStringLiteral("\r\nImported note"));
    QCOMPARE(languageScalar(QStringLiteral("Select Articles from Articles where sura=3 and "
                                           "verse=%1")
                                .arg(backup.topicVerse))
                 .toString(),
             QStringLiteral("Shared topic"));
    QVERIFY(!existingSingleWindow<frmBR>());
    QVERIFY(app.dialogs.messages().isEmpty());
}

void MainWindowTest::startupMergeThatFailsKeepsTheBackup_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("a table missing half-way") << "no Articles1";
}

void MainWindowTest::startupMergeThatFailsKeepsTheBackup()
{
    QFETCH(QString, fault);
    AppFixture app;
    const QString before = noteOf(2, 3);
    BackupFile backup(startupBackupPath());
    QVERIFY(backup.ok);
    if (fault == QLatin1String("garbage")) {
        QFile file(backup.path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no database at all");
    } else {
        Database db;
        QVERIFY(db.open(backup.path, QString()));
        QVERIFY(db.exec(QStringLiteral("drop table Articles1")));
    }

    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QVERIFY(QFile::exists(backup.path));
    QCOMPARE(noteOf(2, 3), before);
    QCOMPARE(app.dialogs.messages().size(), 1);
    QVERIFY(
        app.dialogs.messages().first().text.contains(QStringLiteral("nothing has been changed")));
}

void MainWindowTest::startupMergeWhoseBackupStaysSaysSo()
{
    AppFixture app;
    const QString before = noteOf(2, 3);
    BackupFile backup(startupBackupPath());
    QVERIFY(backup.ok);
    if (!setFolderImmutable(app.homePath(), true))
        QSKIP("the home folder cannot be made undeletable here");
    const auto restore = qScopeGuard([&] { setFolderImmutable(app.homePath(), false); });

    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QVERIFY(QFile::exists(backup.path));
    QVERIFY(noteOf(2, 3).endsWith(QStringLiteral("\r\nImported note")));
    QVERIFY(noteOf(2, 3).startsWith(before));
    QCOMPARE(app.dialogs.messages().size(), 1);
    QVERIFY(app.dialogs.messages().first().text.contains(backup.path));
    QVERIFY(app.dialogs.messages().first().text.contains(QStringLiteral("could not be deleted")));
}

// A verse may carry several topics: a backup topic is present only when a row of the same
// name stands at that verse.
void MainWindowTest::startupMergeKeepsTopicsOfASharedVerse()
{
    AppFixture app;
    BackupFile backup(startupBackupPath());
    QVERIFY(backup.ok);
    Database language;
    QVERIFY(language.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                          databasePassword()));
    Statement shipped = language.prepare(
        QStringLiteral("Select Articles, Sura, Verse, Words from Articles where Sura > 0 "
                       "order by ID limit 1"));
    QVERIFY(shipped.next());
    const QVariantList shared = {shipped.value(0), shipped.value(1), shipped.value(2)};
    const QString countAt =
        QStringLiteral("Select count(*) from Articles where Articles=?1 and Sura=?2 and Verse=?3");
    const qint64 shippedRows = language.scalar(countAt, shared).toLongLong();
    {
        Database db;
        QVERIFY(db.open(backup.path, QString()));
        const QString insert = QStringLiteral(
            "insert into Articles (Articles, Sura, Verse, Words) values (?1, ?2, ?3, ?4)");
        QVERIFY(
            db.exec(insert, {QStringLiteral("TopicZ"), shared[1], shared[2], QStringLiteral("z")}));
        QVERIFY(db.exec(insert, {shared[0], shared[1], shared[2], shipped.value(3)}));
    }
    shipped = Statement();

    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(
        language.scalar(countAt, {QStringLiteral("TopicZ"), shared[1], shared[2]}).toLongLong(),
        qint64(1));
    QCOMPARE(language.scalar(countAt, shared).toLongLong(), shippedRows);
    QCOMPARE(language.scalar(countAt, {QStringLiteral("Shared topic"), 3, backup.topicVerse})
                 .toLongLong(),
             qint64(1));
    QVERIFY(!QFile::exists(backup.path));
    QVERIFY(app.dialogs.messages().isEmpty());
}

// Rows that name no verse cannot be added: the rest is, the file stays and the reader is
// told; the next start adds nothing a second time.
void MainWindowTest::startupMergeLeavingRowsOutKeepsTheBackup()
{
    AppFixture app;
    const QString before = noteOf(2, 3);
    BackupFile backup(startupBackupPath());
    QVERIFY(backup.ok);
    {
        Database db;
        QVERIFY(db.open(backup.path, QString()));
        QVERIFY(db.exec(QStringLiteral(
            "insert into YourNotes (Sura, Verse, YourNotes) values (200, 1, 'Nowhere')")));
    }
    const QString merged = before + QStringLiteral("\r\n") + QString(39, QLatin1Char('*')) +
                           QStringLiteral("\r\nImported note");
    const QString topicRows =
        QStringLiteral("Select count(*) from Articles where Articles='Shared topic'");
    for (int start = 0; start < 2; ++start) {
        app.dialogs.clear();
        Velnora2 *window = app.openFirstMainWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(noteOf(2, 3), merged);
        QCOMPARE(languageScalar(topicRows).toLongLong(), qint64(1));
        QVERIFY(QFile::exists(backup.path));
        QCOMPARE(app.dialogs.messages().size(), 1);
        QVERIFY2(app.dialogs.messages().first().text.contains(QStringLiteral("The file is kept")),
                 qPrintable(app.dialogs.messages().first().text));
        clearWindows();
    }
}

void MainWindowTest::noBackupNoMerge()
{
    AppFixture app;
    const QString before = noteOf(2, 3);
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QVERIFY(!existingSingleWindow<frmBR>());
    QCOMPARE(noteOf(2, 3), before);
    QVERIFY(app.dialogs.messages().isEmpty());
}

void MainWindowTest::doLang_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("settled");
    QTest::newRow("empty") << QString() << "English";
    QTest::newRow("file removed") << "Missing"
                                  << "English";
    QTest::newRow("a path") << "../English"
                            << "English";
    QTest::newRow("installed") << "Svenska"
                               << "Svenska";
}

void MainWindowTest::doLang()
{
    QFETCH(QString, stored);
    QFETCH(QString, settled);
    AppFixture app;
    QVERIFY(QFile::copy(app.installPath(QStringLiteral("English.ttb")),
                        app.installPath(QStringLiteral("Svenska.ttb"))));
    if (!stored.isNull())
        saveReaderSettingNamed("cmbLang", stored);
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(singleWindow<disform>()->cmbLang()->currentText(), settled);
    QCOMPARE(readerSettingNamed("cmbLang"), settled);
    QVERIFY(app.dialogs.messages().isEmpty());
    QCOMPARE(window->sqCh()->count(), 115);
}

void MainWindowTest::unopenableDatabaseIsNamedOnce_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database") << "garbage"
                                    << "file is not a database";
    QTest::newRow("damaged") << "damaged"
                             << "could not be opened";
    QTest::newRow("wrong password") << "password"
                                    << "password is not correct";
}

// The main window stays empty, as it must without a database, but the reader learns which
// file could not be opened and why, once.
void MainWindowTest::unopenableDatabaseIsNamedOnce()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    AppFixture app;
    const QString database = app.installPath(QStringLiteral("English.ttb"));
    QFile::remove(database + QStringLiteral("-wal"));
    QFile::remove(database + QStringLiteral("-shm"));
    if (damage == QLatin1String("password")) {
        saveReaderSettingNamed("databasePassword", "Not-The-Password");
    } else {
        QFile file(database);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == QLatin1String("garbage"))
            file.write(QByteArray(8192, 'G'));
        else
            file.resize(1000); // a torn copy: the header stays, the pages are gone
    }
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(app.endings(), 0);
    QVERIFY(window->Msg2()->text().isEmpty());
    QCOMPARE(window->sqCh()->count(), 1);
    const QList<FakeDialogService::Call> messages = app.dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.contains(database) && messages.first().text.contains(reason),
             qPrintable(messages.first().text));
    QVERIFY(!messages.first().text.contains(defaultDatabasePassword()));
    QVERIFY(!messages.first().text.contains(QStringLiteral("Not-The-Password")));

    window->mnuONW();
    QCOMPARE(app.dialogs.messages().size(), 1);
}

void MainWindowTest::damagedSettingsFileIsNamed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("binary garbage") << QByteArray("\x7f"
                                                  "ELF\0\0\x01\xff",
                                                  8)
                                    << "it holds binary data";
    QTest::newRow("not an INI file")
        << QByteArray("subSize=14\n[unclosed\n") << "line 1 cannot be read";
}

// A damaged settings file reads as empty, which would look like settings lost for no
// reason: the reader is told which file, once, and its bytes are kept.
void MainWindowTest::damagedSettingsFileIsNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    AppFixture app;
    const QString path = SettingsStore().filePath(readerSettingsApp());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(window->isVisible());
    const QStringList told = app.dialogs.messageTexts().filter(QStringLiteral("settings file"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)) && told.first().contains(reason),
             qPrintable(told.first()));
    QFile kept(path + QStringLiteral(".corrupt"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    window->mnuONW();
    QCOMPARE(app.dialogs.messageTexts().filter(QStringLiteral("settings file")).size(), 1);
}

void MainWindowTest::unreadableVersesAreNamedOnce_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("verse table missing") << "table"
                                         << "no such table: Lumtex";
    QTest::newRow("damaged page of verses") << "page"
                                            << "database disk image is malformed";
}

// The database opens, but the verses of a sura cannot be read: the reader is told why
// instead of seeing an empty pane, and the file is left as it is.
void MainWindowTest::unreadableVersesAreNamedOnce()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    AppFixture app;
    const QString database = app.installPath(QStringLiteral("English.ttb"));
    if (damage == QLatin1String("table")) {
        QVERIFY(execLanguage(QStringLiteral("DROP TABLE Lumtex")));
    } else {
        const qint64 page =
            languageValue(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'Lumtex' AND "
                                         "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 300"))
                .toLongLong();
        const qint64 pageSize = languageValue(QStringLiteral("PRAGMA page_size")).toLongLong();
        QVERIFY(page > 0 && pageSize > 0);
        QFile file(database);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * pageSize + 8));
        QVERIFY(file.write(QByteArray(200, '\xff')) == 200);
    }
    QFile::remove(database + QStringLiteral("-wal"));
    QFile::remove(database + QStringLiteral("-shm"));
    QFile file(database);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    file.close();

    Velnora2 *window = app.openFirstMainWindow();
    for (int sura = 1; sura <= 114; ++sura)
        window->navigator()->selectSuraEntry(sura);
    const QList<FakeDialogService::Call> messages = app.dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.contains(database) && messages.first().text.contains(reason),
             qPrintable(messages.first().text));
    if (damage == QLatin1String("page"))
        QVERIFY(window->Msg2()->text().contains(QStringLiteral("[114:")));

    window->close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), before);
}

void MainWindowTest::noLanguageDatabaseEndsTheProgram()
{
    AppFixture app;
    QVERIFY(QFile::remove(app.installPath(QStringLiteral("English.ttb"))));
    saveReaderSettingNamed("cmbLang", "Missing");
    Velnora2 *window = app.openFirstMainWindow();
    QVERIFY(!window->isVisible());
    QCOMPARE(app.endings(), 1);
    QCOMPARE(app.dialogs.messageTexts(), QStringList({"Please re-install the Application"}));
    QCOMPARE(app.dialogs.last().icon, MessageIcon::Information);
    QCOMPARE(window->sqCh()->count(), 0);
}

void MainWindowTest::languageList()
{
    AppFixture app;
    const auto items = [](QComboBox *box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    };
    QCOMPARE(items(singleWindow<disform>()->cmbLang()), QStringList({"English"}));
    unloadSingleWindow<disform>();
    QVERIFY(QFile::copy(app.installPath(QStringLiteral("English.ttb")),
                        app.installPath(QStringLiteral("Bosanski.ttb"))));
    QCOMPARE(items(singleWindow<disform>()->cmbLang()), QStringList({"Bosanski", "English"}));
}

void MainWindowTest::reloadLanguageRebuildsTheLists()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->navigator()->selectSuraEntry(5);
    ReloadLanguage();
    QCOMPARE(window->sqCh()->count(), 115);
    QCOMPARE(window->comboApp()->count(), 38);
    QCOMPARE(window->sqCh()->currentIndex(), 1);
    QCOMPARE(window->currentVerse()->sura, 1);
}

void MainWindowTest::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("large") << QSize(1200, 800);
    QTest::newRow("design") << QSize(752, 560);
}

void MainWindowTest::layout()
{
    QFETCH(QSize, size);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->resize(size);
    QWidget *client = window->centralWidget();
    QTRY_COMPARE(window->size(), size);
    const int w = client->width();
    const int h = client->height();
    const double dpi = window->logicalDpiX();
    auto px = [dpi](double twips) {
        return twipsToPixels(twips, dpi);
    };
    auto place = [window](const char *name) {
        return window->findChild<QWidget *>(name)->geometry();
    };

    const char *top[] = {"cmdProc", "cmdContents", "Command1", "Command4",
                         "sqCh",    "chkShowApp",  "Command6"};
    QCOMPARE(place("cmdProc").left(), 0);
    QCOMPARE(place("Command6").right() + 1, w);
    for (int i = 1; i < 7; ++i)
        QCOMPARE(place(top[i]).left(), place(top[i - 1]).right() + 1);
    QCOMPARE(place("comboApp"), place("sqCh"));
    QVERIFY(qAbs(place("sqCh").width() - w * 4215.0 / 11385) <= 1);

    const QRect frame = place("frameStandard");
    QCOMPARE(frame.bottom() + 1, h);
    QCOMPARE(frame.width(), w - px(100));
    const char *bottom[] = {"cmdSearchShow", "cmdRandom", "mnuASV",    "mnuWFP",
                            "Command5",      "Command7",  "Command11", "cmdYourNote"};
    const double design[] = {1095, 1125, 1425, 2055, 1335, 1575, 1395, 1395};
    QCOMPARE(place(bottom[0]).left(), 0);
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            QCOMPARE(place(bottom[i]).left(), place(bottom[i - 1]).right() + 1);
        QVERIFY(qAbs(place(bottom[i]).width() - frame.width() * design[i] / 11400) <= 1);
    }
    QCOMPARE(place(bottom[7]).right() + 1, frame.width());

    QCOMPARE(place("Command20").right() + 1, w);
    QCOMPARE(place("Command8").right() + 1, place("Command20").left());
    QCOMPARE(place("RecScroll").left(), place("Command21").right() + 1);
    QCOMPARE(place("RecScroll").right() + 1, place("Command20").left());
    QCOMPARE(place("Label2").bottom() + 1, frame.top());
    QCOMPARE(place("Label2").right() + 1, w - px(400));
    QCOMPARE(place("RecScroll").bottom() + 1, place("Label2").top());

    const QRect mframe = place("MFrame");
    QCOMPARE(mframe.width(), w - px(200));
    QCOMPARE(mframe.height(), h - place("Command1").height() - place("lblTopic").height() -
                                  place("Label3").height() - place("RecScroll").height() -
                                  frame.height() - px(300));
    QCOMPARE(place("Msg2").width(), mframe.width() - px(400));
    QCOMPARE(place("Msg2").height(), mframe.height() - px(1200));
}

void MainWindowTest::layoutAtATinySizeKeepsThePreviousPlaces()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->resize(900, 700);
    QTRY_COMPARE(window->size(), QSize(900, 700));
    const QRect mframe = window->findChild<QWidget *>("MFrame")->geometry();
    window->resize(40, 30);
    QTRY_VERIFY(window->centralWidget()->height() < 100);
    QCOMPARE(window->findChild<QWidget *>("MFrame")->geometry(), mframe);
    QVERIFY(window->findChild<QWidget *>("Command6")->geometry().right() <
            window->centralWidget()->width());
}

int runMainWindowTests(int argc, char **argv)
{
    // The start-up merges a backup through the backup window of the study tools.
    installBackupWindow();
    MainWindowTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_mainwindow.moc"
