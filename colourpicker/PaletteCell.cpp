#include "PaletteCell.h"

#include "ColorValueColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace velnora {

PaletteCell::PaletteCell(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("pc"));
}

void PaletteCell::setColor(qint32 color)
{
    m_color = color;
    update();
}

void PaletteCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), toQColor(m_color));
}

void PaletteCell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed(m_index);
}

} // namespace velnora
