#include "AppFixture.h"
#include "BuildLock.h"
#include "InstallationFolder.h"
#include "ReaderSettings.h"
#include "SettingsStore.h"
#include "SmallFileSystem.h"
#include "TestClasses.h"
#include "VbTimer.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmAboutUs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProgressBar>
#include <QScopeGuard>
#include <QtTest>

#include <functional>

using namespace velnora;
using namespace velnora::test;

namespace {

const QString kCommandment = QStringLiteral(
    "[16:98] When you read the Quran, you shall seek refuge in GOD from Satan the rejected.");
const QString kSignUpQuestion = QStringLiteral("Do you want to register for free upgrades now?");

// Answers like FakeDialogService and runs a hook when a box opens, as a modal box lets
// timers and other events run while it waits.
class HookedDialogs : public FakeDialogService
{
public:
    std::function<void(const QString &text)> onMessage;

protected:
    Answer showMessage(const QString &text, const QString &title, MessageIcon icon,
                       MessageButtons buttons, QWidget *parent) override
    {
        if (onMessage)
            onMessage(text);
        return FakeDialogService::showMessage(text, title, icon, buttons, parent);
    }
};

void writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(size, 'x'));
}

QString progress()
{
    return getSetting(QStringLiteral("pStatus"), QStringLiteral("pStatus"),
                      QStringLiteral("pStatus"));
}

void setProgress(const QString &value)
{
    saveSetting(QStringLiteral("pStatus"), QStringLiteral("pStatus"), QStringLiteral("pStatus"),
                value);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildDecision_data();
    void buildDecision();
    void firstUseDefaultsAreWrittenOnce();
    void markersAreMadeWithoutTheHelpPage();
    void percentage_data();
    void percentage();
    void handOverRunsOnceWhenATickFallsDueDuringTheQuestion();
    void finishedBuildShowsAFullBarDuringTheQuestion();
    void signUpIsOfferedOnce_data();
    void signUpIsOfferedOnce();
    void filesFolderMissingOrUnwritable_data();
    void filesFolderMissingOrUnwritable();
    void builtDatabaseHandsOverAtOnce();
    void startsWhenSettingsCannotBeStored_data();
    void startsWhenSettingsCannotBeStored();
    void commandment_data();
    void commandment();
    void buildOutcomeIsReported_data();
    void buildOutcomeIsReported();
    void builderOfAnEarlierRunIsWaitedFor();
};

void StartupTest::buildDecision_data()
{
    QTest::addColumn<qint64>("cssSize");
    QTest::addColumn<bool>("builds");
    QTest::newRow("1999 bytes") << qint64(1999) << true;
    QTest::newRow("2000 bytes") << qint64(2000) << false;
    QTest::newRow("shipped 1500 bytes") << qint64(1500) << true;
}

void StartupTest::buildDecision()
{
    QFETCH(qint64, cssSize);
    QFETCH(bool, builds);
    AppFixture app;
    writeFile(app.installPath(QStringLiteral("css")), cssSize);

    frmAboutUs start;
    QCOMPARE(progress(), builds ? QStringLiteral("0") : QStringLiteral("18360"));
    QCOMPARE(app.launcher.calls.size(), builds ? 1 : 0);
    if (builds) {
        QCOMPARE(app.launcher.calls.first().program, installationFolder() + "/process");
        QVERIFY(app.launcher.calls.first().arguments.isEmpty());
    }
    for (const char *name : {"ProgressBar1", "Label8", "Label7"})
        QCOMPARE(start.findChild<QWidget *>(name)->isVisibleTo(&start), builds);
}

void StartupTest::firstUseDefaultsAreWrittenOnce()
{
    AppFixture app;
    QVERIFY(!QFile::exists(app.installPath(QStringLiteral("Files/2.1"))));
    {
        frmAboutUs start;
    }
    const QList<QPair<QString, QString>> expected = {
        {"subsize", "14"},
        {"VWsize", "14"},
        {"FNsize", "12"},
        {"YNsize", "12"},
        {"VWFont", "Arial Narrow"},
        {"dispFN", "False"},
        {"checkSb1Line", "0"},
        {"txtNV", "1"},
        {"cmbLang", "English"},
        {"txtBack", "16777215"},
        {"txtButtons", "14737632"},
        {"numspaces", "1"},
        {"txtFSpaces", "1"},
        {"frmHU", "1"},
        {"opHM0", "0"},
        {"frmHUcolor", "Yellow"},
        {"seekrefuge", "0"},
    };
    for (const auto &[key, value] : expected)
        QCOMPARE(readerSettingNamed(key), value);
    // Written, and empty: a key never written would read the same, so look at the file.
    QVERIFY(getSetting("Velnora", "about us", "startup", "unset").isEmpty());
    QVERIFY(QFile::exists(app.installPath(QStringLiteral("Files/2.1"))));

    // The reader's own choices survive the next start; only an empty frmHU is filled in.
    saveReaderSettingNamed("subSize", "16");
    saveReaderSettingNamed("frmHU", "");
    {
        frmAboutUs start;
    }
    QCOMPARE(readerSettingNamed("subsize"), QStringLiteral("16"));
    QCOMPARE(readerSettingNamed("frmHU"), QStringLiteral("True"));
}

