#include "WordGroupRows.h"

#include <algorithm>

namespace velnora {

QStringList wordGroupColumns()
{
    QStringList columns{QStringLiteral("Word/Phrase")};
    for (int n = 1; n <= 9; ++n)
        columns.append(QStringLiteral("Similar%1").arg(n));
    return columns;
}

QVariant wordGroupValue(const QString &boxText)
{
    if (boxText.trimmed().isEmpty())
        return {};
    return boxText;
}

bool isEmptyWordGroup(const QStringList &boxTexts)
{
    return std::all_of(boxTexts.begin(), boxTexts.end(),
                       [](const QString &text) { return !wordGroupValue(text).isValid(); });
}

QList<WordGroupChange> wordGroupChanges(const QVector<QVariant> &stored,
                                        const QStringList &boxTexts)
{
    QList<WordGroupChange> changes;
    for (int column = 0; column < boxTexts.size(); ++column) {
        const QVariant value = column < stored.size() ? stored.at(column) : QVariant();
        const QString storedText = value.isValid() ? value.toString() : QString();
        if (storedText != boxTexts.at(column))
            changes.append({column, wordGroupValue(boxTexts.at(column))});
    }
    return changes;
}

} // namespace velnora
