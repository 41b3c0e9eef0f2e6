#include "SearchBench.h"

#include "BenchInstallation.h"
#include "BenchMainWindow.h"
#include "CategorySql.h"
#include "ComprehensiveSearch.h"
#include "DataControl.h"
#include "Database.h"
#include "FetchReference.h"
#include "ResultsPaging.h"
#include "RichTextBox.h"
#include "SearchCommandLine.h"
#include "SearchForm.h"
#include "SearchOutcome.h"
#include "SearchResults.h"
#include "SearchWindows.h"
#include "StartupRules.h"
#include "VNSearch.h"
#include "VNSearch22.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScopeGuard>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace velnora::bench {

namespace {

const char *const paneNames[] = {"Lumtexrtf", "Qnrtf", "rtfTopic"};

// The panes' whole documents laid out and their visible parts painted.
void settle(VNSearch22 *window)
{
    for (const char *name : paneNames) {
        if (auto *pane = window->findChild<RichTextBox *>(QLatin1String(name))) {
            pane->document()->documentLayout()->documentSize();
            pane->viewport()->repaint();
        }
    }
}

QString wayName(SearchWay way)
{
    switch (way) {
    case SearchWay::Phrase:
        return QStringLiteral("Phrase search");
    case SearchWay::Operator:
        return QStringLiteral("Operator search");
    case SearchWay::WholeWord:
        return QStringLiteral("Whole-word search");
    case SearchWay::IgnoreSpecial:
        return QStringLiteral("Ignore-special search");
    }
    return {};
}

// The name of a search in its rows and its hits line: its way, the query and what the
// dialog's other controls say.
QString searchName(const SearchForm &form, const SettledForm &settled, const SearchPlan &planned)
{
    QString name;
    if (form.comprehensive) {
        name =
            QStringLiteral("Comprehensive search \"%1\", sets of %2 continuous verses")
                .arg(settled.keptQuery.isEmpty() ? form.query : settled.keptQuery, form.blockSize);
    } else if (!settled.refused() && !planned.refused()) {
        name = QStringLiteral("%1 \"%2\"")
                   .arg(wayName(planned.request.way), planned.request.queryAsLeft());
    } else {
        name = QStringLiteral("%1 \"%2\"")
                   .arg(wayName(chooseSearchWay(form.query, form.wholeWords, form.ignoreSpecial)),
                        form.query);
    }
    if (const QString settings = formSettingsText(form); !settings.isEmpty())
        name += QStringLiteral(" (") + settings + QLatin1Char(')');
    return name;
}

// Rows of a search that the dialog refuses: nothing runs, and they say why.
QList<BenchRow> refusedRows(QList<BenchRow> rows, const QString &named, const QString &message,
                            QString *details)
{
    for (BenchRow &row : rows) {
        row.note = QStringLiteral("the search dialog refuses it");
        row.nothingToRun = true;
    }
    *details =
        QStringLiteral("Hits of %1: none, the search dialog refuses it: %2").arg(named, message);
    return rows;
}

QList<BenchRow> measureComprehensiveSearch(const BenchInstallation &installation,
                                           const std::shared_ptr<Database> &db,
                                           const SearchForm &form, const SearchPlan &planned,
                                           const QString &refusal, const QString &named,
                                           int repetitions, QString *details);

} // namespace