void StartupTest::markersAreMadeWithoutTheHelpPage()
{
    AppFixture app;
    QVERIFY(QFile::remove(app.installPath(QStringLiteral("Files/Help.htm"))));
    writeFile(app.installPath(QStringLiteral("css")), 2100);
    frmAboutUs start;
    QVERIFY(QFile::exists(app.installPath(QStringLiteral("Files/2.1"))));
    start.tick();
    QVERIFY(QFile::exists(app.installPath(QStringLiteral("Files/1.8"))));

    // So the defaults are not written over the reader's choices at the next start.
    clearWindows();
    saveReaderSettingNamed("VWFont", "Verdana");
    app.dialogs.clear();
    frmAboutUs again;
    again.tick();
    QCOMPARE(readerSettingNamed("VWFont"), QStringLiteral("Verdana"));
    QVERIFY(!app.dialogs.messageTexts().contains(kSignUpQuestion));
}

void StartupTest::percentage_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("bar");
    QTest::newRow("0") << "0"
                       << "0%" << 0;
    QTest::newRow("183") << "183"
                         << "0%" << 183;
    QTest::newRow("half") << "9180"
                          << "50%" << 9180;
    QTest::newRow("one below") << "18359"
                               << "99%" << 18359;
    QTest::newRow("not a number") << "abc"
                                  << "0%" << 0;
    QTest::newRow("empty") << ""
                           << "0%" << 0;
}

void StartupTest::percentage()
{
    QFETCH(QString, status);
    QFETCH(QString, label);
    QFETCH(int, bar);
    AppFixture app;
    frmAboutUs start;
    setProgress(status);
    start.tick();
    QCOMPARE(start.findChild<QLabel *>("Label8")->text(), label);
    QCOMPARE(start.findChild<QProgressBar *>("ProgressBar1")->value(), bar);
    QVERIFY(!currentMainWindow());
}

void StartupTest::handOverRunsOnceWhenATickFallsDueDuringTheQuestion()
{
    AppFixture app;
    HookedDialogs dialogs;
    writeFile(app.installPath(QStringLiteral("css")), 2100);
    frmAboutUs start;
    dialogs.onMessage = [&start](const QString &text) {
        if (text == kSignUpQuestion)
            start.tick();
    };
    dialogs.answers.append(Answer::No);
    start.tick();

    QCOMPARE(openMainWindows().size(), 1);
    QCOMPARE(WindowCount(), qint16(1));
    QCOMPARE(dialogs.messageTexts().count(kCommandment), 1);
    QCOMPARE(dialogs.messageTexts().count(kSignUpQuestion), 1);
}

void StartupTest::finishedBuildShowsAFullBarDuringTheQuestion()
{
    AppFixture app;
    HookedDialogs dialogs;
    writeFile(app.installPath(QStringLiteral("css")), 1999);
    frmAboutUs start;
    setProgress(QStringLiteral("13200"));
    start.tick();
    QCOMPARE(start.findChild<QLabel *>("Label8")->text(), QStringLiteral("71%"));

    QString labelDuringQuestion;
    int barDuringQuestion = -1;
    dialogs.onMessage = [&](const QString &text) {
        if (text != kSignUpQuestion)
            return;
        labelDuringQuestion = start.findChild<QLabel *>("Label8")->text();
        barDuringQuestion = start.findChild<QProgressBar *>("ProgressBar1")->value();
    };
    dialogs.answers.append(Answer::No);
    setProgress(QStringLiteral("18360"));
    start.tick();

    QCOMPARE(labelDuringQuestion, QStringLiteral("100%"));
    QCOMPARE(barDuringQuestion, 18360);
    QCOMPARE(openMainWindows().size(), 1);
}

