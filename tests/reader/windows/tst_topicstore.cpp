#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "TestClasses.h"
#include "TestFolders.h"
#include "TestRandom.h"
#include "TopicTestData.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

class TopicStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedDuringTopicChanges();
};

// A second process changes a topic without pause and is killed at random moments: each
// time, both tables hold the same topic rows, as before or after one whole change.
void TopicStoreTest::killedDuringTopicChanges()
{
    TempSettingsRoot settings;
    TempInstallation install(true);
    addTopicFixture();
    const QStringList others = otherArticleRows();
    const QString topic = QStringLiteral("Killed's topic");
    QSet<int> sizesSeen;
    QRandomGenerator random = seededRandom();
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(TOPIC_WRITER), {topic});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        QVERIFY(writer.waitForReadyRead(30000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
        QTest::qSleep(5 + random.bounded(60));
        QCOMPARE(writer.state(), QProcess::Running);
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QStringList rows = topicRows(QStringLiteral("Articles"));
        QCOMPARE(topicRows(QStringLiteral("Articles1")), rows);
        QCOMPARE(otherArticleRows(), others);
        QCOMPARE(languageScalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        sizesSeen.insert(int(rows.size()));
    }
    // The kills met the writer at different points of its work.
    QVERIFY(sizesSeen.size() > 1);
}

int runTopicStoreTests(int argc, char **argv)
{
    TopicStoreTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_topicstore.moc"
