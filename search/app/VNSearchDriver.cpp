// RunSearch, the driver of every search: its guards, the clean-up of the query and the
// three roads a search takes.

#include "VNSearch.h"

#include "DataControl.h"
#include "DialogService.h"
#include "LanguageConnection.h"
#include "ReaderSettings.h"
#include "ResultsPaging.h"
#include "SearchConfig.h"
#include "SearchForm.h"
#include "SearchResults.h"
#include "SearchWindows.h"
#include "SqlText.h"
#include "StartupRules.h"
#include "VNSearch22.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace velnora {

namespace {

const char16_t noResultsMessage[] =
    u"No search results found or You hadn't selected any options from the \"Search the "
    u"following\" category in Search Window.";

void inform(QWidget *parent, const QString &text)
{
    dialogs().message(text, QString(), MessageIcon::Information, MessageButtons::Ok, parent);
}

} // namespace

void VNSearch::connectLanguage()
{
    // A connection of its own for each search, so that it follows the language chosen.
    connectToLanguage(m_simAdodc);
}

void VNSearch::initialize()
{
    if (!m_simAdodc->hasConnection())
        connectToLanguage(m_simAdodc);
    if (m_results)
        m_results->initialize(m_simAdodc->database());
}

SearchPlan VNSearch::plan(const SettledForm &settled)
{
    return planFormSearch(settled, [this] { return readWordGroups(*m_simAdodc); });
}

void VNSearch::releaseResultsWith(QObject *window, const std::shared_ptr<SearchResults> &results)
{
    connect(window, &QObject::destroyed, this, [this, window, shown = results.get()] {
        if (static_cast<QObject *>(m_comprehensiveWindow.data()) == window)
            m_comprehensiveWindow.clear();
        if (m_results.get() == shown) {
            m_results.reset();
            // The next search connects again.
            if (isHidden())
                m_simAdodc->clearConnection();
        }
        if (m_lastSearch.results.get() == shown)
            m_lastSearch.results.reset();
        releaseIfDone();
    });
}

void VNSearch::finish(const QString &query)
{
    m_txtSearch->setEditText(query);
    if (!m_presetSearch)
        saveSearchSetting(searchKey::txtSearch, query);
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
    const auto searched = qScopeGuard([this] {
        m_searching = false;
        releaseIfDone();
    });
    m_lastSearch = runSearch();
    return m_lastSearch;
}

SearchOutcome VNSearch::runSearch()
{
    const QString typed = m_txtSearch->currentText();

    VNSearch *shared = sharedSearchDialog();
    if (shared != this)
        shared->setCategories(categories());

    // The guards, the scope from the sura numbers (what the settings hold is never run)
    // and the clean-up of the query.
    const SettledForm settled = settleSearchForm(form(), firstUseBuildUnfinished());
    if (settled.refused() && !settled.cleaned)
        return refuse(settled.message, typed);

    m_keptQuery = settled.keptQuery;
    m_txtSearch->setEditText(m_keptQuery);

    if (!m_checkSeperate->isChecked()) {
        if (Velnora2 *main = currentMainWindow())
            main->resetfrmAEHon();
    }

    if (!categories().any())
        me_hide();

    if (settled.refused())
        return refuse(settled.message, m_keptQuery);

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

    m_scope = settled.options.scope;
    connectLanguage();
    if (settled.route == SearchRoute::Comprehensive)
        return searchComprehensive(settled);
    if (!m_presetSearch)
        saveReaderSetting(ReaderKey::customs, m_custText->text());
    return settled.route == SearchRoute::Apart ? searchApart(settled)
                                               : searchIntoMainWindow(settled);
}

SearchOutcome VNSearch::searchApart(const SettledForm &settled)
{
    const SearchPlan planned = plan(settled);
    if (planned.refused())
        return refuse(planned.message, m_keptQuery);

    SearchOutcome outcome;
    outcome.request = planned.request;
    outcome.route = SearchRoute::Apart;
    if (Velnora2 *main = currentMainWindow())
        main->OFFson();
    outcome.results = std::make_shared<SearchResults>();
    m_results = outcome.results;
    outcome.results->setSnapshot(searchSnapshot(settled, m_check5->isChecked()));

    initialize();
    outcome.results->run(outcome.request);
    me_hide();
    releaseResultsWith(openResultsWindow(this, outcome), outcome.results);
    Q_EMIT searchedApart(outcome);
    finish(m_keptQuery);
    return outcome;
}

SearchOutcome VNSearch::searchIntoMainWindow(const SettledForm &settled)
{
    const SearchPlan planned = plan(settled);
    if (planned.refused())
        return refuse(planned.message, m_keptQuery);

    SearchOutcome outcome;
    outcome.request = planned.request;
    // The boxes show the categories the reading pane gets.
    setCategories(outcome.request.categories);
    m_checkLumtex->setChecked(outcome.request.categories.lumtex);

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
        main->setSQL2(sql);
        // The emphasis takes the query as it would stand in SQL text.
        main->colorMV(sqlQuote(outcome.request.queryAsLeft()));
        main->TopicOFF();
        hide();
    }
    m_results.reset();
    me_hide();
    // Only once this dialog is gone: a window that hides while active takes the focus away
    // with it where no window manager hands it on.
    focusMainWindow();
    finish(m_keptQuery);
    return outcome;
}

SearchOutcome VNSearch::searchComprehensive(const SettledForm &settled)
{
    const SearchPlan planned = plan(settled);
    if (planned.blockSize > 0 && m_txtVD->text().trimmed().isEmpty())
        m_txtVD->setText(QString::number(planned.blockSize));
    if (planned.refused()) {
        SearchOutcome outcome = refuse(planned.message, m_keptQuery);
        activateWindow();
        return outcome;
    }
    SearchOutcome outcome;
    outcome.request = planned.request;
    outcome.route = SearchRoute::Comprehensive;
    if (!m_results)
        m_results = std::make_shared<SearchResults>();
    outcome.results = m_results;
    // The results window may have gone while it was filled.
    VNSearch22 *window = Search_Adv(outcome.request, planned.blockSize);
    me_hide();
    if (window)
        showResultsWindow(this, window, outcome);
    Q_EMIT searchedApart(outcome);
    finish(m_keptQuery);
    return outcome;
}

} // namespace velnora