void StartupTest::signUpIsOfferedOnce_data()
{
    QTest::addColumn<bool>("markerPresent");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("browser"); // whether the desktop takes the address
    QTest::newRow("Yes") << false << int(Answer::Yes) << true;
    QTest::newRow("Yes, no browser") << false << int(Answer::Yes) << false;
    QTest::newRow("No") << false << int(Answer::No) << true;
    QTest::newRow("marker present") << true << int(Answer::Yes) << true;
}

void StartupTest::signUpIsOfferedOnce()
{
    QFETCH(bool, markerPresent);
    QFETCH(int, answer);
    QFETCH(bool, browser);
    AppFixture app;
    app.urls.succeed = browser;
    HookedDialogs dialogs;
    const QString marker = app.installPath(QStringLiteral("Files/1.8"));
    if (markerPresent)
        writeFile(marker, 10);
    writeFile(app.installPath(QStringLiteral("css")), 2100);
    bool markerBeforeQuestion = false;
    dialogs.onMessage = [&](const QString &text) {
        if (text == kSignUpQuestion)
            markerBeforeQuestion = QFile::exists(marker);
    };
    if (!markerPresent)
        dialogs.answers.append(Answer(answer));
    frmAboutUs start;
    start.tick();

    const QStringList texts = dialogs.messageTexts();
    const QString later =
        QStringLiteral("You can register for free upgrades at any time from the Help menu.");
    if (markerPresent) {
        QVERIFY(!texts.contains(kSignUpQuestion));
        QVERIFY(app.urls.opened.isEmpty());
        return;
    }
    QVERIFY(markerBeforeQuestion);
    QCOMPARE(dialogs.messages().first().icon, MessageIcon::None);
    QCOMPARE(dialogs.messages().first().buttons, MessageButtons::YesNo);
    if (Answer(answer) == Answer::Yes) {
        QCOMPARE(app.urls.opened, QList<QUrl>({QUrl(frmAboutUs::signUpAddress())}));
        QVERIFY(!texts.contains(later));
        // Without a browser the reader is told which address to open.
        const qsizetype naming = std::count_if(texts.cbegin(), texts.cend(), [](const QString &t) {
            return t.contains(frmAboutUs::signUpAddress());
        });
        QCOMPARE(naming, browser ? 0 : 1);
    } else {
        QVERIFY(app.urls.opened.isEmpty());
        QCOMPARE(texts.count(later), 1);
    }
}

void StartupTest::filesFolderMissingOrUnwritable_data()
{
    QTest::addColumn<bool>("folderCanBeMade");
    QTest::newRow("missing") << true;
    // A file where the folder should be stands for a folder that cannot be written.
    QTest::newRow("cannot be written") << false;
}

// The first-use markers live in Files: a missing folder is made, and where no marker can be
// written the reader's own settings are not reset and the question does not come back.
void StartupTest::filesFolderMissingOrUnwritable()
{
    QFETCH(bool, folderCanBeMade);
    AppFixture app;
    const QString files = app.installPath(QStringLiteral("Files"));
    QVERIFY(QDir(files).removeRecursively());
    if (!folderCanBeMade)
        writeFile(files, 10);
    writeFile(app.installPath(QStringLiteral("css")), 2100);
    saveReaderSettingNamed("VWsize", "20");
    saveReaderSettingNamed("seekrefuge", "1");
    app.dialogs.answers = {Answer::No, Answer::No};

    for (int run = 0; run < 2; ++run) {
        frmAboutUs start;
        start.tick();
        QVERIFY(currentMainWindow());
        if (run == 0 && folderCanBeMade) {
            // A first start: the defaults are written once, the marker beside them.
            QCOMPARE(readerSettingNamed("VWsize"), QStringLiteral("14"));
            QVERIFY(QFile::exists(app.installPath(QStringLiteral("Files/2.1"))));
            saveReaderSettingNamed("VWsize", "20");
            saveReaderSettingNamed("seekrefuge", "1");
        }
        clearWindows();
    }
    QCOMPARE(readerSettingNamed("VWsize"), QStringLiteral("20"));
    QCOMPARE(readerSettingNamed("seekrefuge"), QStringLiteral("1"));
    QCOMPARE(readerSettingNamed("subsize"), QStringLiteral("14")); // unset keys get their default
    QCOMPARE(app.dialogs.messageTexts().count(kSignUpQuestion), folderCanBeMade ? 1 : 0);
}

