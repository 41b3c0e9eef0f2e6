#include "ColorConverter.h"
#include "ColourpickerTests.h"
#include "TestClasses.h"
#include "ctrTintwell.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

using namespace velnora;

namespace {

qint32 rgb(qint32 red, qint32 green, qint32 blue)
{
    return red + 256 * green + 65536 * blue;
}

qint32 hsbColor(qint32 hue, qint32 sat, qint32 bri)
{
    return ColorConverter::HSBToRGB(ColorConverter::HSBToLong(hue, sat, bri));
}

qint32 toValue(const QColor &c)
{
    return rgb(c.red(), c.green(), c.blue());
}

constexpr int noCell = -1;
const char *const boxNames[] = {"txtHue",   "txtSat",  "txtBri", "txtRed",
                                "txtGreen", "txtBlue", "txtHex"};

// What a person sees of an open picker, and the keys and clicks they use on it.
class Picker
{
public:
    explicit Picker(QDialog *dialog) : dialog(dialog) {}

    QWidget *widget(const char *name) const
    {
        return dialog->findChild<QWidget *>(QLatin1String(name));
    }
    QLineEdit *box(const char *name) const
    {
        return dialog->findChild<QLineEdit *>(QLatin1String(name));
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const char *name : boxNames)
            texts << box(name)->text();
        return texts;
    }
    QList<QWidget *> cells() const
    {
        QList<QWidget *> list = dialog->findChildren<QWidget *>(QStringLiteral("pc"));
        std::sort(list.begin(), list.end(), [](QWidget *a, QWidget *b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return list;
    }
    qint32 swatch() const
    {
        QWidget *label = widget("lblCurrColor");
        return toValue(label->grab().toImage().pixelColor(label->width() / 2, label->height() / 2));
    }
    // The palette cell the selector frames, or noCell when it is hidden.
    int framedCell() const
    {
        const QWidget *selector = widget("selector");
        if (!selector->isVisible())
            return noCell;
        const QList<QWidget *> all = cells();
        for (int i = 0; i < all.size(); ++i) {
            if (all[i]->geometry().center() == selector->geometry().center())
                return i;
        }
        return -2;
    }
    // The colour of inner pixel row y of the brightness strip as drawn.
    qint32 stripRow(int y) const
    {
        QWidget *strip = widget("picBrightness");
        return toValue(strip->grab().toImage().pixelColor(strip->width() / 2, 2 + y));
    }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    void focus(const char *name) const { widget(name)->setFocus(Qt::MouseFocusReason); }
    // Keys go to the window, so each press and release reaches the control that has the
    // focus at that moment (a Tab's release lands in the box it moved to).
    void type(const QString &keys) const
    {
        for (const QChar c : keys) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Backspace);
            else
                QTest::keyClick(dialog->windowHandle(), c.toLatin1());
        }
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(dialog->windowHandle(), key, modifiers);
    }
    void click(const char *name, QPoint pos = {}, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(widget(name), button, Qt::NoModifier, pos);
    }
    void clickCell(int index, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(cells().at(index), button, Qt::NoModifier, QPoint(6, 6));
    }

    QDialog *dialog;
};

QDialog *openPicker()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmMain") && w->isVisible())
            return qobject_cast<QDialog *>(w);
    }
    return nullptr;
}

void saveScreenshot(QDialog *dialog)
{
    const QString folder = qEnvironmentVariable("TINTWELL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char('_') + QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    dialog->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Runs ShowColor on a control of a host window; drive acts on the open dialog and
// normally closes it. A dialog that a failed check left open is cancelled.
qint32 showColor(ctrTintwell &control, const std::function<void(Picker &)> &drive,
                 const QString &title = QString(), qint32 defaultColor = 0,
                 bool defaultArguments = false)
{
    QTimer::singleShot(0, [&] {
        QDialog *dialog = openPicker();
        if (!dialog) {
            QTest::qFail("the picker did not open", __FILE__, __LINE__);
            return;
        }
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            QTest::qFail("the picker is not the active window", __FILE__, __LINE__);
        saveScreenshot(dialog);
        Picker picker(dialog);
        drive(picker);
        if (QPointer<QDialog> open = openPicker())
            open->reject();
    });
    return defaultArguments ? control.ShowColor() : control.ShowColor(title, defaultColor);
}

} // namespace

class PickerDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void defaultDialog();
    void calledByName();
    void layoutAndTabOrder();
    void title_data();
    void title();
    void defaultColor_data();
    void defaultColor();
    void paletteClick();
    void whiteFramesTheFirstWhiteCellWhenTyped();
    void boxLimits_data();
    void boxLimits();
    void tabIntoBoxRecomputesItsGroup();
    void hexBox_data();
    void hexBox();
    void stripPick_data();
    void stripPick();
    void closing_data();
    void closing();
    void enterPressesOnlyAFocusedButton();
    void secondCallWhileOpenReturnsAtOnce();
    void hostClosingWhileOpen();

private:
    QPointer<QWidget> m_host;
    QPointer<ctrTintwell> m_control;
};

