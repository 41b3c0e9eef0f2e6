#include "QtDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace velnora {

namespace {

// The window a box speaks for, on which Qt centres it: the asking control's window while it
// is shown, else the active window, else a main window that is shown. A control of a hidden
// window (the browser window asked to hand a web address on) does not place a box at the
// corner of the screen.
QWidget *ownerOr(QWidget *parent)
{
    if (parent && parent->window()->isVisible())
        return parent->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Closing the box with Esc or its close button gives the answer that means "no".
Answer escapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::YesNo:
        return Answer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

} // namespace

Answer QtDialogService::showMessage(const QString &text, const QString &title, MessageIcon icon,
                                    MessageButtons buttons, QWidget *parent)
{
    QMessageBox box(qtIcon(icon), title, text, qtButtons(buttons), ownerOr(parent));
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return escapeAnswer(buttons);
    }
}

std::optional<QString> QtDialogService::showInputBox(const QString &prompt, const QString &title,
                                                     const QString &defaultText, QWidget *parent)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(ownerOr(parent), title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogService::showOpenFile(const QString &title, const QString &filter,
                                      const QString &initialPath, QWidget *parent)
{
    return QFileDialog::getOpenFileName(ownerOr(parent), title, initialPath, filter);
}

QString QtDialogService::showSaveFile(const QString &title, const QString &filter,
                                      const QString &initialPath, QWidget *parent)
{
    // The caller asks about overwriting, in its own words.
    return QFileDialog::getSaveFileName(ownerOr(parent), title, initialPath, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

PrintChoice QtDialogService::showPrintDialog(QPrinter *printer, const QString &title,
                                             bool selectionPreset, QWidget *parent)
{
    QPrintDialog dialog(printer, ownerOr(parent));
    dialog.setWindowTitle(title);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionPreset);
    if (selectionPreset)
        printer->setPrintRange(QPrinter::Selection);
    PrintChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    choice.selectionOnly = choice.accepted && printer->printRange() == QPrinter::Selection;
    return choice;
}

std::optional<qint32> QtDialogService::showColorPicker(QObject *picker, const QString &title,
                                                       qint32 defaultColor, QWidget *)
{
    // The picker is a control of its own library, reached by its method's name.
    qint32 color = -1;
    if (!picker || !QMetaObject::invokeMethod(picker, "ShowColor", Qt::DirectConnection,
                                              Q_RETURN_ARG(qint32, color), Q_ARG(QString, title),
                                              Q_ARG(qint32, defaultColor)))
        return std::nullopt;
    return color;
}

} // namespace velnora
