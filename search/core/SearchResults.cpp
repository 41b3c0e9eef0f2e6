#include "SearchResults.h"

#include "CategorySql.h"
#include "DataControl.h"
#include "ReadSideBySide.h"

namespace velnora {

SearchResults::SearchResults(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SearchResults"));
    for (SearchText text : searchTextOrder) {
        auto *control = new DataControl(this);
        control->setObjectName(dataControlName(text));
        m_slots.at(std::size_t(text)).control = control;
    }
}

SearchResults::~SearchResults() = default;

DataControl *SearchResults::dataControl(SearchText text) const
{
    return slot(text).control;
}

void SearchResults::initialize(const std::shared_ptr<Database> &db)
{
    for (Slot &s : m_slots) {
        if (!s.control->hasConnection())
            s.control->setDatabase(db);
    }
}

void SearchResults::run(const SearchRequest &request)
{
    for (Slot &s : m_slots)
        s.queried = s.failed = false;
    const CategorySqlBuilder build = categorySqlBuilder(request.way);
    if (!build)
        return;
    QVector<SearchText> texts;
    QVector<ReadJob> jobs;
    for (SearchText text : searchTextOrder) {
        if (!request.categories.covers(text))
            continue;
        const QString sql = build(text, request);
        if (sql.isEmpty())
            continue;
        DataControl *control = slot(text).control;
        control->setRecordSource(sql);
        texts.append(text);
        jobs.append({control->database(), sql});
    }
    // The texts are read side by side and take their rows in the order above.
    QVector<RecordsetRows> rows = readSideBySide(jobs);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Slot &s = m_slots.at(std::size_t(texts[i]));
        s.queried = true;
        s.failed = !s.control->refresh(std::move(rows[i]));
    }
}

bool SearchResults::queried(SearchText text) const
{
    return slot(text).queried;
}

bool SearchResults::failed(SearchText text) const
{
    return slot(text).failed;
}

int SearchResults::hitCount(SearchText text) const
{
    return slot(text).control->recordset()->recordCount();
}

} // namespace velnora