void PickerDialogTest::init()
{
    m_host = new QWidget;
    m_control = new ctrTintwell(m_host);
}

void PickerDialogTest::cleanup()
{
    delete m_host;
}

void PickerDialogTest::defaultDialog()
{
    const qint32 result = showColor(
        *m_control,
        [](Picker &p) {
            QCOMPARE(p.dialog->windowTitle(), QStringLiteral("Select Color"));
            QCOMPARE(p.swatch(), 0);
            QCOMPARE(p.framedCell(), noCell);
            QCOMPARE(p.boxes(), (QStringList{"0", "0", "0", "0", "0", "0", "000000"}));
            // A grey strip: white at the top, black from row 120 down.
            QCOMPARE(p.stripRow(0), 16777215);
            QCOMPARE(p.stripRow(21), 16777215);
            QCOMPARE(p.stripRow(22), rgb(250, 250, 250));
            QCOMPARE(p.stripRow(50), rgb(178, 178, 178));
            QCOMPARE(p.stripRow(119), rgb(5, 5, 5));
            QCOMPARE(p.stripRow(120), 0);
            QCOMPARE(p.stripRow(128), 0);
            QCOMPARE(p.focused(), QStringLiteral("cmdOK"));
            p.click("cmdOK");
        },
        {}, 0, true);
    QCOMPARE(result, 0);
    QVERIFY(m_control->isHidden());
}

void PickerDialogTest::calledByName()
{
    QString caption;
    qint32 result = -2;
    QTimer::singleShot(0, [&] {
        QDialog *dialog = openPicker();
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        Picker(dialog).click("cmdOK");
    });
    QVERIFY(QMetaObject::invokeMethod(m_control, "ShowColor", Q_RETURN_ARG(qint32, result),
                                      Q_ARG(QString, QStringLiteral("Buttons Color"))));
    QCOMPARE(caption, QStringLiteral("Buttons Color"));
    QCOMPARE(result, 0);
}

void PickerDialogTest::layoutAndTabOrder()
{
    showColor(*m_control, [](Picker &p) {
        QCOMPARE(p.dialog->size(), QSize(332, 185));
        QCOMPARE(p.dialog->minimumSize(), p.dialog->maximumSize());
        const QList<QWidget *> cells = p.cells();
        QCOMPARE(cells.size(), 198);
        // 11 rows of 18 cells, 13 pixels wide, sharing their border lines.
        QCOMPARE(cells[0]->geometry(), QRect(8, 8, 13, 13));
        QCOMPARE(cells[1]->geometry(), QRect(20, 8, 13, 13));
        QCOMPARE(cells[18]->geometry(), QRect(8, 20, 13, 13));
        QCOMPARE(cells[197]->geometry(), QRect(8 + 17 * 12, 8 + 10 * 12, 13, 13));
        QCOMPARE(cells[186]->property("color").toInt(), 65280);
        QCOMPARE(cells[17]->property("color").toInt(), 16777215);
        const struct
        {
            const char *name;
            QRect geometry;
        } places[] = {{"picBrightness", {240, 8, 25, 133}}, {"lblCurrColor", {200, 152, 25, 25}},
                      {"txtHue", {288, 8, 25, 16}},         {"txtBri", {288, 48, 25, 16}},
                      {"txtRed", {288, 86, 25, 16}},        {"txtBlue", {288, 126, 25, 16}},
                      {"txtHex", {272, 152, 41, 16}},       {"cmdOK", {8, 152, 57, 25}},
                      {"cmdCancel", {80, 152, 57, 25}}};
        for (const auto &place : places)
            QCOMPARE(p.widget(place.name)->geometry(), place.geometry);
        QCOMPARE(p.box("txtHue")->maxLength(), 3);
        QCOMPARE(p.box("txtHex")->maxLength(), 6);
        QCOMPARE(p.dialog->font().family(), QStringLiteral("Small Fonts"));
        QCOMPARE(p.box("txtRed")->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(p.box("txtRed")->font().pointSizeF(), 8.25);
        QCOMPARE(qobject_cast<QPushButton *>(p.widget("cmdCancel"))->text(),
                 QStringLiteral("&Cancel"));

        QStringList order{p.focused()};
        for (int i = 0; i < 10; ++i) {
            p.press(Qt::Key_Tab);
            order << p.focused();
        }
        QCOMPARE(order,
                 (QStringList{"cmdOK", "cmdCancel", "picBrightness", "txtHue", "txtSat", "txtBri",
                              "txtRed", "txtGreen", "txtBlue", "txtHex", "cmdOK"}));
    });
}

void PickerDialogTest::title_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("given") << QStringLiteral("Background Color")
                           << QStringLiteral("Background Color");
    QTest::newRow("empty") << QString() << QStringLiteral("Select Color");
}

