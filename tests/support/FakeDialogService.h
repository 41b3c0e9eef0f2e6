#pragma once

#include "DialogService.h"
#include "ServiceSlot.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace velnora::test {

// A dialog service for tests: records every request and answers from scripts. It puts
// itself in place while it lives and restores the previous service afterwards.
class FakeDialogService : public DialogService
{
public:
    enum class Kind
    {
        Message,
        InputBox,
        OpenFile,
        SaveFile,
        Print,
        ColorPicker
    };

    struct Call
    {
        Kind kind = Kind::Message;
        QString text; // message text or input prompt
        QString title;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        QString defaultText; // input box
        QString filter;      // file dialogs
        QString initialPath; // file dialogs
        bool selectionPreset = false;
        qint32 defaultColor = 0;    // colour pickers
        Answer answer = Answer::Ok; // what a message box answered
        QPointer<QWidget> parent;   // the widget a message box was asked for
    };

    FakeDialogService();
    ~FakeDialogService() override;

    // Scripts, used first in, first out.
    QList<Answer> answers;                // message boxes
    QList<std::optional<QString>> inputs; // input boxes; nullopt = cancelled
    QList<QString> fileNames;             // open and save dialogs; "" = cancelled
    QList<PrintChoice> printChoices;      // print dialogs
    // When set, an accepted print dialog directs the printer into this PDF file.
    QString printToPdf;
    // Colour pickers: a colour, -1 for cancelled, nullopt for a picker that could not
    // be called. An empty script cancels.
    QList<std::optional<qint32>> colors;
    // The answer of a box when its script is empty; unset: the box's first button
    // (OK or Yes).
    std::optional<Answer> defaultAnswer;
    // Input boxes with an empty script: nullopt cancels, else the text typed.
    std::optional<QString> defaultInput;

    QList<Call> calls;

    // Only the message boxes, in order.
    QList<Call> messages() const;
    QStringList messageTexts() const;
    // The last call, which must exist.
    const Call &last() const { return calls.last(); }
    void clear() { calls.clear(); }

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

private:
    QString fileDialog(Kind kind, const QString &title, const QString &filter,
                       const QString &initialPath);

    ScopedService<DialogService> m_inPlace{this};
};

} // namespace velnora::test
