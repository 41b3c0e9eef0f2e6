#include "VbTimer.h"

#include <QSignalSpy>
#include <QTest>

using namespace velnora;

class VbTimerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticksWhileEnabled()
    {
        VbTimer timer(20, true);
        QSignalSpy ticks(&timer, &VbTimer::timeout);
        QVERIFY(ticks.wait(2000));
        timer.setEnabled(false);
        const qsizetype count = ticks.size();
        QTest::qWait(60);
        QCOMPARE(ticks.size(), count);
    }

    void intervalZeroNeverTicks()
    {
        VbTimer timer(0, true);
        QSignalSpy ticks(&timer, &VbTimer::timeout);
        QVERIFY(timer.isEnabled());
        QVERIFY(!timer.isTicking());
        QTest::qWait(50);
        QCOMPARE(ticks.size(), 0);
        // An interval set later makes it tick: it was enabled all along.
        timer.setInterval(10);
        QVERIFY(ticks.wait(2000));
        timer.setInterval(0);
        QVERIFY(timer.isEnabled());
        QVERIFY(!timer.isTicking());
        timer.setInterval(-5);
        QCOMPARE(timer.interval(), 0);
    }

    void disablingAndEnablingRestarts()
    {
        VbTimer timer(1000, true);
        QTest::qWait(300);
        QVERIFY(timer.remainingTime() < 800);
        timer.setEnabled(true); // already enabled: the countdown goes on
        QVERIFY(timer.remainingTime() < 800);
        timer.setEnabled(false);
        QCOMPARE(timer.remainingTime(), -1);
        timer.setEnabled(true);
        QVERIFY(timer.remainingTime() > 900);
    }

    void settingTheIntervalRestarts()
    {
        VbTimer timer(1000, true);
        QTest::qWait(300);
        QVERIFY(timer.remainingTime() < 800);
        timer.setInterval(1000);
        QVERIFY(timer.remainingTime() > 900);

        VbTimer disabled(1000, false);
        disabled.setInterval(500);
        QVERIFY(!disabled.isTicking());
    }
};

QTEST_GUILESS_MAIN(VbTimerTest)
#include "tst_vbtimer.moc"
