#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velnora {

class BrightnessStrip;
class PaletteCell;
class SelectorFrame;

// The modal colour picker: a palette of 198 cells, a brightness strip, the swatch of the
// current colour and its hue/saturation/brightness, red/green/blue and hexadecimal boxes.
// The dialog is built and loaded by its constructor; Color() is its result: the current
// colour after OK, -1 otherwise.
class frmMain : public QDialog
{
    Q_OBJECT

public:
    frmMain(const QString &title, qint32 defaultColor, QWidget *parent = nullptr);

    qint32 Color() const { return m_color; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void placeOnScreen();
    void BuildPaletteGrid();
    void PaintPalette(qint32 brightness, qint32 defaultColor);
    void PaintBrightnessStrip(qint32 color);
    void SelectPaletteCell(int index);
    void pickFromStrip(qint32 color);
    void setCurrentColor(qint32 color);
    void FillAllBoxes(qint32 color);
    void FillRGBBoxes(qint32 color);
    void FillHSBBoxes(qint32 color);
    void FillHSBAndRGBBoxes(qint32 color);
    void writeBoxes(qint32 color, bool hsb, bool rgb, bool hex);
    void numberBoxKeyReleased(QLineEdit *box);
    void ColorFromHSBBoxes();
    void ColorFromRGBBoxes();
    void ColorFromHexBox();
    void MarkMatchingCell(qint32 color);

    qint32 m_color = -1;
    qint32 m_current = 0;
    QList<PaletteCell *> m_cells;
    SelectorFrame *m_selector = nullptr;
    BrightnessStrip *m_strip = nullptr;
    QLabel *m_swatch = nullptr;
    QLineEdit *m_hue = nullptr;
    QLineEdit *m_sat = nullptr;
    QLineEdit *m_bri = nullptr;
    QLineEdit *m_red = nullptr;
    QLineEdit *m_green = nullptr;
    QLineEdit *m_blue = nullptr;
    QLineEdit *m_hex = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace velnora
