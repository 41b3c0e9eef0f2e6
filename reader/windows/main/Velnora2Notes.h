#pragma once

#include <QObject>

namespace velnora {

class Velnora2;

// The footnotes and notes commands of a main window: "Footnotes (F9)" (`Command11`),
// "&Footnotes for Verse selected by the Cursor" (`mnuFVC`) and "My Notes (F11)"
// (`cmdYourNote`). They open the notes dialog through the study hooks.
class Velnora2Notes : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Notes(Velnora2 *window);

    // "Footnotes (F9)": the footnote of the cursor's verse.
    void showFootnotes();
    // "&Footnotes for Verse selected by the Cursor": the footnote of the verse that the
    // pane's selection names; the current main window stays as it is.
    void footnotesForSelectedVerse();
    // "My Notes (F11)": the reader's note on the cursor's verse.
    void showYourNote();

private:
    Velnora2 *m_window;
};

// Colours a main window's "My Notes (F11)" button: yellow when the verse shown has a note,
// white when it has none.
void setNotesButtonColour(Velnora2 *window, bool hasNote);

} // namespace velnora
