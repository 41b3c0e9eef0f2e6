#include "FakeDialogService.h"

#include <QDebug>
#include <QPrinter>

namespace velnora::test {

namespace {

bool offers(MessageButtons buttons, Answer answer)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == Answer::Ok;
    case MessageButtons::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case MessageButtons::YesNo:
        return answer == Answer::Yes || answer == Answer::No;
    case MessageButtons::YesNoCancel:
        return answer != Answer::Ok;
    }
    return false;
}

Answer firstButton(MessageButtons buttons)
{
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? Answer::Yes
                                                                                      : Answer::Ok;
}

} // namespace

FakeDialogService::FakeDialogService() = default;

FakeDialogService::~FakeDialogService() = default;

QList<FakeDialogService::Call> FakeDialogService::messages() const
{
    QList<Call> result;
    for (const Call &c : calls) {
        if (c.kind == Kind::Message)
            result.append(c);
    }
    return result;
}

QStringList FakeDialogService::messageTexts() const
{
    QStringList result;
    for (const Call &c : messages())
        result.append(c.text);
    return result;
}

Answer FakeDialogService::showMessage(const QString &text, const QString &title, MessageIcon icon,
                                      MessageButtons buttons, QWidget *parent)
{
    Answer answer = firstButton(buttons);
    if (!answers.isEmpty())
        answer = answers.takeFirst();
    else if (defaultAnswer && offers(buttons, *defaultAnswer))
        answer = *defaultAnswer;
    // A script that does not fit the box points at a test that expects another box.
    if (!offers(buttons, answer))
        qWarning().noquote() << "FakeDialogService: scripted answer not offered by the box" << text;
    Call call;
    call.kind = Kind::Message;
    call.text = text;
    call.title = title;
    call.icon = icon;
    call.buttons = buttons;
    call.answer = answer;
    call.parent = parent;
    calls.append(call);
    return answer;
}

std::optional<QString> FakeDialogService::showInputBox(const QString &prompt, const QString &title,
                                                       const QString &defaultText, QWidget *)
{
    Call call;
    call.kind = Kind::InputBox;
    call.text = prompt;
    call.title = title;
    call.defaultText = defaultText;
    calls.append(call);
    return inputs.isEmpty() ? defaultInput : inputs.takeFirst();
}

QString FakeDialogService::showOpenFile(const QString &title, const QString &filter,
                                        const QString &initialPath, QWidget *)
{
    return fileDialog(Kind::OpenFile, title, filter, initialPath);
}

QString FakeDialogService::showSaveFile(const QString &title, const QString &filter,
                                        const QString &initialPath, QWidget *)
{
    return fileDialog(Kind::SaveFile, title, filter, initialPath);
}

QString FakeDialogService::fileDialog(Kind kind, const QString &title, const QString &filter,
                                      const QString &initialPath)
{
    Call call;
    call.kind = kind;
    call.title = title;
    call.filter = filter;
    call.initialPath = initialPath;
    calls.append(call);
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

PrintChoice FakeDialogService::showPrintDialog(QPrinter *printer, const QString &title,
                                               bool selectionPreset, QWidget *)
{
    Call call;
    call.kind = Kind::Print;
    call.title = title;
    call.selectionPreset = selectionPreset;
    calls.append(call);
    const PrintChoice choice = printChoices.isEmpty() ? PrintChoice{} : printChoices.takeFirst();
    if (choice.accepted && !printToPdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printToPdf);
    }
    return choice;
}

std::optional<qint32> FakeDialogService::showColorPicker(QObject *, const QString &title,
                                                         qint32 defaultColor, QWidget *)
{
    Call call;
    call.kind = Kind::ColorPicker;
    call.title = title;
    call.defaultColor = defaultColor;
    calls.append(call);
    return colors.isEmpty() ? std::optional<qint32>(-1) : colors.takeFirst();
}

} // namespace velnora::test
