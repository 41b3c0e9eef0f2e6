#include "ColorConverter.h"
#include "ColourpickerTests.h"
#include "PickerText.h"
#include "TestClasses.h"

#include <QTest>

using namespace velnora;

namespace {

qint32 rgb(qint32 red, qint32 green, qint32 blue)
{
    return red + 256 * green + 65536 * blue;
}

} // namespace

class ColorConverterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversions_data();
    void conversions();
    void textForms();
    void hexText_data();
    void hexText();
};

// Each row is one call: the member, its arguments and what it must give back.
void ColorConverterTest::conversions_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");

    // RGBToHSB: colour -> hue, saturation, brightness, packed value, and the colour that
    // HSBToRGB gives back for it.
    const auto toHsb = [](const char *tag, qint32 color, QList<int> out) {
        QTest::newRow(tag) << QStringLiteral("RGBToHSB") << QList<int>{color} << out;
    };
    toHsb("red", 255, {0, 100, 100, 25700, 255});
    toHsb("green", 65280, {120, 100, 100, 7890020, 65280});
    toHsb("blue", 16711680, {240, 100, 100, 15754340, 16711680});
    toHsb("yellow", 65535, {60, 100, 100, 3957860, 65535});
    toHsb("grey 128 (127.5 goes to 128)", 8421504, {0, 0, 50, 50, 8421504});
    toHsb("grey 127 comes back as 128", 8355711, {0, 0, 50, 50, 8421504});
    toHsb("steel blue", 13145700, {210, 50, 78, 13775438, rgb(99, 149, 199)});
    toHsb("saturation 0.5 goes to 0", rgb(200, 199, 199), {0, 0, 78, 78, rgb(199, 199, 199)});
    toHsb("hue -0.71 gives 359", rgb(255, 0, 3), {359, 100, 100, 23553124, rgb(255, 0, 4)});
    toHsb("hue -0.47 gives 0", rgb(255, 0, 2), {0, 100, 100, 25700, 255});
    toHsb("black", 0, {0, 0, 0, 0, 0});
    toHsb("white", 16777215, {0, 0, 100, 100, 16777215});
    toHsb("bits 24-31 ignored", static_cast<qint32>(0xFF0000FFu), {0, 100, 100, 25700, 255});

    // HSBToRGB of a packed triple: red, green, blue.
    const auto toRgb = [](const char *tag, QList<int> hsb, QList<int> out) {
        QTest::newRow(tag) << QStringLiteral("HSBToRGB") << hsb << out;
    };
    toRgb("grey 10 (25.5 to 26)", {0, 0, 10}, {26, 26, 26});
    toRgb("grey 30 (76.5 to 76)", {0, 0, 30}, {76, 76, 76});
    toRgb("grey 70 (178.5 to 178)", {0, 0, 70}, {178, 178, 178});
    toRgb("grey 90 (229.5 to 230)", {0, 0, 90}, {230, 230, 230});
    toRgb("orange (t = 0.5)", {30, 100, 100}, {255, 128, 0});
    toRgb("olive", {60, 100, 50}, {128, 128, 0});
    toRgb("pale (x * 255 in double)", {20, 10, 100}, {255, 238, 229});
    toRgb("crimson", {340, 100, 100}, {255, 0, 85});
    // Only the marked quantities are single: all-single arithmetic would give green 8.
    toRgb("intermediates in double", {4, 100, 50}, {128, 9, 0});
    toRgb("black", {0, 0, 0}, {0, 0, 0});

    // Packed values read back: any 32-bit value is a valid triple.
    const auto split = [](const char *tag, qint32 packed, QList<int> out) {
        QTest::newRow(tag) << QStringLiteral("SplitHSB") << QList<int>{packed} << out;
    };
    split("-1", -1, {0, 100, 100});
    split("-65536", -65536, {0, 0, 0});
    split("hue above 359", 400 * 65536 + 50 * 256 + 50, {359, 50, 50});
    split("bytes above 100", 10 * 65536 + 200 * 256 + 255, {10, 100, 100});

    QTest::newRow("RGBToLong limits")
        << QStringLiteral("RGBToLong") << QList<int>{300, -5, 128} << QList<int>{8388863};
    QTest::newRow("HSBToLong limits")
        << QStringLiteral("HSBToLong") << QList<int>{400, -3, 150} << QList<int>{23527524};
    QTest::newRow("HSBToLong hue 360")
        << QStringLiteral("HSBToLong") << QList<int>{360, 0, 0} << QList<int>{359 * 65536};
    QTest::newRow("SplitRGB of -1")
        << QStringLiteral("SplitRGB") << QList<int>{-1} << QList<int>{255, 255, 255};
}