// With the database built there is nothing to wait for: the main window comes as soon as
// the program runs, not at the first tick of the progress timer.
void StartupTest::builtDatabaseHandsOverAtOnce()
{
    AppFixture app;
    writeFile(app.installPath(QStringLiteral("css")), 2100);
    writeFile(app.installPath(QStringLiteral("Files/1.8")), 10);
    writeFile(app.installPath(QStringLiteral("Files/2.1")), 10);
    saveReaderSettingNamed("seekrefuge", "1");
    frmAboutUs start;
    start.show();
    QVERIFY(!currentMainWindow());
    QCoreApplication::processEvents();
    QVERIFY(currentMainWindow() && currentMainWindow()->isVisible());
    QVERIFY(!start.isVisible());
    QVERIFY(!start.findChild<VbTimer *>(QStringLiteral("Timer1"))->isEnabled());

    // A build to wait for: the timer's ticks decide.
    clearWindows();
    writeFile(app.installPath(QStringLiteral("css")), 1500);
    frmAboutUs building;
    QCoreApplication::processEvents();
    QVERIFY(!currentMainWindow());
}

// Settings that cannot be stored: the start-up hands over all the same, and the reader is told
// once, on screen, that settings cannot be kept and where; later changes say nothing more.
void StartupTest::startsWhenSettingsCannotBeStored_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("settings root is a regular file") << QStringLiteral("file");
    QTest::newRow("empty folder that cannot be written") << QStringLiteral("empty");
    QTest::newRow("read-only settings folder") << QStringLiteral("read-only");
    QTest::newRow("full disk") << QStringLiteral("full");
}

void StartupTest::startsWhenSettingsCannotBeStored()
{
    QFETCH(QString, where);
    AppFixture app;
    writeFile(app.installPath(QStringLiteral("css")), 2100);
    writeFile(app.installPath(QStringLiteral("Files/1.8")), 10);
    const QString ownRoot = app.settings.path();
    QString root = ownRoot;
    QString locked;
    SmallFileSystem disk;
    if (where == QLatin1String("file")) {
        root = app.homePath() + QStringLiteral("/config");
        writeFile(root, 10);
    } else if (where == QLatin1String("empty")) {
        root = app.homePath() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(root));
        locked = root;
    } else if (where == QLatin1String("read-only")) {
        // Settings of an earlier run, which still read.
        writeFirstUseValues();
        saveProgramSetting(QStringLiteral("Search Config"), QStringLiteral("check5"),
                           QStringLiteral("1"));
        locked = ownRoot + QStringLiteral("/velnora");
    } else {
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.reason()));
        root = disk.path();
        qputenv("XDG_CONFIG_HOME", root.toLocal8Bit());
        writeFirstUseValues();
        QVERIFY(disk.fill());
    }
    if (!locked.isEmpty() && !setFolderImmutable(locked, true))
        QSKIP("a folder cannot be made read-only here");
    qputenv("XDG_CONFIG_HOME", root.toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        clearWindows();
        qputenv("XDG_CONFIG_HOME", ownRoot.toLocal8Bit());
        if (!locked.isEmpty())
            setFolderImmutable(locked, false);
    });

    frmAboutUs start;
    start.show();
    QTRY_VERIFY_WITH_TIMEOUT(currentMainWindow() && currentMainWindow()->isVisible(), 5000);
    QVERIFY(!start.isVisible());
    const QString told = QStringLiteral("Velnora cannot keep its settings");
    QStringList said = app.dialogs.messageTexts().filter(told);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(root), qPrintable(said.first()));
    if (where == QLatin1String("read-only"))
        QCOMPARE(programSetting(QStringLiteral("Search Config"), QStringLiteral("check5")),
                 QStringLiteral("1"));

    saveReaderSetting(ReaderKey::setSura, QStringLiteral("2"));
    currentMainWindow()->close();
    QCOMPARE(app.dialogs.messageTexts().filter(told).size(), 1);
}

void StartupTest::commandment_data()
{
    QTest::addColumn<QString>("seekrefuge");
    QTest::addColumn<bool>("shown");
    QTest::newRow("unset") << QString() << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << false;
}

