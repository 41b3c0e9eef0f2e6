#include "frmMain.h"

#include "BrightnessStrip.h"
#include "ColorConverter.h"
#include "ColorValueColor.h"
#include "PaletteCell.h"
#include "PickerText.h"
#include "SelectorFrame.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace velnora {

namespace {

constexpr int cellCount = 198;
constexpr int cellsPerRow = 18;
constexpr int cellSize = 13;
constexpr QPoint firstCell(8, 8);

const QString designCaption = QStringLiteral("Select Color");

QFont windowFont()
{
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSizeF(6.75);
    return font;
}

QFont boxFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

// A context menu or another window takes the focus only for a while; the box is left
// when the focus moves to another control of the dialog.
bool leavesBox(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

frmMain::frmMain(const QString &title, qint32 defaultColor, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(designCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(332, 185);
    setFont(windowFont());
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(dark); padding: 0px;"
                                 " background: palette(base); }"
                                 "QLineEdit:focus { border-color: palette(highlight); }"));
    createControls();

    m_selector->frameCell(m_cells[0]->geometry());
    BuildPaletteGrid();
    PaintPalette(100, defaultColor);
    if (!title.isEmpty())
        setWindowTitle(title);
    if (defaultColor >= 0)
        setCurrentColor(defaultColor);
    placeOnScreen();
}

void frmMain::createControls()
{
    const QFont textFont = boxFont();
    const auto addLabel = [&](const QString &text, int x, int y, int width, int height,
                              Qt::Alignment alignment) {
        auto *label = new QLabel(text, this);
        label->setFont(textFont);
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setGeometry(x, y, width, height);
        return label;
    };
    const auto addBox = [&](const char *name, int x, int y, int width, int maxLength) {
        auto *box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(QLatin1String(name));
        box->setFont(textFont);
        box->setMaxLength(maxLength);
        // The boxes are small for their font: a thin border and almost no inner margin keep
        // three-digit numbers and six hex digits with the caret after them whole.
        const int left = maxLength > 3 ? -2 : -1;
        box->setTextMargins(left, 0, -2, 0);
        box->setGeometry(x, y, width, 16);
        box->installEventFilter(this);
        return box;
    };

    // Created in tab order.
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(8, 152, 57, 25);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setGeometry(80, 152, 57, 25);
    // Neither button is the default: Enter in a box does not close the dialog.
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_color = m_current;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_color = -1;
        reject();
    });

    m_strip = new BrightnessStrip(this);
    m_strip->setGeometry(240, 8, 25, 133);
    connect(m_strip, &BrightnessStrip::picked, this, &frmMain::pickFromStrip);

    m_hue = addBox("txtHue", 288, 8, 25, 3);
    m_sat = addBox("txtSat", 288, 28, 25, 3);
    m_bri = addBox("txtBri", 288, 48, 25, 3);
    m_red = addBox("txtRed", 288, 86, 25, 3);
    m_green = addBox("txtGreen", 288, 106, 25, 3);
    m_blue = addBox("txtBlue", 288, 126, 25, 3);
    m_hex = addBox("txtHex", 272, 152, 41, 6);

    QWidget *previous = m_ok;
    for (QWidget *next : std::initializer_list<QWidget *>{m_cancel, m_strip, m_hue, m_sat, m_bri,
                                                          m_red, m_green, m_blue, m_hex}) {
        setTabOrder(previous, next);
        previous = next;
    }

    const struct
    {
        const char *left;
        const char *right;
        int y;
    } boxLabels[] = {{"H:", "\u00B0", 8}, {"S:", "%", 28}, {"B:", "%", 48},
                     {"R:", "", 86},      {"G:", "", 106}, {"B:", "", 126}};
    for (const auto &row : boxLabels) {
        addLabel(QString::fromUtf8(row.left), 272, row.y, 14, 16, Qt::AlignRight);
        if (*row.right)
            addLabel(QString::fromUtf8(row.right), 315, row.y, 14, 16, Qt::AlignLeft);
    }
    addLabel(QStringLiteral("#"), 260, 152, 10, 16, Qt::AlignRight);
    addLabel(QStringLiteral("Color :"), 152, 157, 46, 16, Qt::AlignLeft);

    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("lblCurrColor"));
    m_swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_swatch->setLineWidth(1);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setGeometry(200, 152, 25, 25);

    auto *cell = new PaletteCell(0, this);
    cell->setGeometry(QRect(firstCell, QSize(cellSize, cellSize)));
    connect(cell, &PaletteCell::pressed, this, &frmMain::SelectPaletteCell);
    m_cells.append(cell);

    m_selector = new SelectorFrame(this);
    m_selector->hide();
}

