#pragma once

#include <functional>
#include <initializer_list>

class QMenu;

namespace velnora {

// One entry of a menu built from a table: its object name, its caption and its command.
// An entry without a name is a separator.
struct MenuEntry
{
    const char *name = nullptr;
    const char *caption = nullptr;
    std::function<void()> action;
};

// Appends the entries to the menu, each action named and connected to its command.
void addMenuEntries(QMenu *menu, std::initializer_list<MenuEntry> entries);

} // namespace velnora
