#pragma once

#include <QObject>

namespace velnora {

class Velnora2;

// "Article Editor (F7)" (`Command7`) of a main window: the article editor, through its
// hooks. The current main window stays as it is; the editor comes to this window's
// place when the window is in its normal state.
class Velnora2Article : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Article(Velnora2 *window);

    void showArticleEditor();

private:
    Velnora2 *m_window;
};

} // namespace velnora
