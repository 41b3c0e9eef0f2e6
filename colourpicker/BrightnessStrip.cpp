#include "BrightnessStrip.h"

#include "ColorConverter.h"
#include "ColorValueColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace velnora {

BrightnessStrip::BrightnessStrip(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picBrightness"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void BrightnessStrip::paintFor(qint32 color)
{
    const qint32 hsb = ColorConverter::RGBToHSB(color);
    const qint32 hue = ColorConverter::hue(hsb);
    const qint32 sat = ColorConverter::Saturation(hsb);
    const int height = contentsRect().height();
    m_rows.resize(height);
    // Brightness 120 - y is limited to 0..100: the top 22 rows are fully bright and from
    // row 120 on the strip is black.
    for (int y = 0; y < height; y += 2) {
        const qint32 c = ColorConverter::HSBToRGB(ColorConverter::HSBToLong(hue, sat, 120 - y));
        m_rows[y] = c;
        if (y + 1 < height)
            m_rows[y + 1] = c;
    }
    update();
}

qint32 BrightnessStrip::colorAt(int y) const
{
    return m_rows.value(y, 0);
}

void BrightnessStrip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    for (int y = 0; y < m_rows.size() && y < inner.height(); ++y)
        painter.fillRect(inner.x(), inner.y() + y, inner.width(), 1, toQColor(m_rows[y]));
}

void BrightnessStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QRect inner = contentsRect();
    const QPoint pos = event->position().toPoint();
    if (!inner.contains(pos) || m_rows.isEmpty())
        return;
    Q_EMIT picked(colorAt(pos.y() - inner.y()));
}

} // namespace velnora