void PickerDialogTest::title()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QString shown;
    showColor(
        *m_control, [&](Picker &p) { shown = p.dialog->windowTitle(); }, title);
    QCOMPARE(shown, caption);
}

void PickerDialogTest::defaultColor_data()
{
    QTest::addColumn<qint32>("defaultColor");
    QTest::addColumn<int>("framed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<qint32>("topOfStrip");
    QTest::addColumn<qint32>("okResult");

    // At load the last matching cell is framed: white is all of row 0.
    QTest::newRow("white") << 16777215 << 17
                           << QStringList{"0", "0", "100", "255", "255", "255", "FFFFFF"}
                           << 16777215 << 16777215;
    QTest::newRow("green") << 65280 << 186
                           << QStringList{"120", "100", "100", "0", "255", "0", "00FF00"} << 65280
                           << 65280;
    QTest::newRow("pale cell") << hsbColor(40, 30, 100) << 3 * 18 + 2
                               << QStringList{"40", "30", "100", "255", "229", "178", "FFE5B2"}
                               << hsbColor(40, 30, 100) << hsbColor(40, 30, 100);
    QTest::newRow("not in the palette")
        << 13145700 << noCell << QStringList{"210", "50", "78", "100", "150", "200", "6496C8"}
        << hsbColor(210, 50, 100) << 13145700;
    QTest::newRow("negative starts at black")
        << -1 << noCell << QStringList{"0", "0", "0", "0", "0", "0", "000000"} << 16777215 << 0;
    QTest::newRow("bits above the colour dropped")
        << (0x01000000 | 255) << 180 << QStringList{"0", "100", "100", "255", "0", "0", "FF0000"}
        << 255 << 255;
}

void PickerDialogTest::defaultColor()
{
    QFETCH(qint32, defaultColor);
    QFETCH(int, framed);
    QFETCH(QStringList, boxes);
    QFETCH(qint32, topOfStrip);
    QFETCH(qint32, okResult);

    const qint32 result = showColor(
        *m_control,
        [&](Picker &p) {
            QCOMPARE(p.framedCell(), framed);
            QCOMPARE(p.boxes(), boxes);
            QCOMPARE(p.swatch(), okResult);
            QCOMPARE(p.stripRow(0), topOfStrip);
            QCOMPARE(p.stripRow(128), 0);
            p.click("cmdOK");
        },
        QStringLiteral("Text Color"), defaultColor);
    QCOMPARE(result, okResult);
}

void PickerDialogTest::paletteClick()
{
    const qint32 cell40 = hsbColor(20 * 4, 20, 100);
    const qint32 result = showColor(
        *m_control,
        [&](Picker &p) {
            p.clickCell(40, Qt::RightButton);
            QCOMPARE(p.framedCell(), noCell);
            QCOMPARE(p.swatch(), 13145700);

            p.clickCell(40);
            QCOMPARE(p.framedCell(), 40);
            QCOMPARE(p.swatch(), cell40);
            QCOMPARE(p.box("txtHue")->text(), QStringLiteral("80"));
            QCOMPARE(p.box("txtSat")->text(), QStringLiteral("20"));
            QCOMPARE(p.box("txtHex")->text(), QStringLiteral("EEFFCC"));
            QCOMPARE(p.stripRow(0), cell40);
            // A framed cell can be clicked again through its frame.
            p.clickCell(40);
            QCOMPARE(p.framedCell(), 40);
            p.click("cmdOK");
        },
        {}, 13145700);
    QCOMPARE(result, cell40);
}

void PickerDialogTest::whiteFramesTheFirstWhiteCellWhenTyped()
{
    showColor(
        *m_control,
        [](Picker &p) {
            QCOMPARE(p.framedCell(), 17);
            p.focus("txtRed");
            p.type(QStringLiteral("200"));
            QCOMPARE(p.framedCell(), noCell);
            QCOMPARE(p.swatch(), rgb(200, 255, 255));
            p.type(QStringLiteral("\b\b\b255"));
            QCOMPARE(p.swatch(), 16777215);
            QCOMPARE(p.framedCell(), 0);
        },
        {}, 16777215);
}

void PickerDialogTest::boxLimits_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("color");

    // Each row starts from red (0, 100, 100), types into one box and looks at the box and
    // the colour it gave. "\b" is a Backspace.
    QTest::newRow("hue 400 becomes 360, the colour of 359")
        << QByteArray("txtHue") << QStringLiteral("400") << QStringLiteral("360") << rgb(255, 0, 4);
    QTest::newRow("hue 360 acts as 359")
        << QByteArray("txtHue") << QStringLiteral("360") << QStringLiteral("360") << rgb(255, 0, 4);
    QTest::newRow("hue within limits")
        << QByteArray("txtHue") << QStringLiteral("120") << QStringLiteral("120") << 65280;
    QTest::newRow("a letter becomes 0")
        << QByteArray("txtSat") << QStringLiteral("x") << QStringLiteral("0") << 16777215;
    QTest::newRow("deleted text becomes 0")
        << QByteArray("txtBri") << QStringLiteral("\b") << QStringLiteral("0") << 0;
    QTest::newRow("saturation above 100")
        << QByteArray("txtSat") << QStringLiteral("150") << QStringLiteral("100") << 255;
    QTest::newRow("a fraction stays as typed, read to even")
        << QByteArray("txtBri") << QStringLiteral("2.5") << QStringLiteral("2.5")
        << hsbColor(0, 100, 2);
    QTest::newRow("green above 255")
        << QByteArray("txtGreen") << QStringLiteral("300") << QStringLiteral("255") << 65535;
    QTest::newRow("red deleted") << QByteArray("txtRed") << QStringLiteral("\b")
                                 << QStringLiteral("0") << 0;
    QTest::newRow("a minus sign becomes the minimum")
        << QByteArray("txtBlue") << QStringLiteral("-") << QStringLiteral("0") << 255;
    QTest::newRow("blue typed") << QByteArray("txtBlue") << QStringLiteral("128")
                                << QStringLiteral("128") << rgb(255, 0, 128);
}

