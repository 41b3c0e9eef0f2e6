#include "ToolReading.h"

#include <QProcess>
#include <QStandardPaths>

namespace velnora::test {

ToolReading readWithTool(const QString &name, const QString &package, const QStringList &arguments)
{
    ToolReading reading;
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) {
        reading.missing =
            QStringLiteral("%1 is not installed (Debian package %2)").arg(name, package);
        return reading;
    }
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000)) {
        reading.failure = QStringLiteral("%1 did not finish: %2").arg(name, process.errorString());
        process.kill();
        process.waitForFinished();
        return reading;
    }
    reading.text = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        reading.failure = QStringLiteral("%1 failed (%2): %3")
                              .arg(name, QString::number(process.exitCode()),
                                   QString::fromLocal8Bit(process.readAllStandardError()));
    else if (reading.text.trimmed().isEmpty())
        reading.failure = QStringLiteral("%1 found no text in %2").arg(name, arguments.join(u' '));
    return reading;
}

ToolReading pdfText(const QString &pdf)
{
    return readWithTool(QStringLiteral("pdftotext"), QStringLiteral("poppler-utils"),
                        {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

ToolReading unrtfHtml(const QString &rtfFile)
{
    return readWithTool(QStringLiteral("unrtf"), QStringLiteral("unrtf"),
                        {QStringLiteral("--html"), rtfFile});
}

} // namespace velnora::test
