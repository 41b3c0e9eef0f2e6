#pragma once

#include <QFrame>
#include <QList>

namespace velnora {

// The brightness strip: one hue and saturation from full brightness at the top to black
// at the bottom, two pixel rows per brightness step. Its colours are kept per row, so a
// pick reads the colour of the row under the pointer without reading the screen.
class BrightnessStrip : public QFrame
{
    Q_OBJECT

public:
    explicit BrightnessStrip(QWidget *parent);

    // Redraws the strip for the hue and saturation of the colour.
    void paintFor(qint32 color);
    // The colour drawn in inner pixel row y (0 is the top row).
    qint32 colorAt(int y) const;

Q_SIGNALS:
    void picked(qint32 color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<qint32> m_rows;
};

} // namespace velnora
