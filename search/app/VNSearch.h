#pragma once

#include "ComprehensivePane.h"
#include "SearchForm.h"
#include "SearchOutcome.h"
#include "SearchRequest.h"
#include "SuraScope.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velnora {

class DataControl;
class SearchResults;
class VNSearch22;

// The search dialog: the query with its operator buttons, the options, the scope of suras,
// the categories, the order and the switch to the comprehensive search. Its Search button
// runs RunSearch, the driver of every search, which sends the hits to a results window of
// their own, to the current main window, or to the comprehensive search.
//
// Any number of dialogs exist: one per "Search (F2)" and "More Search", hidden for good
// after their search and released once their results windows are closed, and the
// program-wide sharedSearchDialog(), never shown, through which a selection is searched.
// The option rules, the settings and the driver live in VNSearch.cpp, VNSearchSettings.cpp
// and VNSearchDriver.cpp, the comprehensive search in VNSearchComprehensive.cpp.
class VNSearch : public QDialog
{
    Q_OBJECT

public:
    explicit VNSearch(QWidget *parent = nullptr);
    ~VNSearch() override;

    // Loads the "Search Config" settings into the controls; each value runs its control's
    // rule as a change by the user would.
    void get_settings();
    // Stores the controls under "Search Config" and the scope clause under "customs".
    void save_settings();
    // Connects the data controls of the dialog's results to the language database.
    void initialize();
    // Ticks Verses, Subtitles and Footnotes and hides the dialog.
    void me_hide();
    // A dialog that is never shown again once hidden ("Search (F2)", "More Search"): it
    // goes when it is hidden with no search running and no results window of its own open.
    void releaseWhenDone();
    // Places a results window: the current main window's cascade offsets plus half the
    // position of the shared dialog.
    void resizeVNSearch2(QWidget *resultsWindow) const;
    // Shows the categories other than the verse ones only while the hits go to a window
    // of their own.
    void checkSeperateRequired();

    // The Search button. Returns what became of the search (also kept as lastSearch()).
    SearchOutcome RunSearch();
    const SearchOutcome &lastSearch() const { return m_lastSearch; }

    // Presets the dialog for "Search Selected Word/Phrase": the text, every category, all
    // suras, "Highlight Matches", a window of its own, letter case ignored, no variants and
    // no automatic alternate words. The search that follows stores nothing.
    void presetForSelection(const QString &text);

    // What the boxes say now.
    SearchCategories categories() const;
    void setCategories(const SearchCategories &categories);
    // What the controls hold for a search; setForm sets them as a user would, each
    // control's rule running.
    SearchForm form() const;
    void setForm(const SearchForm &form);
    // The scope the last search ran with, built from the validated sura numbers.
    const SuraScope &scope() const { return m_scope; }
    // The dialog's results: those of its last search in the main window or of the
    // comprehensive search. Null until one ran.
    const std::shared_ptr<SearchResults> &results() const { return m_results; }

    // "Highlight Matches", which the reading pane ticks on the shared dialog.
    QCheckBox *Check5() const { return m_check5; }

    // What follows the putting together of the comprehensive pane of the window given:
    // by default a progress window over this dialog (FillProgress). Tests follow it
    // themselves.
    using FillProgressFor = std::function<PaneProgress(VNSearch22 *window)>;
    void setFillProgress(FillProgressFor progress) { m_fillProgress = std::move(progress); }

Q_SIGNALS:
    // A search whose hits go to a window of their own (or the comprehensive pane) has run:
    // the outcome holds the hits per category and the snapshot its window shows.
    void searchedApart(const velnora::SearchOutcome &outcome);

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectRules();

    // Option rules (VNSearch.cpp).
    void variantToggled(QCheckBox *box, bool ticked);
    void comprehensiveToggled(bool ticked);
    void chooseScope(ScopeOption option);
    ScopeOption chosenScope() const;
    void scopeBoxEdited(QLineEdit *box);
    void appendOperator(QChar op);
    // Empties a scope box without counting it as edited.
    void clearScopeBox(QLineEdit *box);
    // Sets a scope box as a change would: its rule runs when the text differs.
    void setScopeBox(QLineEdit *box, const QString &text);
    void focusMainWindow();

