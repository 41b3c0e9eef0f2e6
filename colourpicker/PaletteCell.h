#pragma once

#include <QWidget>

namespace velnora {

// One cell of the picker's palette: a square of one colour inside a one-pixel border.
// Neighbouring cells overlap by one pixel, so they share their border line.
class PaletteCell : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(int color READ color)

public:
    PaletteCell(int index, QWidget *parent);

    int index() const { return m_index; }
    qint32 color() const { return m_color; }
    void setColor(qint32 color);

Q_SIGNALS:
    void pressed(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_index;
    qint32 m_color = 0;
};

} // namespace velnora
