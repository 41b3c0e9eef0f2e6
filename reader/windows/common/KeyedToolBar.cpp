#include "KeyedToolBar.h"

#include <QAction>
#include <QToolBar>

namespace velnora {

QToolBar *makeKeyedToolBar(QWidget *window)
{
    auto *bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("tbToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setMovable(false);
    return bar;
}

QAction *addToolButton(QToolBar *bar, const ToolButton &button)
{
    QAction *action = bar->addAction(bar->style()->standardIcon(button.icon),
                                     QString::fromLatin1(button.caption));
    action->setObjectName(QString::fromLatin1(button.key));
    if (button.toolTip)
        action->setToolTip(QString::fromLatin1(button.toolTip));
    return action;
}

QAction *keyedToolButton(const QToolBar *bar, const QString &key)
{
    return bar->findChild<QAction *>(key, Qt::FindDirectChildrenOnly);
}

} // namespace velnora