void StartupTest::commandment()
{
    QFETCH(QString, seekrefuge);
    QFETCH(bool, shown);
    AppFixture app;
    HookedDialogs dialogs;
    writeFile(app.installPath(QStringLiteral("css")), 2100);
    writeFile(app.installPath(QStringLiteral("Files/1.8")), 10);
    writeFile(app.installPath(QStringLiteral("Files/2.1")), 10);
    if (!seekrefuge.isNull())
        saveReaderSettingNamed("seekrefuge", seekrefuge);
    frmAboutUs start;
    start.show();
    bool mainShownFirst = false;
    bool startStillShown = false;
    dialogs.onMessage = [&](const QString &text) {
        if (text == kCommandment) {
            mainShownFirst = currentMainWindow() && currentMainWindow()->isVisible();
            startStillShown = start.isVisible();
        }
    };
    start.tick();

    QVERIFY(currentMainWindow() && currentMainWindow()->isVisible());
    QVERIFY(!start.isVisible());
    const QList<FakeDialogService::Call> messages = dialogs.messages();
    QCOMPARE(messages.size(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(messages.first().text, kCommandment);
        QCOMPARE(messages.first().title, QStringLiteral("An Important Commandment*"));
        QCOMPARE(messages.first().icon, MessageIcon::Information);
        QVERIFY(mainShownFirst);
        QVERIFY(startStillShown);
    }
}

void StartupTest::buildOutcomeIsReported_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("told"); // empty: no message
    QTest::newRow("finished") << "finished" << QString();
    QTest::newRow("could not prepare the database")
        << "failed" << QStringLiteral("The database \"/x/English.ttb\" is read-only");
    QTest::newRow("could not start") << "not started" << QStringLiteral("could not be started");
    QTest::newRow("ended at once") << "ended" << QStringLiteral("ended before it had finished");
}

// The reader hands over whatever the build did, and a build that could not prepare the
// database is reported once, with its reason, before reading goes on.
void StartupTest::buildOutcomeIsReported()
{
    QFETCH(QString, outcome);
    QFETCH(QString, told);
    AppFixture app;
    writeFile(app.installPath(QStringLiteral("Files/1.8")), 10);
    writeFile(app.installPath(QStringLiteral("Files/2.1")), 10);
    saveReaderSettingNamed("seekrefuge", "1");
    saveBuildFailure(QStringLiteral("left by an earlier build"));
    app.launcher.succeed = outcome != QLatin1String("not started");
    frmAboutUs start;
    QVERIFY(buildFailureText().isEmpty());
    if (outcome == QLatin1String("finished")) {
        writeFile(app.installPath(QStringLiteral("css")), 3000);
        setProgress(QStringLiteral("18360"));
        app.launcher.processes.first()->finish(0);
    } else if (outcome == QLatin1String("failed")) {
        saveBuildFailure(
            QStringLiteral("The database \"/x/English.ttb\" is read-only: it cannot be changed."));
        setProgress(QStringLiteral("18360"));
        app.launcher.processes.first()->finish(1);
    } else if (outcome == QLatin1String("ended")) {
        app.launcher.processes.first()->finish(1);
    }
    start.tick();
    start.tick();

    QVERIFY(currentMainWindow() && currentMainWindow()->isVisible());
    QCOMPARE(openMainWindows().size(), 1);
    const QList<FakeDialogService::Call> messages = app.dialogs.messages();
    if (told.isEmpty()) {
        QVERIFY(messages.isEmpty());
        return;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, MessageIcon::Information);
    QVERIFY2(messages.first().text.contains(told), qPrintable(messages.first().text));
    QVERIFY(messages.first().text.contains(QStringLiteral("could not be prepared")));
}

// The reader was closed during its first-use build and started again: the new builder
// ends at once because the old one still holds the lock, and the old one's progress counts.
void StartupTest::builderOfAnEarlierRunIsWaitedFor()
{
    AppFixture app;
    writeFile(app.installPath(QStringLiteral("Files/1.8")), 10);
    writeFile(app.installPath(QStringLiteral("Files/2.1")), 10);
    saveReaderSettingNamed("seekrefuge", "1");
    QLockFile earlierBuilder(builderLockPath(installationFolder()));
    QVERIFY(earlierBuilder.tryLock(0));

    frmAboutUs start;
    app.launcher.processes.first()->finish(2);
    setProgress(QStringLiteral("9000"));
    start.tick();
    start.tick();
    QVERIFY(!currentMainWindow());
    QVERIFY(app.dialogs.messages().isEmpty());
    QCOMPARE(start.findChild<QLabel *>(QStringLiteral("Label8"))->text(), QStringLiteral("49%"));

    writeFile(app.installPath(QStringLiteral("css")), 3000);
    setProgress(QStringLiteral("18360"));
    earlierBuilder.unlock();
    start.tick();
    QVERIFY(currentMainWindow() && currentMainWindow()->isVisible());
    QVERIFY(app.dialogs.messages().isEmpty());
}

int runStartupTests(int argc, char **argv)
{
    StartupTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_startup.moc"
