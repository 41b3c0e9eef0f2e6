#pragma once

#include "DialogService.h"

namespace velnora {

// The dialog service on Qt's own message boxes, input dialog, file and print dialogs.
class QtDialogService : public DialogService
{
protected:
    Answer showMessage(const QString &text, const QString &title, MessageIcon icon,
                       MessageButtons buttons, QWidget *parent) override;
    std::optional<QString> showInputBox(const QString &prompt, const QString &title,
                                        const QString &defaultText, QWidget *parent) override;
    QString showOpenFile(const QString &title, const QString &filter, const QString &initialPath,
                         QWidget *parent) override;
    QString showSaveFile(const QString &title, const QString &filter, const QString &initialPath,
                         QWidget *parent) override;
    PrintChoice showPrintDialog(QPrinter *printer, const QString &title, bool selectionPreset,
                                QWidget *parent) override;
    std::optional<qint32> showColorPicker(QObject *picker, const QString &title,
                                          qint32 defaultColor, QWidget *parent) override;
};

} // namespace velnora
