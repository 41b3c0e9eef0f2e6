#include "DialogService.h"

#include "QtDialogService.h"
#include "ServiceSlot.h"

namespace velnora {

namespace {

QString titleOrDefault(const QString &title)
{
    return title.isEmpty() ? DialogService::defaultTitle() : title;
}

} // namespace

DialogService::~DialogService()
{
    ServiceSlot<DialogService>::release(this);
}

Answer DialogService::message(const QString &text, const QString &title, MessageIcon icon,
                              MessageButtons buttons, QWidget *parent)
{
    return showMessage(text, titleOrDefault(title), icon, buttons, parent);
}

void DialogService::information(const QString &text, const QString &title, QWidget *parent)
{
    message(text, title, MessageIcon::Information, MessageButtons::Ok, parent);
}

void DialogService::exclamation(const QString &text, const QString &title, QWidget *parent)
{
    message(text, title, MessageIcon::Exclamation, MessageButtons::Ok, parent);
}

void DialogService::critical(const QString &text, const QString &title, QWidget *parent)
{
    message(text, title, MessageIcon::Critical, MessageButtons::Ok, parent);
}

Answer DialogService::question(const QString &text, const QString &title, MessageButtons buttons,
                               QWidget *parent)
{
    return message(text, title, MessageIcon::None, buttons, parent);
}

std::optional<QString> DialogService::inputBox(const QString &prompt, const QString &title,
                                               const QString &defaultText, QWidget *parent)
{
    return showInputBox(prompt, titleOrDefault(title), defaultText, parent);
}

QString DialogService::openFileName(const QString &title, const QString &filter,
                                    const QString &initialPath, QWidget *parent)
{
    return showOpenFile(titleOrDefault(title), filter, initialPath, parent);
}

QString DialogService::saveFileName(const QString &title, const QString &filter,
                                    const QString &initialPath, QWidget *parent)
{
    return showSaveFile(titleOrDefault(title), filter, initialPath, parent);
}

PrintChoice DialogService::printDialog(QPrinter *printer, const QString &title,
                                       bool selectionPreset, QWidget *parent)
{
    return showPrintDialog(printer, titleOrDefault(title), selectionPreset, parent);
}

std::optional<qint32> DialogService::pickColor(QObject *picker, const QString &title,
                                               qint32 defaultColor, QWidget *parent)
{
    return showColorPicker(picker, title, defaultColor, parent);
}

DialogService &dialogs()
{
    if (DialogService *replacement = ServiceSlot<DialogService>::replacement())
        return *replacement;
    static QtDialogService qtDialogs;
    return qtDialogs;
}

void setDialogService(DialogService *service)
{
    ServiceSlot<DialogService>::set(service);
}

} // namespace velnora