void frmMain::placeOnScreen()
{
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void frmMain::BuildPaletteGrid()
{
    // Cells of one row overlap their neighbours by one pixel, and so do the rows.
    const PaletteCell *first = m_cells[0];
    const int step = cellSize - 1;
    for (int i = 1; i < cellCount; ++i) {
        auto *cell = new PaletteCell(i, this);
        cell->setGeometry(first->x() + (i % cellsPerRow) * step,
                          first->y() + (i / cellsPerRow) * step, cellSize, cellSize);
        connect(cell, &PaletteCell::pressed, this, &frmMain::SelectPaletteCell);
        cell->show();
        m_cells.append(cell);
    }
    m_selector->raise();
}

void frmMain::PaintPalette(qint32 brightness, qint32 defaultColor)
{
    int match = -1;
    for (PaletteCell *cell : std::as_const(m_cells)) {
        const int i = cell->index();
        const qint32 color = ColorConverter::HSBToRGB(
            ColorConverter::HSBToLong(20 * (i % cellsPerRow), 10 * (i / cellsPerRow), brightness));
        cell->setColor(color);
        if (color == defaultColor)
            match = i;
    }
    if (match >= 0) {
        SelectPaletteCell(match);
    } else {
        FillAllBoxes(defaultColor);
        PaintBrightnessStrip(defaultColor);
    }
}

void frmMain::PaintBrightnessStrip(qint32 color)
{
    m_strip->paintFor(color);
}

void frmMain::SelectPaletteCell(int index)
{
    const qint32 color = m_cells[index]->color();
    m_selector->frameCell(m_cells[index]->geometry());
    m_selector->show();
    setCurrentColor(color);
    PaintBrightnessStrip(color);
    FillAllBoxes(color);
}

void frmMain::pickFromStrip(qint32 color)
{
    setCurrentColor(color);
    FillAllBoxes(color);
    MarkMatchingCell(color);
}

void frmMain::setCurrentColor(qint32 color)
{
    m_current = color;
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    m_swatch->setPalette(palette);
}

void frmMain::FillAllBoxes(qint32 color)
{
    writeBoxes(color, true, true, true);
}

void frmMain::FillRGBBoxes(qint32 color)
{
    writeBoxes(color, false, true, true);
}

void frmMain::FillHSBBoxes(qint32 color)
{
    writeBoxes(color, true, false, true);
}

void frmMain::FillHSBAndRGBBoxes(qint32 color)
{
    writeBoxes(color, true, true, false);
}

void frmMain::writeBoxes(qint32 color, bool hsb, bool rgb, bool hex)
{
    if (hsb) {
        const qint32 packed = ColorConverter::RGBToHSB(color);
        m_hue->setText(QString::number(ColorConverter::hue(packed)));
        m_sat->setText(QString::number(ColorConverter::Saturation(packed)));
        m_bri->setText(QString::number(ColorConverter::brightness(packed)));
    }
    if (rgb) {
        m_red->setText(QString::number(ColorConverter::Red(color)));
        m_green->setText(QString::number(ColorConverter::Green(color)));
        m_blue->setText(QString::number(ColorConverter::Blue(color)));
    }
    if (hex)
        m_hex->setText(ColorToHex(color));
}

void frmMain::numberBoxKeyReleased(QLineEdit *box)
{
    const bool isHsb = box == m_hue || box == m_sat || box == m_bri;
    const qint32 maximum = box == m_hue ? 360 : (isHsb ? 100 : 255);
    const QString limited = LimitBoxValue(box->text(), maximum, 0);
    // A corrected text is selected, so the next key types over it: deleting the text and
    // typing 255 gives 255, not the 0 that stood in for the empty box followed by 25.
    if (limited != box->text()) {
        box->setText(limited);
        box->selectAll();
    }
    if (isHsb)
        ColorFromHSBBoxes();
    else
        ColorFromRGBBoxes();
}

void frmMain::ColorFromHSBBoxes()
{
    // A hue of 360 is packed as 359 and keeps its text.
    const qint32 color = ColorConverter::HSBToRGB(ColorConverter::HSBToLong(
        boxValue(m_hue->text()), boxValue(m_sat->text()), boxValue(m_bri->text())));
    setCurrentColor(color);
    PaintBrightnessStrip(color);
    FillRGBBoxes(color);
    MarkMatchingCell(color);
}

void frmMain::ColorFromRGBBoxes()
{
    const qint32 color = ColorConverter::RGBToLong(
        boxValue(m_red->text()), boxValue(m_green->text()), boxValue(m_blue->text()));
    setCurrentColor(color);
    PaintBrightnessStrip(color);
    FillHSBBoxes(color);
    MarkMatchingCell(color);
}

void frmMain::ColorFromHexBox()
{
    const qint32 color = HexToColor(m_hex->text());
    setCurrentColor(color);
    PaintBrightnessStrip(color);
    FillHSBAndRGBBoxes(color);
    MarkMatchingCell(color);
}

void frmMain::MarkMatchingCell(qint32 color)
{
    m_selector->hide();
    for (const PaletteCell *cell : std::as_const(m_cells)) {
        if (cell->color() == color) {
            m_selector->frameCell(cell->geometry());
            m_selector->show();
            return;
        }
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        box->selectAll();
        break;
    case QEvent::FocusOut:
        if (box == m_hex && leavesBox(static_cast<QFocusEvent *>(event)->reason()))
            m_hex->setText(PadToSix(m_hex->text()));
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->isAutoRepeat())
            break;
        if (box == m_hex)
            ColorFromHexBox();
        else
            numberBoxKeyReleased(box);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, and nothing else.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace velnora