void PickerDialogTest::boxLimits()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(qint32, color);

    showColor(
        *m_control,
        [&](Picker &p) {
            p.focus(box.constData());
            QCOMPARE(p.box(box.constData())->selectedText(), p.box(box.constData())->text());
            p.type(keys);
            QCOMPARE(p.box(box.constData())->text(), text);
            QCOMPARE(p.swatch(), color);
            QCOMPARE(p.stripRow(0),
                     hsbColor(ColorConverter::hue(ColorConverter::RGBToHSB(color)),
                              ColorConverter::Saturation(ColorConverter::RGBToHSB(color)), 100));
            // The other group and the hex box follow the new colour.
            const bool hsbTyped = box == "txtHue" || box == "txtSat" || box == "txtBri";
            const QStringList shown = p.boxes();
            QCOMPARE(shown[6],
                     QString::asprintf("%02X%02X%02X", ColorConverter::Red(color),
                                       ColorConverter::Green(color), ColorConverter::Blue(color)));
            if (hsbTyped) {
                QCOMPARE(shown.mid(3, 3),
                         (QStringList{QString::number(ColorConverter::Red(color)),
                                      QString::number(ColorConverter::Green(color)),
                                      QString::number(ColorConverter::Blue(color))}));
            } else {
                const qint32 hsb = ColorConverter::RGBToHSB(color);
                QCOMPARE(shown.mid(0, 3),
                         (QStringList{QString::number(ColorConverter::hue(hsb)),
                                      QString::number(ColorConverter::Saturation(hsb)),
                                      QString::number(ColorConverter::brightness(hsb))}));
            }
        },
        {}, 255);
}

