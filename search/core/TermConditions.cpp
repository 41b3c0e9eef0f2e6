#include "TermConditions.h"

#include <algorithm>

namespace velnora {

QList<TermCondition> termConditions(const SearchTermList &terms)
{
    const QList<SearchTerm> &entries = terms.entries;
    const bool anyRequired = std::any_of(entries.begin(), entries.end(), [](const SearchTerm &t) {
        return t.isTested() && t.op == SearchTerm::Required;
    });

    QList<TermCondition> conditions;
    // Where a required group and the optional terms already have their condition.
    QList<std::pair<int, qsizetype>> groupAt;
    qsizetype optionalAt = -1;
    const auto addAlternative = [&](qsizetype at, const QString &text) {
        if (!conditions[at].alternatives.contains(text))
            conditions[at].alternatives.append(text);
    };
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const SearchTerm &term = entries.at(i);
        if (!term.isTested())
            continue;
        switch (term.op) {
        case SearchTerm::Absent:
            conditions.append(TermCondition{true, {term.text}});
            break;
        case SearchTerm::Optional:
            // With a "+" term the optional ones decide nothing.
            if (anyRequired)
                break;
            if (optionalAt < 0) {
                optionalAt = conditions.size();
                conditions.append(TermCondition{});
            }
            addAlternative(optionalAt, term.text);
            break;
        case SearchTerm::Required: {
            if (term.group < 0) {
                conditions.append(TermCondition{false, {term.text}});
                break;
            }
            const auto found = std::find_if(groupAt.begin(), groupAt.end(),
                                            [&](const auto &g) { return g.first == term.group; });
            if (found != groupAt.end()) {
                addAlternative(found->second, term.text);
            } else {
                groupAt.append({term.group, conditions.size()});
                conditions.append(TermCondition{false, {term.text}});
            }
            break;
        }
        default:
            break;
        }
    }
    return conditions;
}

bool meetsTermConditions(const QList<TermCondition> &conditions,
                         const std::function<bool(const QString &term)> &occurs)
{
    if (conditions.isEmpty())
        return false;
    for (const TermCondition &condition : conditions) {
        const bool any =
            std::any_of(condition.alternatives.begin(), condition.alternatives.end(), occurs);
        if (any == condition.absent)
            return false;
    }
    return true;
}

QString conditionGroup(const QList<TermCondition> &conditions,
                       const std::function<QString(const QString &term)> &test)
{
    QString chain;
    for (const TermCondition &condition : conditions) {
        chain += condition.absent ? QLatin1String(" and not ") : QLatin1String(" and ");
        if (condition.alternatives.size() == 1) {
            chain += test(condition.alternatives.first());
            continue;
        }
        QStringList tests;
        for (const QString &term : condition.alternatives)
            tests.append(test(term));
        chain += QLatin1Char('(') + tests.join(QLatin1String(" or ")) + QLatin1Char(')');
    }
    // " and" goes, so the group begins with a blank, as the search has always written it.
    return chain.mid(4);
}

} // namespace velnora
