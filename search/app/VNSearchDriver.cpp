// RunSearch, the driver of every search: its guards, the clean-up of the query and the
// three roads a search takes.

#include "VNSearch.h"

#include "AlternateWords.h"
#include "ComprehensiveSearch.h"
#include "DataControl.h"
#include "DialogService.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "QueryCleanup.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "ResultsPaging.h"
#include "SearchConfig.h"
#include "SearchResults.h"
#include "SearchWindows.h"
#include "SkipFailedStep.h"
#include "SqlText.h"
#include "TermConditions.h"
#include "VNSearch22.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>

namespace velnora {

namespace {

// The build marker: at most this long while the first-use build runs.
constexpr qint64 unfinishedBuildSize = 1500;

const char16_t firstUseMessage[] =
    u"Please wait for some time while Database initializes for First Time use.";
const char16_t ignoredCharactersMessage[] =
    u"If Ignore Special Character is selected, the character(s) will get ignored";
const char16_t emptyQueryMessage[] = u"Please enter the search word(s)/phrase(s) first";
const char16_t noResultsMessage[] =
    u"No search results found or You hadn't selected any options from the \"Search the "
    u"following\" category in Search Window.";
const char16_t oneWordMessage[] =
    u"The search text should contain more than one word for Comprehensive Search of Multiple "
    u"Words within a block of verses.";
const char16_t nothingToOccurMessage[] =
    u"Please mark at least one word or phrase with \"+\" (must occur) or \"/\" (may occur) "
    u"for the Comprehensive Search within a block of verses.";

// The characters "Ignore Special Characters" ignores, and those the guard strips to see
// whether anything else is left.
const QString specialCharacters = QStringLiteral("?!\"'.,:;()[]*-&");
const QString strippedCharacters = QStringLiteral("?!\"'.,:;(&)[]*-/\\+ ");

void inform(QWidget *parent, const QString &text)
{
    dialogs().message(text, QString(), MessageIcon::Information, MessageButtons::Ok, parent);
}

} // namespace

bool VNSearch::firstUseBuildRunning() const
{
    const QFileInfo marker(installationPath(QStringLiteral("css")));
    return marker.exists() && marker.size() <= unfinishedBuildSize;
}

bool VNSearch::ignoresEverything(const QString &query) const
{
    const auto special = [](const QString &set, QChar c) {
        return set.contains(c);
    };
    bool anySpecial = false;
    bool anyOther = false;
    for (const QChar c : query) {
        anySpecial = anySpecial || special(specialCharacters, c);
        anyOther = anyOther || !special(strippedCharacters, c);
    }
    return anySpecial && !anyOther;
}

void VNSearch::connectLanguage()
{
    // A connection of its own for each search, so that it follows the language chosen.
    skipOnFail([&] { connectToLanguage(m_simAdodc); });
}

void VNSearch::initialize()
{
    skipOnFail([&] {
        if (!m_simAdodc->hasConnection())
            connectToLanguage(m_simAdodc);
        if (m_results)
            m_results->initialize(m_simAdodc->database());
    });
}

SearchRequest VNSearch::settle(const QString &query)
{
    const SearchOptions o = options(m_scope);
    QList<WordGroup> groups;
    if (asksForAlternateWords(query, o)) {
        // Without the word groups the search runs with the "@" removed.
        skipOnFail([&] {
            m_simAdodc->setRecordSource(wordGroupsSql());
            if (m_simAdodc->refresh())
                groups = wordGroupsFrom(*m_simAdodc->recordset());
        });
    }
    return planSearch(query, o, groups);
}

void VNSearch::releaseResultsWith(QObject *window, const std::shared_ptr<SearchResults> &results)
{
    connect(window, &QObject::destroyed, this, [this, shown = results.get()] {
        if (m_results.get() == shown) {
            m_results.reset();
            // The next search connects again.
            if (isHidden())
                m_simAdodc->clearConnection();
        }
        if (m_lastSearch.results.get() == shown)
            m_lastSearch.results.reset();
    });
}

void VNSearch::finish(const QString &query)
{
    m_txtSearch->setEditText(query);
    if (!m_presetSearch)
        skipOnFail([&] { saveSearchSetting(searchKey::txtSearch, query); });
}

SearchOutcome VNSearch::refuse(const QString &message, const QString &query)
{
    inform(this, message);
    finish(query);
    SearchOutcome outcome;
    outcome.message = message;
    return outcome;
}

SearchOutcome VNSearch::RunSearch()
{
    const auto endOfPreset = qScopeGuard([this] { m_presetSearch = false; });
    if (m_searching)
        return {};
    m_searching = true;
    const auto searched = qScopeGuard([this] { m_searching = false; });
    m_lastSearch = runSearch();
    return m_lastSearch;
}

SearchOutcome VNSearch::runSearch()
{
    const QString typed = m_txtSearch->currentText();

    VNSearch *shared = sharedSearchDialog();
    if (shared != this)
        skipOnFail([&] { shared->setCategories(categories()); });

    if (firstUseBuildRunning())
        return refuse(QString::fromUtf16(firstUseMessage), typed);

    // The scope is built from the sura numbers now; what the settings hold is never run.
    // The comprehensive search reads every sura.
    QString scopeMessage;
    const std::optional<SuraScope> scope =
        m_checkAdv->isChecked() ? SuraScope{}
                                : parseSuraScope(chosenScope(), m_text1->text(), m_text2->text(),
                                                 m_text3->text(), &scopeMessage);
    if (!scope)
        return refuse(scopeMessage, typed);

    m_keptQuery = cleanSearchQuery(typed);
    m_txtSearch->setEditText(m_keptQuery);

    if (!m_checkSeperate->isChecked()) {
        skipOnFail([&] {
            if (Velnora2 *main = currentMainWindow())
                main->resetfrmAEHon();
        });
    }

    if (!categories().any())
        me_hide();

    if (m_check3->isChecked() && ignoresEverything(m_keptQuery))
        return refuse(QString::fromUtf16(ignoredCharactersMessage), m_keptQuery);

    const QString listed = m_text3->text();
    QString unblanked = listed;
    unblanked.remove(QLatin1Char(' '));
    if (unblanked != listed)
        setScopeBox(m_text3, unblanked);
    m_checkLumtex->setChecked(m_checkQn->isChecked() && m_checkSb->isChecked() &&
                              m_checkFn->isChecked());
    if (!m_presetSearch)
        save_settings();
    m_txtSearch->addItem(m_keptQuery);
    m_txtSearch->setEditText(m_keptQuery);
    QString query = m_keptQuery;
    // The comprehensive search matches its terms in the verse text as typed: the variant
    // boxes it hides leave them alone.
    if (!m_checkAdv->isChecked() && (m_check2->isChecked() || m_check3->isChecked()))
        query = wholeWordCleanup(query);

    m_scope = *scope;
    connectLanguage();
    if (m_checkAdv->isChecked())
        return searchComprehensive(query);
    if (!m_presetSearch)
        skipOnFail([&] { saveReaderSetting(ReaderKey::customs, m_custText->text()); });
    return m_checkSeperate->isChecked() ? searchApart(query) : searchIntoMainWindow(query);
}

SearchOutcome VNSearch::searchApart(const QString &query)
{
    SearchOutcome outcome;
    outcome.request = settle(query);
    if (!outcome.request.hasTestedTerm())
        return refuse(QString::fromUtf16(emptyQueryMessage), m_keptQuery);

    outcome.route = SearchRoute::Apart;
    skipOnFail([&] {
        if (Velnora2 *main = currentMainWindow())
            main->OFFson();
    });
    outcome.results = std::make_shared<SearchResults>();
    m_results = outcome.results;
    SearchSnapshot snapshot;
    snapshot.query = query;
    QString split = query;
    snapshot.terms = splitSearchTerms(split, searchTermSlots, false);
    snapshot.highlightMatches = m_check5->isChecked();
    snapshot.wholeWords = m_check2->isChecked();
    snapshot.ignoreSpecial = m_check3->isChecked();
    snapshot.categories = categories();
    outcome.results->setSnapshot(snapshot);

    initialize();
    outcome.results->run(outcome.request);
    me_hide();
    releaseResultsWith(openResultsWindow(this, outcome), outcome.results);
    Q_EMIT searchedApart(outcome);
    finish(m_keptQuery);
    return outcome;
}

SearchOutcome VNSearch::searchIntoMainWindow(const QString &query)
{
    SearchOutcome outcome;
    outcome.request = settle(query);
    if (!outcome.request.hasTestedTerm())
        return refuse(QString::fromUtf16(emptyQueryMessage), m_keptQuery);

    // Into the reading pane go the verses with their subtitles and footnotes, whatever the
    // boxes say.
    for (QCheckBox *box : {m_checkQn, m_checkSb, m_checkFn})
        box->setChecked(true);
    for (QCheckBox *box :
         {m_checkTopics, m_checkApp, m_checkTitle, m_checkGI, m_checkGI2, m_checkYN})
        box->setChecked(false);
    m_checkLumtex->setChecked(true);
    outcome.request.categories = categories();

    outcome.route = SearchRoute::MainWindow;
    if (!m_results)
        m_results = std::make_shared<SearchResults>();
    outcome.results = m_results;
    initialize();
    m_results->run(outcome.request);

    const DataControl *hits = m_results->dataControl(SearchText::Lumtex);
    Velnora2 *main = currentMainWindow();
    if (m_results->failed(SearchText::Lumtex)) {
        outcome.message = searchFailedMessage() + hits->lastError();
        inform(this, outcome.message);
    } else if (m_results->hitCount(SearchText::Lumtex) == 0) {
        outcome.message = QString::fromUtf16(noResultsMessage);
        inform(this, outcome.message);
    } else if (main) {
        const QString sql = hits->recordSource();
        skipOnFail([&] { main->setSQL2(sql); });
        // The emphasis takes the query as it would stand in SQL text.
        skipOnFail([&] { main->colorMV(sqlQuote(outcome.request.queryAsLeft())); });
        skipOnFail([&] { main->TopicOFF(); });
        hide();
    }
    m_results.reset();
    me_hide();
    // Only once this dialog is gone: a window that hides while active takes the focus away
    // with it where no window manager hands it on.
    skipOnFail([&] { focusMainWindow(); });
    finish(m_keptQuery);
    return outcome;
}

SearchOutcome VNSearch::searchComprehensive(const QString &query)
{
    const bool severalWords = query.contains(QLatin1String(" +")) ||
                              query.contains(QLatin1String(" /")) ||
                              query.contains(QLatin1String(" \\"));
    const auto refuseHere = [&](const QString &message) {
        SearchOutcome outcome = refuse(message, m_keptQuery);
        activateWindow();
        return outcome;
    };
    if (!severalWords)
        return refuseHere(QString::fromUtf16(oneWordMessage));
    const std::optional<int> blockSize = parseBlockSize(m_txtVD->text());
    if (!blockSize)
        return refuseHere(blockSizeMessage());
    if (m_txtVD->text().trimmed().isEmpty())
        m_txtVD->setText(QString::number(*blockSize));
    SearchOutcome outcome;
    outcome.request = planComprehensiveSearch(query, options(m_scope));
    // Absent words alone would match nearly every block of the book.
    const QList<TermCondition> conditions = termConditions(outcome.request.terms);
    if (std::none_of(conditions.begin(), conditions.end(),
                     [](const TermCondition &c) { return !c.absent; }))
        return refuseHere(QString::fromUtf16(nothingToOccurMessage));
    outcome.route = SearchRoute::Comprehensive;
    if (!m_results)
        m_results = std::make_shared<SearchResults>();
    outcome.results = m_results;
    // The results window may have gone while it was filled.
    VNSearch22 *window = Search_Adv(outcome.request, *blockSize);
    me_hide();
    if (window)
        skipOnFail([&] { showResultsWindow(this, window, outcome); });
    Q_EMIT searchedApart(outcome);
    finish(m_keptQuery);
    return outcome;
}

} // namespace velnora
