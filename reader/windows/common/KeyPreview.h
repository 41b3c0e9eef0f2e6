#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace velnora {

// A window that sees its key presses before its controls do: every key press aimed at
// the window or at any control in it goes to the handler first, which returns true when
// it took the key.
class KeyPreview : public QObject
{
    Q_OBJECT

public:
    KeyPreview(QWidget *window, std::function<bool(QKeyEvent *)> handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<bool(QKeyEvent *)> m_handler;
};

} // namespace velnora
