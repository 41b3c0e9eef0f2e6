#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace velnora {

// The chart of the suras in the order of their revelation: six lists of entries, each
// the revelation-order number, a dot leader and the sura number.

inline constexpr int revelationListCount = 6;

// An entry of the chart for the sura revealed at position `order`.
QString revelationEntry(int order, int sura);
// The sura an entry names: its last three characters without their dots; 0 for the
// header and for an entry that names none.
int suraOfRevelationEntry(const QString &entry);
QString revelationHeader();

// The six lists for the suras in revelation order (pairs of order and sura, in order):
// orders 1 to 20, 21 to 41, 42 to 62, 63 to 83, 84 to 104 and 105 to 114, the first list
// beginning with the header.
QList<QStringList> revelationLists(const QList<QPair<int, int>> &orderAndSura);

// The fixed chart's 94 pairs (orders 17 to 20, 38 to 41, 59 to 62, 80 to 83 and 101 to 104
// are not in it), for a database that cannot give the order.
QList<QPair<int, int>> fixedRevelationPairs();

} // namespace velnora
