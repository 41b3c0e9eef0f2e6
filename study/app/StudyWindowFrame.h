#pragma once

#include <QString>

class QFont;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velnora {

// Placing and leaving the study tools' windows.

// Shows a window modeless in front of its owner; the first time, centred on the owner. Later
// it stays where the reader put it.
void showCentredOnOwner(QWidget *window, QWidget *owner);

// Controls named as the windows' tests and theme find them. A button never takes Enter for
// itself: each window says which command Enter runs.
QPushButton *namedButton(QWidget *parent, const char *name, const QString &caption);
QLineEdit *namedLineEdit(QWidget *parent, const char *name);

// The font of the Arabic boxes and keys.
QFont arabicFont(double points, bool bold = false);

} // namespace velnora