QList<BenchRow> measureSearch(const BenchInstallation &installation, const SearchForm &form,
                              int repetitions, QString *details)
{
    auto db = std::make_shared<Database>();
    QString error;
    const bool connected = db->openLanguageDatabase(
        installation.folder(), QStringLiteral("English"), defaultDatabasePassword(), &error);

    // The form through the search dialog's own guards and planning, on the installation's
    // word groups.
    const SettledForm settled =
        settleSearchForm(form, firstUseBuildUnfinished(installation.folder()));
    SearchPlan planned;
    if (!settled.refused()) {
        planned = planFormSearch(settled, [&] {
            DataControl groups;
            groups.setDatabase(db);
            return connected ? readWordGroups(groups) : QList<WordGroup>{};
        });
    }
    const QString named = searchName(form, settled, planned);
    const QString refusal = settled.refused() ? settled.message : planned.message;
    if (form.comprehensive)
        return measureComprehensiveSearch(installation, connected ? db : nullptr, form, planned,
                                          refusal, named, repetitions, details);
    const SearchRequest &request = planned.request;
    const SearchOptions &options = settled.options;

    BenchRow queries;
    const auto queried =
        std::count_if(searchTextOrder.begin(), searchTextOrder.end(),
                      [&](SearchText text) { return options.categories.covers(text); });
    queries.figure = refusal.isEmpty()
                         ? named + QStringLiteral(": its %1 queries").arg(int(queried))
                         : named + QStringLiteral(": its queries");
    queries.unit = QStringLiteral("ms");
    queries.reference =
        QStringLiteral("plain SQLite, the same queries with LIKE one after another, "
                       "every row and column read");
    queries.limit = 20;
    queries.maxRatio = 1.5;
    BenchRow window;
    window.figure = QStringLiteral("Results window of %1 filled and shown").arg(named);
    window.unit = QStringLiteral("ms");
    window.reference = QStringLiteral("QTextEdit::setPlainText of the panes, same visible text");
    window.limit = 100;

    if (!refusal.isEmpty())
        return refusedRows({queries, window}, named, refusal, details);
    if (!categorySqlBuilder(request.way)) {
        queries.note = window.note =
            QStringLiteral("the %1 is not part of the program").arg(wayName(request.way).toLower());
        return {queries, window};
    }

    const QString databasePath = installation.filePath(QStringLiteral("English.ttb"));
    if (!connected) {
        queries.note = window.note = error;
        return {queries, window};
    }
    sqlite3 *plain = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(plain);
        queries.note = window.note = QStringLiteral("plain SQLite cannot open ") + databasePath;
        return {queries, window};
    }
    const auto closePlain = qScopeGuard([plain] { sqlite3_close(plain); });

    // The queries, alternating with the reference; the last run's hits go to the window.
    QStringList plainSql;
    for (SearchText text : searchTextOrder) {
        const QString sql = request.categories.covers(text)
                                ? categorySqlBuilder(request.way)(text, request)
                                : QString();
        if (!sql.isEmpty())
            plainSql << plainCategorySql(sql);
    }
    std::shared_ptr<SearchResults> results;
    int referenceRows = 0;
    for (int i = 0; i < repetitions + 1; ++i) {
        auto run = std::make_shared<SearchResults>();
        run->initialize(db);
        const double ms = elapsedMs([&] { run->run(request); });
        bool fetched = false;
        const double refMs =
            elapsedMs([&] { fetched = fetchWithPlainSqlite(plain, plainSql, &referenceRows); });
        // The first run warms the caches of both.
        if (i > 0) {
            queries.samples.append(ms);
            if (fetched)
                queries.refSamples.append(refMs);
        }
        results = run;
    }
    // Each text searched once, as its grid's caption says it.
    QStringList hits;
    int searchRows = 0;
    for (SearchText text : searchTextOrder) {
        if (!results->queried(text))
            continue;
        hits << (results->failed(text) ? resultsFailedCaption(text)
                                       : resultsGridCaption(text, results->hitCount(text)));
        searchRows += results->hitCount(text);
    }
    *details = QStringLiteral("Hits of %1: %2").arg(named, hits.join(QStringLiteral("; ")));
    if (referenceRows != searchRows)
        *details += QStringLiteral(" (the reference read %1 rows)").arg(referenceRows);

    // The window as a search shown apart makes it, over a main window of the installation.
    const BenchMainWindow reader(installation);
    if (!reader.window()) {
        window.note = QStringLiteral("the main window did not start");
        return {queries, window};
    }

    SearchOutcome outcome;
    outcome.route = SearchRoute::Apart;
    outcome.request = request;
    outcome.results = results;
    outcome.results->setSnapshot(searchSnapshot(settled, true));
    for (int i = 0; i < repetitions + 1; ++i) {
        VNSearch22 *shown = nullptr;
        const double ms = elapsedMs([&] {
            shown = openResultsWindow(sharedSearchDialog(), outcome);
            settle(shown);
        });
        QStringList texts;
        for (const char *name : paneNames)
            texts << shown->findChild<RichTextBox *>(QLatin1String(name))->toPlainText();
        for (const char *name : paneNames)
            shown->findChild<RichTextBox *>(QLatin1String(name))->clear();
        settle(shown);
        const double refMs = elapsedMs([&] {
            for (int n = 0; n < 3; ++n)
                shown->findChild<RichTextBox *>(QLatin1String(paneNames[n]))
                    ->setPlainText(texts[n]);
            settle(shown);
        });
        delete shown;
        if (i > 0) {
            window.samples.append(ms);
            window.refSamples.append(refMs);
        }
    }
    if (const QStringList said = reader.messages(); !said.isEmpty())
        *details += QStringLiteral("; the window said: ") + said.join(QStringLiteral(" / "));
    return {queries, window};
}

