#include "AlternateWords.h"

#include "DataControl.h"
#include "QueryCleanup.h"
#include "Recordset.h"
#include "SearchTerms.h"
#include "VbConvert.h"
#include "WordGroupRows.h"

#include <algorithm>

namespace velnora {

QString wordGroupsSql()
{
    return QStringLiteral("Select * from SimWords");
}

QList<WordGroup> wordGroupsFrom(const Recordset &rows)
{
    QList<WordGroup> groups;
    const QStringList columns = wordGroupColumns();
    const int wordField = rows.fieldIndex(columns.first());
    QList<int> similarFields;
    for (qsizetype n = 1; n < columns.size(); ++n)
        similarFields.append(rows.fieldIndex(columns.at(n)));
    for (int row = 0; row < rows.recordCount(); ++row) {
        WordGroup group;
        group.word = rows.valueAt(row, wordField).toString();
        for (int field : similarFields)
            group.similars.append(field < 0 ? QString() : rows.valueAt(row, field).toString());
        groups.append(group);
    }
    return groups;
}

QList<WordGroup> readWordGroups(DataControl &control)
{
    control.setRecordSource(wordGroupsSql());
    if (!control.refresh())
        return {};
    return wordGroupsFrom(*control.recordset());
}

namespace {

bool belongsTo(const QString &term, const QStringList &words)
{
    return std::any_of(words.begin(), words.end(), [&](const QString &word) {
        return !word.isEmpty() && term.compare(word, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

AlternateWordsQuery expandAlternateWords(const QString &cleanQuery, const QList<WordGroup> &groups,
                                         bool automatic, bool wholeWordVariant)
{
    QString text = cleanQuery + QLatin1Char(' ');
    if (!hasSearchOperator(text))
        text.prepend(QLatin1Char('+'));
    const SearchTermList terms = splitSearchTerms(text, searchTermSlots, automatic);

    struct Pending
    {
        int termStart;
        int wordsFrom;
        int wordsTo;
    };
    QList<Pending> pending;
    const int last = std::min(terms.lastIndex, searchTermSlots - 1);
    for (int i = last; i >= 0; --i) {
        const SearchTerm &term = terms.entries.at(i);
        if (!term.text.contains(QLatin1Char('@')) || term.op == SearchTerm::None)
            continue;
        QString bare = term.text;
        bare = cleanGroupWord(bare.remove(QLatin1Char('@')), wholeWordVariant);
        const QChar op = term.op == SearchTerm::Required ? QLatin1Char('+')
                         : term.op == SearchTerm::Absent ? QLatin1Char('\\')
                                                         : QLatin1Char('/');
        const int from = int(text.size());
        for (const WordGroup &group : groups) {
            QStringList words{cleanGroupWord(group.word, wholeWordVariant)};
            for (const QString &similar : group.similars)
                words.append(cleanGroupWord(similar, wholeWordVariant));
            if (!belongsTo(bare, words))
                continue;
            // An obligatory term adds the group's own word too; the others only the similars.
            for (int w = term.op == SearchTerm::Required ? 0 : 1; w < words.size(); ++w) {
                if (!words.at(w).isEmpty())
                    text += op + words.at(w) + QLatin1Char(' ');
            }
        }
        if (term.op == SearchTerm::Required && text.size() > from)
            pending.append({term.start, from, int(text.size())});
    }

    // Every "@" goes; the spans move with the text before them.
    QList<int> shift(text.size() + 1, 0);
    QString query;
    query.reserve(text.size());
    for (qsizetype p = 0; p < text.size(); ++p) {
        shift[p] = int(p - query.size());
        if (text.at(p) != u'@')
            query += text.at(p);
    }
    shift[text.size()] = int(text.size() - query.size());

    AlternateWordsQuery result;
    result.query = query;
    for (const Pending &span : pending) {
        result.obligatoryGroups.append({span.termStart - shift[span.termStart],
                                        span.wordsFrom - shift[span.wordsFrom],
                                        span.wordsTo - shift[span.wordsTo]});
    }
    return result;
}

void assignAlternateGroups(SearchTermList &terms, const AlternateWordsQuery &expanded)
{
    for (int g = 0; g < expanded.obligatoryGroups.size(); ++g) {
        const AlternateWordsQuery::Span &span = expanded.obligatoryGroups.at(g);
        for (SearchTerm &term : terms.entries) {
            if (term.op != SearchTerm::Required)
                continue;
            if (term.start == span.termStart ||
                (term.start >= span.wordsFrom && term.start < span.wordsTo))
                term.group = g;
        }
    }
}

} // namespace velnora
