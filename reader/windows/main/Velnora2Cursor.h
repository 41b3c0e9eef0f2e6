#pragma once

#include <QObject>

namespace velnora {

class Recordset;
class Velnora2;

// Keeps a main window's frame in step with its main verse cursor: the caption, the verse
// scroll bar and its end buttons, the counters of the word GOD, the notes button and the
// "Verse in Topic" label.
class Velnora2Cursor : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Cursor(Velnora2 *window);

    // The cursor's move event.
    void moveComplete();
    // Builds the window caption for the sura of the cursor's row.
    void basicdetails();
    // The "Verse in Topic" label for the cursor's row: shown in topic mode when the verse
    // stands in a row of Articles.
    void topicLabel(const Recordset *rows);

private:
    Velnora2 *m_window;
};

} // namespace velnora