void PickerDialogTest::tabIntoBoxRecomputesItsGroup()
{
    showColor(*m_control, [](Picker &p) {
        for (const char *name : {"txtRed", "txtGreen", "txtBlue"}) {
            p.focus(name);
            p.type(QStringLiteral("127"));
        }
        QCOMPARE(p.swatch(), rgb(127, 127, 127));
        QCOMPARE(p.box("txtBri")->text(), QStringLiteral("50"));
        p.focus("txtSat");
        p.press(Qt::Key_Tab);
        QCOMPARE(p.focused(), QStringLiteral("txtBri"));
        QCOMPARE(p.swatch(), rgb(128, 128, 128));
        QCOMPARE(p.box("txtRed")->text(), QStringLiteral("128"));
        QCOMPARE(p.box("txtHex")->text(), QStringLiteral("808080"));
    });
}

void PickerDialogTest::hexBox_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<int>("framed");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("number sign, one-digit blue")
        << QStringLiteral("#ff800") << rgb(255, 128, 0) << noCell << QStringLiteral("#ff800");
    QTest::newRow("one digit is red 15")
        << QStringLiteral("F") << 15 << noCell << QStringLiteral("00000F");
    QTest::newRow("two digits read as red, padded on leaving")
        << QStringLiteral("FF") << 255 << 180 << QStringLiteral("0000FF");
    QTest::newRow("number sign alone is black")
        << QStringLiteral("#") << 0 << noCell << QStringLiteral("00000#");
    QTest::newRow("each pair read on its own")
        << QStringLiteral("FFG0FF") << rgb(255, 0, 255) << 195 << QStringLiteral("FFG0FF");
    QTest::newRow("lower case frames green")
        << QStringLiteral("00ff00") << 65280 << 186 << QStringLiteral("00ff00");
}

void PickerDialogTest::hexBox()
{
    QFETCH(QString, keys);
    QFETCH(qint32, color);
    QFETCH(int, framed);
    QFETCH(QString, afterLeaving);

    const qint32 result = showColor(
        *m_control,
        [&](Picker &p) {
            p.focus("txtHex");
            p.type(keys);
            QCOMPARE(p.box("txtHex")->text(), keys);
            QCOMPARE(p.swatch(), color);
            QCOMPARE(p.framedCell(), framed);
            QCOMPARE(p.box("txtRed")->text(), QString::number(ColorConverter::Red(color)));
            QCOMPARE(p.box("txtBlue")->text(), QString::number(ColorConverter::Blue(color)));
            QCOMPARE(p.box("txtHue")->text(),
                     QString::number(ColorConverter::hue(ColorConverter::RGBToHSB(color))));
            p.press(Qt::Key_Tab);
            QCOMPARE(p.box("txtHex")->text(), afterLeaving);
            QCOMPARE(p.swatch(), color);
            p.click("cmdOK");
        },
        {}, 13145700);
    QCOMPARE(result, color);
}

void PickerDialogTest::stripPick_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("button");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<int>("framed");
    QTest::addColumn<QString>("hex");

    // Starting from a dark red, the strip of red: fully bright in its top 22 rows, black from row
    // 120.
    QTest::newRow("top row") << 0 << int(Qt::LeftButton) << 255 << 180 << QStringLiteral("FF0000");
    QTest::newRow("row 21") << 21 << int(Qt::LeftButton) << 255 << 180 << QStringLiteral("FF0000");
    QTest::newRow("row 61, brightness 60")
        << 61 << int(Qt::LeftButton) << rgb(153, 0, 0) << noCell << QStringLiteral("990000");
    QTest::newRow("bottom row") << 128 << int(Qt::LeftButton) << 0 << noCell
                                << QStringLiteral("000000");
    QTest::newRow("right button does nothing")
        << 0 << int(Qt::RightButton) << rgb(178, 0, 0) << noCell << QStringLiteral("B20000");
}

void PickerDialogTest::stripPick()
{
    QFETCH(int, y);
    QFETCH(int, button);
    QFETCH(qint32, color);
    QFETCH(int, framed);
    QFETCH(QString, hex);

    const qint32 result = showColor(
        *m_control,
        [&](Picker &p) {
            QCOMPARE(p.framedCell(), noCell);
            p.click("picBrightness", QPoint(12, 2 + y), Qt::MouseButton(button));
            QCOMPARE(p.swatch(), color);
            QCOMPARE(p.framedCell(), framed);
            QCOMPARE(p.box("txtHex")->text(), hex);
            QCOMPARE(p.box("txtBri")->text(),
                     QString::number(ColorConverter::brightness(ColorConverter::RGBToHSB(color))));
            // A pick does not redraw the strip.
            QCOMPARE(p.stripRow(0), 255);
            QCOMPARE(p.stripRow(61), rgb(153, 0, 0));
            p.click("cmdOK");
        },
        {}, rgb(178, 0, 0));
    QCOMPARE(result, color);
}

