#pragma once

#include "DialogService.h"

#include <QStringList>

namespace velnora::bench {

// The dialog service of windows the benchmark runs in its own process: no box opens, every
// question is answered No or Cancel, and the messages are kept, so that a figure taken
// while the program complained can say so.
class BenchDialogs : public DialogService
{
public:
    QStringList messages;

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
};

} // namespace velnora::bench
