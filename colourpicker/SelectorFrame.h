#pragma once

#include <QWidget>

namespace velnora {

// The frame around the palette cell of the current colour. Clicks pass through it to
// the cell beneath.
class SelectorFrame : public QWidget
{
    Q_OBJECT

public:
    explicit SelectorFrame(QWidget *parent);

    // Puts the frame on the palette cell with the given geometry.
    void frameCell(const QRect &cell);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velnora
