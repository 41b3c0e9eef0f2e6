#pragma once

#include "SearchCategory.h"
#include "SearchRequest.h"
#include "SearchTerms.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

namespace velnora {

class DataControl;
class Database;

// What a results window keeps of the dialog that ran its search, so that its tabs and
// its emphasis follow that search and not whatever a dialog shows later.
struct SearchSnapshot
{
    // The query as the dialog's box held it when the search began (cleaned, apostrophes
    // single, before any alternate words).
    QString query;
    // Its terms as the results window splits them for emphasis: no blank appended.
    SearchTermList terms;
    bool highlightMatches = false; // "Highlight Matches"
    bool wholeWords = false;       // "Match Whole Words/Phrases"
    bool ignoreSpecial = false;    // "Ignore Special Characters"
    // The tabs to show: the categories searched.
    SearchCategories categories;
};

// The hits of one search: one data control per text, named as the results window names
// them, with the SQL text each was given and its rows. A results window shows them; the
// main-window mode hands the verse hits to the main window.
class SearchResults : public QObject
{
    Q_OBJECT

public:
    explicit SearchResults(QObject *parent = nullptr);
    ~SearchResults() override;

    DataControl *dataControl(SearchText text) const;

    // Gives every data control that has no connection yet this one.
    void initialize(const std::shared_ptr<Database> &db);

    // Queries every text the request's categories cover, with the builder's SQL text: the
    // queries run side by side on read connections of their own, and the data controls take
    // their rows in the order of searchTextOrder. Texts not covered keep what they had. A
    // text the database refuses is marked failed and the others still run. Without a
    // builder nothing is queried.
    void run(const SearchRequest &request);

    // Whether the last run queried the text; whether its query failed; its rows.
    bool queried(SearchText text) const;
    bool failed(SearchText text) const;
    int hitCount(SearchText text) const;

    const SearchSnapshot &snapshot() const { return m_snapshot; }
    void setSnapshot(const SearchSnapshot &snapshot) { m_snapshot = snapshot; }

private:
    struct Slot
    {
        DataControl *control = nullptr;
        bool queried = false;
        bool failed = false;
    };
    const Slot &slot(SearchText text) const { return m_slots.at(std::size_t(text)); }

    std::array<Slot, searchTextOrder.size()> m_slots;
    SearchSnapshot m_snapshot;
};

} // namespace velnora
