#include "SelectorFrame.h"

#include <QPainter>

namespace velnora {

namespace {
constexpr int frameWidth = 3;
}

SelectorFrame::SelectorFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("selector"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectorFrame::frameCell(const QRect &cell)
{
    setGeometry(cell.adjusted(-1, -1, 1, 1));
}

void SelectorFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A dark edge around the white frame, so that it shows on the white cells as well.
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect r = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(r.x(), r.y(), r.width(), frameWidth, Qt::white);
    painter.fillRect(r.x(), r.bottom() - frameWidth + 1, r.width(), frameWidth, Qt::white);
    painter.fillRect(r.x(), r.y(), frameWidth, r.height(), Qt::white);
    painter.fillRect(r.right() - frameWidth + 1, r.y(), frameWidth, r.height(), Qt::white);
}

} // namespace velnora