namespace {

QList<BenchRow> measureComprehensiveSearch(const BenchInstallation &installation,
                                           const std::shared_ptr<Database> &db,
                                           const SearchForm &form, const SearchPlan &planned,
                                           const QString &refusal, const QString &named,
                                           int repetitions, QString *details)
{
    BenchRow search;
    search.figure = named + QStringLiteral(", whole book: the sets found");
    search.unit = QStringLiteral("ms");
    search.reference = QStringLiteral("plain SQLite, every verse block read once");
    search.limit = 50;
    BenchRow window;
    window.figure = QStringLiteral("Results window of the %1 filled and shown")
                        .arg(named.left(1).toLower() + named.mid(1));
    window.unit = QStringLiteral("ms");
    window.reference = QStringLiteral("QTextEdit::setPlainText of the pane, same visible text");
    window.limit = 100;

    if (!refusal.isEmpty())
        return refusedRows({search, window}, named, refusal, details);
    if (!db) {
        search.note = window.note = QStringLiteral("the language database cannot be opened");
        return {search, window};
    }
    const QString databasePath = installation.filePath(QStringLiteral("English.ttb"));
    sqlite3 *plain = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(plain);
        search.note = window.note = QStringLiteral("plain SQLite cannot open ") + databasePath;
        return {search, window};
    }
    const auto closePlain = qScopeGuard([plain] { sqlite3_close(plain); });

    // The search proper, as the dialog's comprehensive search runs it.
    const SearchRequest &request = planned.request;
    qsizetype found = 0;
    for (int i = 0; i < repetitions + 1; ++i) {
        DataControl source;
        source.setDatabase(db);
        const double ms = elapsedMs([&] {
            source.setRecordSource(comprehensiveSourceSql(request.chronological));
            source.refresh();
            found = matchingVerseBlocks(comprehensiveRows(*source.recordset()), planned.blockSize,
                                        request)
                        .size();
        });
        const double refMs = elapsedMs([&] {
            sqlite3_stmt *stmt = nullptr;
            if (sqlite3_prepare_v2(plain, "SELECT sura, Words FROM Lumtex ORDER BY sura, verse", -1,
                                   &stmt, nullptr) == SQLITE_OK) {
                while (sqlite3_step(stmt) == SQLITE_ROW)
                    sqlite3_column_text16(stmt, 1);
            }
            sqlite3_finalize(stmt);
        });
        // The first run warms the caches of both.
        if (i > 0) {
            search.samples.append(ms);
            search.refSamples.append(refMs);
        }
    }
    *details = QStringLiteral("Hits of %1: %2 sets found").arg(named).arg(found);

    // The same search from the dialog, into a results window over a main window.
    const BenchMainWindow reader(installation);
    if (!reader.window()) {
        window.note = QStringLiteral("the main window did not start");
        return {search, window};
    }
    for (int i = 0; i < repetitions + 1; ++i) {
        VNSearch *dialog = openSearchDialog(reader.window());
        const auto done = qScopeGuard([dialog] { delete dialog; });
        dialog->setForm(form);
        VNSearch22 *shown = nullptr;
        const double ms = elapsedMs([&] {
            dialog->RunSearch();
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *results = qobject_cast<VNSearch22 *>(w); results && results->isVisible())
                    shown = results;
            }
            if (shown) {
                shown->comprehensivePane()->document()->documentLayout()->documentSize();
                shown->comprehensivePane()->viewport()->repaint();
            }
        });
        if (!shown) {
            window.note = QStringLiteral("no results window: ") +
                          reader.messages().join(QStringLiteral(" / "));
            return {search, window};
        }
        RichTextBox *pane = shown->comprehensivePane();
        const QString text = pane->toPlainText();
        pane->clear();
        const double refMs = elapsedMs([&] {
            pane->setPlainText(text);
            pane->document()->documentLayout()->documentSize();
            pane->viewport()->repaint();
        });
        delete shown;
        if (i > 0) {
            window.samples.append(ms);
            window.refSamples.append(refMs);
        }
    }
    return {search, window};
}

} // namespace

} // namespace velnora::bench
