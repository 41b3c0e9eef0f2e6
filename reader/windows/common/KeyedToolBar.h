#pragma once

#include <QStyle>

class QAction;
class QToolBar;
class QWidget;

namespace velnora {

// A window's toolbar `tbToolBar` whose buttons are told apart by key, as the browser and
// the viewer have one: each button's action carries its key as object name.
struct ToolButton
{
    const char *caption;
    const char *key;
    const char *toolTip; // nullptr: none
    QStyle::StandardPixmap icon;
};

QToolBar *makeKeyedToolBar(QWidget *window);
QAction *addToolButton(QToolBar *bar, const ToolButton &button);
// The button of a key, nullptr when the bar has none (keys compare with letter case).
QAction *keyedToolButton(const QToolBar *bar, const QString &key);

} // namespace velnora