void ColorConverterTest::conversions()
{
    QFETCH(QString, member);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);

    if (member == QLatin1String("RGBToHSB")) {
        const qint32 packed = ColorConverter::RGBToHSB(in[0]);
        qint32 h = 0, s = 0, b = 0;
        ColorConverter::SplitHSB(packed, h, s, b);
        QCOMPARE((QList<int>{h, s, b, packed, ColorConverter::HSBToRGB(packed)}), out);
    } else if (member == QLatin1String("HSBToRGB")) {
        const qint32 color =
            ColorConverter::HSBToRGB(ColorConverter::HSBToLong(in[0], in[1], in[2]));
        qint32 r = 0, g = 0, b = 0;
        ColorConverter::SplitRGB(color, r, g, b);
        QCOMPARE((QList<int>{r, g, b}), out);
    } else if (member == QLatin1String("SplitHSB")) {
        qint32 h = 0, s = 0, b = 0;
        ColorConverter::SplitHSB(in[0], h, s, b);
        QCOMPARE((QList<int>{h, s, b}), out);
        QCOMPARE((QList<int>{ColorConverter::hue(in[0]), ColorConverter::Saturation(in[0]),
                             ColorConverter::brightness(in[0])}),
                 out);
    } else if (member == QLatin1String("SplitRGB")) {
        qint32 r = 0, g = 0, b = 0;
        ColorConverter::SplitRGB(in[0], r, g, b);
        QCOMPARE((QList<int>{r, g, b}), out);
        QCOMPARE((QList<int>{ColorConverter::Red(in[0]), ColorConverter::Green(in[0]),
                             ColorConverter::Blue(in[0])}),
                 out);
    } else if (member == QLatin1String("RGBToLong")) {
        QCOMPARE(ColorConverter::RGBToLong(in[0], in[1], in[2]), out[0]);
    } else if (member == QLatin1String("HSBToLong")) {
        QCOMPARE(ColorConverter::HSBToLong(in[0], in[1], in[2]), out[0]);
    } else {
        QFAIL("unknown member");
    }
}

void ColorConverterTest::textForms()
{
    QCOMPARE(ColorConverter::RGBAsString(255), QStringLiteral("255, 0, 0"));
    QCOMPARE(ColorConverter::RGBAsString(rgb(1, 22, 133)), QStringLiteral("1, 22, 133"));
    QCOMPARE(ColorConverter::HSBAsString(25700), QStringLiteral("0, 100, 100"));
    QCOMPARE(ColorConverter::HSBAsString(-1), QStringLiteral("0, 100, 100"));
}

void ColorConverterTest::hexText_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("hex");

    QTest::newRow("red") << 255 << QStringLiteral("FF0000");
    QTest::newRow("black") << 0 << QStringLiteral("000000");
    QTest::newRow("blue") << rgb(0, 0, 255) << QStringLiteral("0000FF");
    QTest::newRow("mixed") << rgb(1, 0xAB, 0x0C) << QStringLiteral("01AB0C");
}

// The round trip between the hex box's text and a colour.
void ColorConverterTest::hexText()
{
    QFETCH(qint32, color);
    QFETCH(QString, hex);
    QCOMPARE(ColorToHex(color), hex);
    QCOMPARE(HexToColor(hex), color);
    QCOMPARE(HexToColor(hex.toLower()), color);
}

int runColorConverterTests(int argc, char **argv)
{
    ColorConverterTest test;
    return velnora::test::runTestClass(test, argc, argv);
}

#include "tst_colorconverter.moc"