void PickerDialogTest::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("changeFirst");
    QTest::addColumn<qint32>("result");

    QTest::newRow("OK untouched") << QStringLiteral("ok") << false << 13145700;
    QTest::newRow("OK after a change") << QStringLiteral("ok") << true << 65280;
    QTest::newRow("Cancel") << QStringLiteral("cancel") << false << -1;
    QTest::newRow("Cancel after a change") << QStringLiteral("cancel") << true << -1;
    QTest::newRow("Alt+C") << QStringLiteral("alt+c") << true << -1;
    QTest::newRow("Esc") << QStringLiteral("esc") << true << -1;
    QTest::newRow("close box") << QStringLiteral("close") << true << -1;
    QTest::newRow("Space on OK") << QStringLiteral("space") << true << 65280;
}

void PickerDialogTest::closing()
{
    QFETCH(QString, action);
    QFETCH(bool, changeFirst);
    QFETCH(qint32, result);

    bool closed = false;
    const qint32 returned = showColor(
        *m_control,
        [&](Picker &p) {
            if (changeFirst)
                p.clickCell(186);
            p.widget("cmdOK")->setFocus();
            if (action == QLatin1String("ok"))
                p.click("cmdOK");
            else if (action == QLatin1String("cancel"))
                p.click("cmdCancel");
            else if (action == QLatin1String("alt+c"))
                p.press(Qt::Key_C, Qt::AltModifier);
            else if (action == QLatin1String("esc"))
                p.press(Qt::Key_Escape);
            else if (action == QLatin1String("space"))
                p.press(Qt::Key_Space);
            else
                p.dialog->windowHandle()->close();
            // A mnemonic clicks its button after a short animation.
            QTRY_VERIFY(!p.dialog->isVisible());
            closed = true;
        },
        {}, 13145700);
    QVERIFY(closed);
    QCOMPARE(returned, result);
}

void PickerDialogTest::enterPressesOnlyAFocusedButton()
{
    const qint32 result = showColor(
        *m_control,
        [](Picker &p) {
            p.focus("txtHex");
            p.type(QStringLiteral("00FF00"));
            p.press(Qt::Key_Return);
            QVERIFY(p.dialog->isVisible());
            p.focus("txtGreen");
            p.press(Qt::Key_Enter);
            QVERIFY(p.dialog->isVisible());
            p.widget("cmdOK")->setFocus();
            p.press(Qt::Key_Return);
        },
        {}, 0);
    QCOMPARE(result, 65280);
}

void PickerDialogTest::secondCallWhileOpenReturnsAtOnce()
{
    ctrTintwell other(m_host);
    qint32 nested = 0;
    const qint32 result = showColor(
        *m_control,
        [&](Picker &p) {
            nested = other.ShowColor(QStringLiteral("Buttons Color"), 255);
            QCOMPARE(openPicker(), p.dialog);
            QCOMPARE(p.dialog->windowTitle(), QStringLiteral("Background Color"));
            p.clickCell(186);
            p.click("cmdOK");
        },
        QStringLiteral("Background Color"));
    QCOMPARE(nested, -1);
    QCOMPARE(result, 65280);

    // Once it is closed, the next call opens a picker again.
    const qint32 again = showColor(
        other, [](Picker &p) { p.click("cmdOK"); }, {}, 255);
    QCOMPARE(again, 255);
}

void PickerDialogTest::hostClosingWhileOpen()
{
    const qint32 result = showColor(*m_control, [&](Picker &) { delete m_host; });
    QCOMPARE(result, -1);
    QVERIFY(!m_host);
    QVERIFY(!openPicker());

    ctrTintwell unowned;
    QCOMPARE(showColor(
                 unowned, [](Picker &p) { p.click("cmdOK"); }, {}, 65280),
             65280);
}

int runPickerDialogTests(int argc, char **argv)
{
    PickerDialogTest test;
    return velnora::test::runTestClass(test, argc, argv);
}

#include "tst_picker.moc"
