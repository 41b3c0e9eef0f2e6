#include "UrlOpener.h"

#include "DialogService.h"
#include "ServiceSlot.h"

#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace velnora {

UrlOpener::~UrlOpener()
{
    ServiceSlot<UrlOpener>::release(this);
}

UrlOpener &urlOpener()
{
    if (UrlOpener *replacement = ServiceSlot<UrlOpener>::replacement())
        return *replacement;
    static DesktopUrlOpener desktop;
    return desktop;
}

void setUrlOpener(UrlOpener *opener)
{
    ServiceSlot<UrlOpener>::set(opener);
}

bool openAddress(const QUrl &url, QWidget *parent)
{
    const QPointer<QWidget> asker(parent);
    auto tell = [url, asker] {
        dialogs().exclamation(QStringLiteral("The address %1 could not be opened: no web browser "
                                             "or mail program took it. You can open it yourself "
                                             "in the program of your choice.")
                                  .arg(url.toString()),
                              QString(), asker.data());
    };
    if (urlOpener().open(url, tell))
        return true;
    tell();
    return false;
}

bool DesktopUrlOpener::open(const QUrl &url, std::function<void()> refused)
{
    if (!url.isValid())
        return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, refused](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             refused();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, refused](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         refused();
                     });
    process->start();
    return true;
}

} // namespace velnora
