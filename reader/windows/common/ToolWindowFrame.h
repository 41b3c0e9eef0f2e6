#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace velnora {

// The frame that the topics manager, the index window and the lists window share: a window
// kept out of the task bar, without a maximise button, white, in Arial 9.75 bold, first
// shown at a size given in twips.
void setUpToolWindow(QDialog *window, const QString &objectName, const QString &caption,
                     int widthTwips, int heightTwips);

// A command button of such a window: Arial 9.75, of a size given in twips.
QPushButton *makeCommandButton(QWidget *parent, const QString &objectName, const QString &caption,
                               int widthTwips, int heightTwips = 375);

// Shows a window modeless in front of its owner; the first time, centred on the owner.
void showCentredOn(QWidget *window, QWidget *owner);

// Hides a window and gives the current main window the focus.
void hideToMainWindow(QWidget *window);

} // namespace velnora
