#include "MemoryBench.h"

#include "BenchInstallation.h"
#include "BenchMainWindow.h"
#include "ProcessStatus.h"
#include "SearchWindows.h"
#include "VNSearch.h"
#include "VNSearch22.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>

namespace velnora::bench {

namespace {

constexpr int searchesApart = 30;
constexpr int searchesIntoReader = 10;
// Memory may grow by this much over the first search, whatever the number of searches.
constexpr double allowedGrowthMb = 10;

double residentMb()
{
    return std::max(0L, processStatusKb("VmRSS")) / 1024.0;
}

// Lets every window closed meanwhile go, as the event loop of the program would.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A search of "a" as the reader asks for it with "Search (F2)": the query typed, the hits
// in a window of their own or in the reading window, Search pressed.
bool searchA(Velnora2 *main, bool apart)
{
    VNSearch *dialog = openSearchDialog(main);
    dialog->findChild<QComboBox *>(QStringLiteral("txtSearch"))->setEditText(QStringLiteral("a"));
    // A phrase search over every category, whatever the stored settings chose last.
    if (auto *adv = dialog->findChild<QPushButton *>(QStringLiteral("checkAdv")); adv->isChecked())
        adv->click();
    dialog->findChild<QCheckBox *>(QStringLiteral("checkSeperate"))->setChecked(apart);
    dialog->RunSearch();
    bool found = !apart;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *results = qobject_cast<VNSearch22 *>(w); results && results->isVisible()) {
            results->close();
            found = true;
        }
    }
    settle();
    return found;
}

BenchRow memoryRow(const QString &figure, const QList<double> &after, int searches)
{
    BenchRow row;
    row.figure = figure;
    row.unit = QStringLiteral("MB");
    row.reference = QStringLiteral("the same after the first");
    if (after.size() == searches) {
        row.refSamples = {after.first()};
        row.samples = {after.last()};
        row.limit = after.first() + allowedGrowthMb;
    }
    return row;
}

} // namespace

QList<BenchRow> measureSearchMemory(const BenchInstallation &installation, QString *details)
{
    const BenchMainWindow reader(installation);
    if (!reader.window()) {
        BenchRow failed = memoryRow(QStringLiteral("Memory after searches"), {}, 1);
        failed.note = QStringLiteral("the main window did not start");
        return {failed};
    }
    QList<double> apart;
    for (int i = 0; i < searchesApart; ++i) {
        if (!searchA(reader.window(), true))
            break;
        apart.append(residentMb());
    }
    QList<double> intoReader;
    for (int i = 0; i < searchesIntoReader; ++i) {
        searchA(reader.window(), false);
        intoReader.append(residentMb());
    }
    QList<BenchRow> rows = {
        memoryRow(QStringLiteral("Resident memory after 30 searches of \"a\", each results "
                                 "window closed (VmRSS)"),
                  apart, searchesApart),
        memoryRow(QStringLiteral("Resident memory after 10 searches of \"a\" into the reading "
                                 "window (VmRSS)"),
                  intoReader, searchesIntoReader)};
    if (apart.size() < searchesApart)
        rows[0].note =
            QStringLiteral("no results window: ") + reader.messages().join(QStringLiteral(" / "));
    QStringList steps;
    for (const double mb : apart + intoReader)
        steps.append(QString::number(mb, 'f', 0));
    *details = QStringLiteral("Resident memory after each search of \"a\", MB (30 apart, then 10 "
                              "into the reading window): ") +
               steps.join(QLatin1Char(' '));
    return rows;
}

} // namespace velnora::bench
