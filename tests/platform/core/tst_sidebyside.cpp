#include "SideBySide.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <stdexcept>
#include <vector>

using namespace velnora;

class SideBySideTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsEveryItemOnceBesideTheCaller();
    void aFailureReachesTheCallerOnceAllHaveEnded_data();
    void aFailureReachesTheCallerOnceAllHaveEnded();
};

void SideBySideTest::runsEveryItemOnceBesideTheCaller()
{
    constexpr int count = 6;
    std::vector<int> runs(count, 0);
    std::vector<Qt::HANDLE> threads(count, nullptr);
    runSideBySide(count, [&](int i) {
        ++runs[std::size_t(i)];
        threads[std::size_t(i)] = QThread::currentThreadId();
    });
    QCOMPARE(runs, std::vector<int>(count, 1));
    // The first runs on the calling thread, the others on the pool's threads.
    QCOMPARE(threads.front(), QThread::currentThreadId());
    for (int i = 1; i < count; ++i)
        QVERIFY(threads[std::size_t(i)] != QThread::currentThreadId());
    runSideBySide(0, [&](int) { QFAIL("nothing to run"); });
}

void SideBySideTest::aFailureReachesTheCallerOnceAllHaveEnded_data()
{
    QTest::addColumn<int>("failing");
    QTest::newRow("the item of the calling thread") << 0;
    QTest::newRow("an item of another thread") << 3;
}

void SideBySideTest::aFailureReachesTheCallerOnceAllHaveEnded()
{
    QFETCH(int, failing);
    std::atomic<int> ended{0};
    bool thrown = false;
    try {
        runSideBySide(5, [&](int i) {
            if (i == failing)
                throw std::runtime_error("out of room");
            QThread::msleep(30);
            ++ended;
        });
    } catch (const std::runtime_error &failure) {
        thrown = QByteArray(failure.what()) == "out of room";
        // Nothing of the call runs on after it has given up.
        QCOMPARE(ended.load(), 4);
    }
    QVERIFY(thrown);
}

QTEST_GUILESS_MAIN(SideBySideTest)
#include "tst_sidebyside.moc"
