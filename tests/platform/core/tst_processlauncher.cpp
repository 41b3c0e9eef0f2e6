#include "FakeProcessLauncher.h"
#include "ProcessLauncher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace velnora;

class ProcessLauncherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesWhatIsNoProgramPath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("bare name: no PATH lookup") << "true";
        QTest::newRow("relative") << "./process";
        QTest::newRow("missing") << "/nonexistent/process";
        QTest::newRow("folder") << "/tmp";
        QTest::newRow("command line") << "/bin/true; touch /tmp/x";
    }
    void refusesWhatIsNoProgramPath()
    {
        QFETCH(QString, program);
        SystemProcessLauncher launcher;
        QString error;
        QVERIFY(!launcher.start(program, {}, &error));
        QVERIFY(!error.isEmpty());
    }

    // Arguments reach the program as they are: no shell splits or expands them.
    void argumentsPassUntouched()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("a b;$(echo c)*"));
        SystemProcessLauncher launcher;
        QString error;
        const auto process = launcher.start(QStringLiteral("/usr/bin/touch"), {name}, &error);
        QVERIFY2(process, qPrintable(error));
        QVERIFY(process->pid() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(name), 10000);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void noticesTheEndOfAProgram()
    {
        SystemProcessLauncher launcher;
        const auto process = launcher.start(QStringLiteral("/bin/sleep"), {QStringLiteral("0.5")});
        QVERIFY(process);
        QVERIFY(process->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!process->isRunning(), 10000);
    }

    void fakeTakesThePlaceOfTheLauncher()
    {
        {
            test::FakeProcessLauncher fake;
            const auto process = processLauncher().start(QStringLiteral("/opt/velnora/process"));
            QVERIFY(process);
            QCOMPARE(fake.calls.size(), 1);
            QCOMPARE(fake.calls.first().program, QStringLiteral("/opt/velnora/process"));
            QVERIFY(process->isRunning());
            fake.processes.first()->finish(3);
            QVERIFY(!process->isRunning());
            QCOMPARE(process->exitCode(), std::optional<int>(3));
        }
        QVERIFY(dynamic_cast<SystemProcessLauncher *>(&processLauncher()));
    }
};

QTEST_GUILESS_MAIN(ProcessLauncherTest)
#include "tst_processlauncher.moc"
