#include "KilledWorker.h"

#include "TestRandom.h"

#include <QProcess>
#include <QTest>

namespace velnora::test {

QString killAtRandomAfterReady(const QString &program, const QStringList &arguments)
{
    QProcess worker;
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(program, arguments);
    if (!worker.waitForStarted())
        return worker.errorString();
    if (!worker.waitForReadyRead(30000))
        return QStringLiteral("the second process never got ready");
    const QByteArray word = worker.readLine().trimmed();
    if (word != "ready")
        return QStringLiteral("the second process said \"%1\"").arg(QString::fromUtf8(word));
    // One seed a test program, printed once, so that a failing run can be repeated.
    static QRandomGenerator random = seededRandom();
    QTest::qWait(random.bounded(5, 80));
    worker.kill();
    if (!worker.waitForFinished(10000) || worker.exitStatus() != QProcess::CrashExit)
        return QStringLiteral("the second process ended before it was killed");
    return {};
}

} // namespace velnora::test
