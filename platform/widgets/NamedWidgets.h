#pragma once

#include <QAnyStringView>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velnora {

// Controls carry the names the windows' tests, theme and layouts find them by.
template <class Widget> Widget *named(Widget *widget, QAnyStringView name)
{
    widget->setObjectName(name.toString());
    return widget;
}

// A button that never takes Enter for itself: each window says which command Enter runs.
QPushButton *namedButton(QWidget *parent, QAnyStringView name, const QString &caption);
QLineEdit *namedLineEdit(QWidget *parent, QAnyStringView name);
QLabel *namedLabel(QWidget *parent, QAnyStringView name, const QString &text);
QCheckBox *namedCheckBox(QWidget *parent, QAnyStringView name, const QString &caption);

// Puts a control at its design place, given in twips, at its window's resolution.
void placeInTwips(QWidget *widget, int left, int top, int width, int height);
// Gives a control or window a fixed size, given in twips, at its resolution.
void fixSizeInTwips(QWidget *widget, int width, int height);

} // namespace velnora
