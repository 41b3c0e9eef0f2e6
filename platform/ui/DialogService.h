#pragma once

#include <QString>

#include <optional>

class QObject;
class QPrinter;
class QWidget;

namespace velnora {

enum class MessageIcon
{
    None,
    Information,
    Exclamation,
    Critical,
    Question
};
enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};
enum class Answer
{
    Ok,
    Cancel,
    Yes,
    No
};

// What the user chose in the print dialog.
struct PrintChoice
{
    bool accepted = false;
    bool selectionOnly = false; // "Selection" was the chosen range
};

// Every modal box and dialog of the program goes through this service, so that no
// window opens one itself and tests can answer them. The public calls fill in the
// system's title "Velnora" when none is given and hand the request to the
// implementation.
class DialogService
{
public:
    static QString defaultTitle() { return QStringLiteral("Velnora"); }

    virtual ~DialogService();

    Answer message(const QString &text, const QString &title = {},
                   MessageIcon icon = MessageIcon::None,
                   MessageButtons buttons = MessageButtons::Ok, QWidget *parent = nullptr);

    void information(const QString &text, const QString &title = {}, QWidget *parent = nullptr);
    void exclamation(const QString &text, const QString &title = {}, QWidget *parent = nullptr);
    void critical(const QString &text, const QString &title = {}, QWidget *parent = nullptr);
    // A question without an icon, as the program asks them.
    Answer question(const QString &text, const QString &title = {},
                    MessageButtons buttons = MessageButtons::YesNo, QWidget *parent = nullptr);

    // The typed text, or nothing when the box was cancelled.
    std::optional<QString> inputBox(const QString &prompt, const QString &title = {},
                                    const QString &defaultText = {}, QWidget *parent = nullptr);

    // A file chosen by the user, or empty text when cancelled. The filter is in Qt's form
    // ("Rich text (*.rtf);;All files (*)"); a bare pattern such as "*.rtf" also serves.
    QString openFileName(const QString &title, const QString &filter,
                         const QString &initialPath = {}, QWidget *parent = nullptr);
    QString saveFileName(const QString &title, const QString &filter,
                         const QString &initialPath = {}, QWidget *parent = nullptr);

    // Sets up the printer; selectionPreset offers and preselects the "Selection" range.
    PrintChoice printDialog(QPrinter *printer, const QString &title = {},
                            bool selectionPreset = false, QWidget *parent = nullptr);

    // Runs the colour-picker control's ShowColor(title, defaultColor), called by name: the
    // chosen colour (red in the low byte), or -1 when the picker was cancelled or closed;
    // nothing when the picker could not be called at all. An empty title keeps the
    // picker's own caption.
    std::optional<qint32> pickColor(QObject *picker, const QString &title = {},
                                    qint32 defaultColor = 0, QWidget *parent = nullptr);

protected:
    virtual Answer showMessage(const QString &text, const QString &title, MessageIcon icon,
                               MessageButtons buttons, QWidget *parent) = 0;
    virtual std::optional<QString> showInputBox(const QString &prompt, const QString &title,
                                                const QString &defaultText, QWidget *parent) = 0;
    virtual QString showOpenFile(const QString &title, const QString &filter,
                                 const QString &initialPath, QWidget *parent) = 0;
    virtual QString showSaveFile(const QString &title, const QString &filter,
                                 const QString &initialPath, QWidget *parent) = 0;
    virtual PrintChoice showPrintDialog(QPrinter *printer, const QString &title,
                                        bool selectionPreset, QWidget *parent) = 0;
    virtual std::optional<qint32> showColorPicker(QObject *picker, const QString &title,
                                                  qint32 defaultColor, QWidget *parent) = 0;
};

// The service in use: the Qt dialogs unless another was set.
DialogService &dialogs();
// Puts a service in place (tests); nullptr goes back to the Qt dialogs. The caller
// keeps ownership.
void setDialogService(DialogService *service);

} // namespace velnora
