#include "BenchDialogs.h"

namespace velnora::bench {

Answer BenchDialogs::showMessage(const QString &text, const QString &, MessageIcon,
                                 MessageButtons buttons, QWidget *)
{
    messages.append(text);
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::OkCancel:
        return Answer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return Answer::No;
    }
    return Answer::Cancel;
}

std::optional<QString> BenchDialogs::showInputBox(const QString &prompt, const QString &,
                                                  const QString &, QWidget *)
{
    messages.append(prompt);
    return std::nullopt;
}

QString BenchDialogs::showOpenFile(const QString &, const QString &, const QString &, QWidget *)
{
    return {};
}

QString BenchDialogs::showSaveFile(const QString &, const QString &, const QString &, QWidget *)
{
    return {};
}

PrintChoice BenchDialogs::showPrintDialog(QPrinter *, const QString &, bool, QWidget *)
{
    return {};
}

} // namespace velnora::bench