    // Settings (VNSearchSettings.cpp).
    void loadCheck(QCheckBox *box, const QString &key);
    void loadOption(QRadioButton *option, const QString &key);

    // The driver (VNSearchDriver.cpp).
    SearchOutcome runSearch();
    SearchOutcome refuse(const QString &message, const QString &query);
    SearchOutcome searchApart(const SettledForm &settled);
    SearchOutcome searchIntoMainWindow(const SettledForm &settled);
    SearchOutcome searchComprehensive(const SettledForm &settled);
    // The comprehensive search proper (VNSearchComprehensive.cpp): the blocks of
    // blockSize verses that meet the terms, written into the comprehensive pane of the
    // dialog's results window, which it returns; nullptr when the window went while it
    // was filled.
    VNSearch22 *Search_Adv(const SearchRequest &request, int blockSize);
    // search_sb and search_sb1: the search planned for the settled form, with the
    // alternate words read when asked for.
    SearchPlan plan(const SettledForm &settled);
    void finish(const QString &query);
    // The hits belong to the window that shows them: once it is gone, the dialog, which
    // lives on hidden (the shared one) or goes too, lets them and its connection go.
    void releaseResultsWith(QObject *window, const std::shared_ptr<SearchResults> &results);
    void connectLanguage();
    void releaseIfDone();

    QComboBox *m_txtSearch = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    std::array<QPushButton *, 4> m_command{};
    QGroupBox *m_frame1 = nullptr;
    QCheckBox *m_check5 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_checkAlt = nullptr;
    QCheckBox *m_checkSeperate = nullptr;
    QCheckBox *m_check3 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QGroupBox *m_frame4 = nullptr;
    std::array<QRadioButton *, 3> m_op{};
    QLineEdit *m_text1 = nullptr;
    QLabel *m_label9 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    std::array<QRadioButton *, 2> m_opOrder{};
    QGroupBox *m_frame3 = nullptr;
    QCheckBox *m_checkTitle = nullptr;
    QCheckBox *m_checkQn = nullptr;
    QCheckBox *m_checkSb = nullptr;
    QCheckBox *m_checkFn = nullptr;
    QCheckBox *m_checkApp = nullptr;
    QCheckBox *m_checkGI = nullptr;
    QCheckBox *m_checkGI2 = nullptr;
    QCheckBox *m_checkYN = nullptr;
    QCheckBox *m_checkTopics = nullptr;
    QCheckBox *m_checkLumtex = nullptr;
    QPushButton *m_checkAdv = nullptr;
    QLabel *m_label8 = nullptr;
    QLineEdit *m_txtVD = nullptr;
    QLabel *m_label2 = nullptr;
    QCheckBox *m_cShowFirst = nullptr;
    QLineEdit *m_opsel = nullptr;
    QLineEdit *m_custText = nullptr;
    DataControl *m_simAdodc = nullptr;

    // A rule is emptying a scope box: that is no edit.
    bool m_clearingScope = false;
    // The search of a selection: it stores none of the dialog's values.
    bool m_presetSearch = false;
    // A search lets the program answer the reader while it fills a long pane; another
    // search asked for meanwhile is not started inside it.
    bool m_searching = false;
    bool m_releaseWhenDone = false;
    // The query after the clean-up of the last search, given back to the box at its end.
    QString m_keptQuery;
    SuraScope m_scope;
    std::shared_ptr<SearchResults> m_results;
    // The results window of the dialog's comprehensive search, while it is open.
    QPointer<VNSearch22> m_comprehensiveWindow;
    FillProgressFor m_fillProgress;
    SearchOutcome m_lastSearch;
};

} // namespace velnora
