#pragma once

#include "SearchTerms.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velnora {

// What a term list asks of a text. Every "+" term must occur (a term and the alternate
// words that share its group count as one: any of them will do), no "\" term may occur,
// and when there is no "+" term at least one "/" term must occur. The text before the
// first operator and empty terms ask nothing.
//
// The conditions stand in the order the category queries have always listed them: the
// last term first.
struct TermCondition
{
    bool absent = false;
    // Any of these satisfies a present condition; an absent one has exactly one.
    QStringList alternatives;

    bool operator==(const TermCondition &) const = default;
};

QList<TermCondition> termConditions(const SearchTermList &terms);

// Whether a text meets the conditions, given a test of whether a term occurs in it.
// Without conditions nothing meets them.
bool meetsTermConditions(const QList<TermCondition> &conditions,
                         const std::function<bool(const QString &term)> &occurs);

// The condition group of a category query, without its enclosing parentheses: each
// condition joined by " and " or " and not ", alternatives in parentheses joined by
// " or ", and the first joiner's leading " and" dropped, as in
// " not instr(1,Q.Words,'wrath',1) and instr(1,Q.Words,'mercy',1)". Empty without
// conditions.
QString conditionGroup(const QList<TermCondition> &conditions,
                       const std::function<QString(const QString &term)> &test);

} // namespace velnora
