#include "Velnora2Layout.h"

#include "TwipScale.h"

#include <QList>
#include <QPair>

#include <cmath>

namespace velnora {

namespace {

// Design measures in twips.
constexpr double kTopRowHeight = 390;
constexpr double kTopicLabelHeight = 285;
constexpr double kCounterHeight = 255;
constexpr double kScrollHeight = 255;
constexpr double kFrameHeight = 480;
constexpr double kFrameButtonTop = 45;
constexpr double kFrameButtonHeight = 390;
constexpr double kSuraButtonWidth = 495;
constexpr double kEndButtonWidth = 255;
constexpr double kLeftCounterWidth = 5400;
constexpr double kRightCounterWidth = 5700;
constexpr double kMargin = 100;

// Top row from the right edge leftwards, with design widths. Their sum (11385) is a little
// wider than the design client width (11280); they are scaled to the sum so that the row
// fits the window exactly instead of cutting "Front Matter" off at the left.
const QList<QPair<QString, double>> &topRow()
{
    static const QList<QPair<QString, double>> row = {
        {QStringLiteral("Command6"), 975},  {QStringLiteral("chkShowApp"), 1335},
        {QStringLiteral("sqCh"), 4215},     {QStringLiteral("Command4"), 1335},
        {QStringLiteral("Command1"), 1095}, {QStringLiteral("cmdContents"), 1095},
        {QStringLiteral("cmdProc"), 1335},
    };
    return row;
}

// Bottom row from the left, design widths summing to the frame's design width 11400.
const QList<QPair<QString, double>> &bottomRow()
{
    static const QList<QPair<QString, double>> row = {
        {QStringLiteral("cmdSearchShow"), 1095}, {QStringLiteral("cmdRandom"), 1125},
        {QStringLiteral("mnuASV"), 1425},        {QStringLiteral("mnuWFP"), 2055},
        {QStringLiteral("Command5"), 1335},      {QStringLiteral("Command7"), 1575},
        {QStringLiteral("Command11"), 1395},     {QStringLiteral("cmdYourNote"), 1395},
    };
    return row;
}

int scaled(int total, double part, double whole)
{
    return int(std::lround(total * part / whole));
}

} // namespace

QHash<QString, QRect> velnora2Layout(QSize client, double dpi)
{
    QHash<QString, QRect> places;
    const int w = client.width();
    const int h = client.height();
    auto px = [dpi](double twips) {
        return twipsToPixels(twips, dpi);
    };
    auto put = [&places](const QString &name, int x, int y, int width, int height) {
        if (width >= 0 && height >= 0)
            places.insert(name, QRect(x, y, width, height));
    };

    const int topH = px(kTopRowHeight);
    double sum = 0;
    for (const auto &control : topRow())
        sum += control.second;
    double fromRight = 0;
    for (const auto &control : topRow()) {
        const int right = w - scaled(w, fromRight, sum);
        fromRight += control.second;
        const int left = w - scaled(w, fromRight, sum);
        put(control.first, left, 0, right - left, topH);
        if (control.first == QLatin1String("sqCh")) {
            put(QStringLiteral("comboApp"), left, 0, right - left, topH);
            put(QStringLiteral("sqRv"), left, 0, right - left, topH);
        }
    }

    const int labelH = px(kTopicLabelHeight);
    put(QStringLiteral("lblTopic"), px(2 * kMargin), topH, w - px(4 * kMargin), labelH);

    const int frameH = px(kFrameHeight);
    const int counterH = px(kCounterHeight);
    const int scrollH = px(kScrollHeight);
    const int mframeH = h - topH - labelH - counterH - scrollH - frameH - px(3 * kMargin);
    const int mframeW = w - px(2 * kMargin);
    put(QStringLiteral("MFrame"), px(kMargin), topH + labelH, mframeW, mframeH);
    put(QStringLiteral("Msg2"), px(2 * kMargin), px(6 * kMargin), mframeW - px(4 * kMargin),
        mframeH - px(12 * kMargin));
    put(QStringLiteral("VTopicIndic"), px(2 * kMargin), px(2 * kMargin), mframeW - px(4 * kMargin),
        labelH);

    const int frameTop = h - frameH;
    const int frameW = w - px(kMargin);
    put(QStringLiteral("frameStandard"), px(kMargin / 2), frameTop, frameW, frameH);

    const int counterTop = frameTop - counterH;
    const int rightCounterW = px(kRightCounterWidth);
    put(QStringLiteral("Label3"), px(2 * kMargin), counterTop, px(kLeftCounterWidth), counterH);
    put(QStringLiteral("Label2"), w - rightCounterW - px(4 * kMargin), counterTop, rightCounterW,
        counterH);

    const int scrollTop = counterTop - scrollH;
    const int suraW = px(kSuraButtonWidth);
    const int endW = px(kEndButtonWidth);
    put(QStringLiteral("Command21"), 0, scrollTop, suraW, scrollH);
    put(QStringLiteral("Command9"), suraW, scrollTop, endW, scrollH);
    put(QStringLiteral("RecScroll"), suraW, scrollTop, w - 2 * suraW, scrollH);
    put(QStringLiteral("Command8"), w - suraW - endW, scrollTop, endW, scrollH);
    put(QStringLiteral("Command20"), w - suraW, scrollTop, suraW, scrollH);

    if (frameW >= 0) {
        double done = 0;
        for (const auto &button : bottomRow()) {
            const int left = scaled(frameW, done, 11400);
            done += button.second;
            const int right = scaled(frameW, done, 11400);
            put(button.first, left, px(kFrameButtonTop), right - left, px(kFrameButtonHeight));
        }
    }
    return places;
}

QSize velnora2DesignSize(double dpi)
{
    return QSize(twipsToPixels(11280, dpi), twipsToPixels(8400, dpi));
}

} // namespace velnora
