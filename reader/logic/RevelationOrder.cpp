#include "RevelationOrder.h"

#include "SurasByRevelation.h"
#include "VbConvert.h"

#include <algorithm>
#include <iterator>

namespace velnora {

namespace {

constexpr int listEnds[revelationListCount] = {20, 41, 62, 83, 104, 114};

int digits(int n)
{
    return int(QString::number(n).size());
}

} // namespace

QString revelationHeader()
{
    return QStringLiteral("Order...Sura");
}

QString revelationEntry(int order, int sura)
{
    const int suraDigits = digits(sura);
    QString entry = QString::number(order);
    entry += suraDigits == 1 || suraDigits == 3 ? QStringLiteral("\u00A0 \u00A0")
                                                : QStringLiteral(" \u00A0");
    const int dots = 7 - digits(order) - (suraDigits == 3 ? 1 : 0);
    QStringList leader;
    for (int i = 0; i < dots; ++i)
        leader.append(QStringLiteral("."));
    entry += leader.join(QLatin1Char(' '));
    return entry + QString::number(sura);
}

int suraOfRevelationEntry(const QString &entry)
{
    if (entry.left(5) == QLatin1String("Order"))
        return 0;
    QString tail = entry.right(3);
    tail.remove(QLatin1Char('.'));
    const double n = vbVal(tail);
    return n >= 1 && n <= 114 ? int(n) : 0;
}

QList<QStringList> revelationLists(const QList<QPair<int, int>> &orderAndSura)
{
    QList<QStringList> lists(revelationListCount);
    lists[0].append(revelationHeader());
    for (const auto &[order, sura] : orderAndSura) {
        for (int list = 0; list < revelationListCount; ++list) {
            if (order <= listEnds[list]) {
                lists[list].append(revelationEntry(order, sura));
                break;
            }
        }
    }
    return lists;
}

QList<QPair<int, int>> fixedRevelationPairs()
{
    // The fixed chart leaves out four orders at the end of each of the first five lists.
    const int gaps[] = {17, 38, 59, 80, 101};
    QList<QPair<int, int>> pairs;
    for (int order = 1; order <= 114; ++order) {
        const bool listed = std::none_of(std::begin(gaps), std::end(gaps), [order](int gap) {
            return order >= gap && order < gap + 4;
        });
        if (listed)
            pairs.append({order, surasByRevelation[order - 1]});
    }
    return pairs;
}

} // namespace velnora
