#pragma once

#include <QObject>

namespace velnora {

class Velnora2;

// The copy commands of a main window's reading pane: "&Select All Text", "Copy &Selected
// Text", "Copy &Entire Text" (also F10) and "&Custom Copy". None of them changes the current
// main window.
class Velnora2Copy : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Copy(Velnora2 *window);

    void selectAllText();
    void copySelectedText();
    void copyEntireText();
    void customCopy();

private:
    Velnora2 *m_window;
};

} // namespace velnora
