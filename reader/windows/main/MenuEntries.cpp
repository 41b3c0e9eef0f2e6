#include "MenuEntries.h"

#include <QAction>
#include <QMenu>

namespace velnora {

void addMenuEntries(QMenu *menu, std::initializer_list<MenuEntry> entries)
{
    for (const MenuEntry &entry : entries) {
        if (!entry.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.action)
            QObject::connect(action, &QAction::triggered, menu, entry.action);
    }
}

} // namespace velnora
