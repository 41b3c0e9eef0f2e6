#include "DefaultButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace velnora {

namespace {

bool takesEnterItself(const QWidget *control)
{
    if (!control)
        return false;
    if (const auto *box = qobject_cast<const QTextEdit *>(control))
        return !box->isReadOnly();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(control))
        return !box->isReadOnly();
    // An editable list's own line box has the focus.
    const auto *list = qobject_cast<const QComboBox *>(control);
    if (!list)
        list = qobject_cast<const QComboBox *>(control->parentWidget());
    return list && list->isEditable();
}

bool canPress(const QPushButton *button, const QWidget *window)
{
    return button && button->window() == window && button->isEnabled() &&
           button->isVisibleTo(window);
}

} // namespace

bool pressDefaultButton(QWidget *window, const QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) ||
        (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    QWidget *focus = window->focusWidget();
    if (takesEnterItself(focus))
        return false;
    auto *button = qobject_cast<QPushButton *>(focus);
    if (!canPress(button, window)) {
        button = nullptr;
        for (QPushButton *candidate : window->findChildren<QPushButton *>()) {
            if (candidate->isDefault() && canPress(candidate, window)) {
                button = candidate;
                break;
            }
        }
    }
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace velnora
