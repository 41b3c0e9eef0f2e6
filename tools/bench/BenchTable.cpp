#include "BenchTable.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace velnora::bench {

namespace {

QString number(double value)
{
    if (value >= 100)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'f', 2);
}

QString measured(const QList<double> &samples, const QString &unit)
{
    if (samples.isEmpty())
        return QStringLiteral("n/a");
    return number(median(samples)) + QLatin1Char(' ') + unit;
}

// A limit as it is written down: 1000 ms as "1 s", whole numbers without decimals.
QString limitText(double value, const QString &unit)
{
    if (unit == QLatin1String("ms") && value >= 1000)
        return limitText(value / 1000, QStringLiteral("s"));
    const QString digits =
        value == qRound64(value) ? QString::number(qRound64(value)) : number(value);
    return unit.isEmpty() ? digits : digits + QLatin1Char(' ') + unit;
}

QString targetText(const BenchRow &row)
{
    QString text = QStringLiteral("< ") + limitText(row.limit, row.unit);
    if (row.maxRatio > 0)
        text += QStringLiteral(", ≤ ") + limitText(row.maxRatio, {}) + QStringLiteral("× ref.");
    return text;
}

QString verdict(const BenchRow &row)
{
    if (row.samples.isEmpty())
        return row.note.isEmpty() ? QStringLiteral("not measured") : row.note;
    const double value = median(row.samples);
    bool met = value < row.limit;
    if (row.maxRatio > 0 && !row.refSamples.isEmpty())
        met = met && value <= row.maxRatio * median(row.refSamples);
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

QString ratio(const BenchRow &row)
{
    if (row.samples.isEmpty() || row.refSamples.isEmpty() || median(row.refSamples) <= 0)
        return QStringLiteral("-");
    return number(median(row.samples) / median(row.refSamples)) + QStringLiteral("×");
}

} // namespace

double median(QList<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype middle = samples.size() / 2;
    if (samples.size() % 2 == 1)
        return samples.at(middle);
    return (samples.at(middle - 1) + samples.at(middle)) / 2;
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

QString formatTable(const QList<BenchRow> &rows)
{
    const QStringList header = {QStringLiteral("Figure"),      QStringLiteral("Median"),
                                QStringLiteral("Reference"),   QStringLiteral("Ref. median"),
                                QStringLiteral("Figure/ref."), QStringLiteral("Target"),
                                QStringLiteral("Result")};
    QList<QStringList> cells = {header};
    for (const BenchRow &row : rows) {
        cells.append({row.figure, measured(row.samples, row.unit), row.reference,
                      measured(row.refSamples, row.unit), ratio(row), targetText(row),
                      verdict(row)});
    }

    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList &line : cells) {
        for (qsizetype i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line.at(i).size());
    }
    // Numbers right-aligned, words left-aligned.
    const QList<bool> rightAligned = {false, true, false, true, true, false, false};
    auto formatLine = [&](const QStringList &line) {
        QString text = QStringLiteral("|");
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QString cell = rightAligned.at(i) ? line.at(i).rightJustified(widths.at(i))
                                                    : line.at(i).leftJustified(widths.at(i));
            text += QLatin1Char(' ') + cell + QStringLiteral(" |");
        }
        return text + QLatin1Char('\n');
    };

    QString table = formatLine(cells.first());
    table += QStringLiteral("|");
    for (qsizetype i = 0; i < widths.size(); ++i) {
        table += rightAligned.at(i) ? QString(widths.at(i) + 1, QLatin1Char('-')) + QLatin1Char(':')
                                    : QString(widths.at(i) + 2, QLatin1Char('-'));
        table += QLatin1Char('|');
    }
    table += QLatin1Char('\n');
    for (qsizetype i = 1; i < cells.size(); ++i)
        table += formatLine(cells.at(i));
    return table;
}

} // namespace velnora::bench
