#pragma once

#include "ColorValue.h"

#include <QString>

namespace velnora {

// The display values every window works with: the language database in use, the two
// theme colours and the highlight colour, as the display settings window last loaded or
// applied them. What the user changes in that window and has not applied yet is not
// among them. Before the window has loaded they are the stored values.
struct DisplayValues
{
    QString language;   // the database file name less ".ttb", also the page folder's name
    QString background; // decimal ColorValue text; "" or "-1" means not set
    QString buttons;    // the same for command buttons
    ColorValue highlightColor = 0;
};

DisplayValues displayValues();

// The display settings window puts its values in place when it loads and when it
// applies them, and takes them back when it goes.
void publishDisplayValues(const DisplayValues &values);
void withdrawDisplayValues();

} // namespace velnora
