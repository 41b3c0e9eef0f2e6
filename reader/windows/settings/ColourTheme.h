#pragma once

class QWidget;

namespace velnora {

// The colour theme: a background colour for windows, frames, check boxes, option
// buttons and the few lists and panes that ask for it, and a button colour for command
// buttons, both as the display settings applied them (displayValues()).
//
// Every window takes the theme when it loads by calling backprocess(this) once, after
// its controls exist. Which control takes which colour follows from its kind; a control
// that is coloured otherwise says so with setThemeRole().

enum class ThemeRole
{
    ByKind,     // command buttons: button colour; frames, check boxes, option buttons:
                // background
    Background, // a list or text pane that takes the background colour
    Button,     // a check box or option button drawn as a button
    None,       // keeps its own colour
};
void setThemeRole(QWidget *control, ThemeRole role);

// A window's own theme routine: each colour that is set is given to the window and its
// controls; a colour that is not set, or not a colour, leaves its controls as they are.
void backprocess(QWidget *window);

// The display settings' routine for every window at once: the background to each window
// of the theme's table in its order (created hidden when missing), then the button colour
// to those with buttons. A half runs only while its colour is set; a colour text that is
// no colour ends the routine there. `displaySettings` is the display settings window.
void bodyprocess(QWidget *displaySettings);

// The notes window's routine when it loads: its background and its buttons; a colour
// that is no colour ends it.
void NotesProcess(QWidget *notesWindow);

} // namespace velnora
