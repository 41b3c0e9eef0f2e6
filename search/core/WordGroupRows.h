#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace velnora {

// The columns of the word-group table SimWords in the order the editor's boxes follow
// them: "Word/Phrase", then Similar1 to Similar9.
QStringList wordGroupColumns();

// A box's text as the table stores it: an empty box (or one of blanks only) is Null, any
// other text exactly as typed.
QVariant wordGroupValue(const QString &boxText);

// Whether a group's boxes hold no word at all; such a new group is not stored.
bool isEmptyWordGroup(const QStringList &boxTexts);

// One column of a stored group that the boxes change.
struct WordGroupChange
{
    int column = 0; // index into wordGroupColumns()
    QVariant value; // as wordGroupValue() gives it
};

// What writing the boxes into a stored group changes: every column whose box shows
// another text than the row holds (Null counts as empty text), so an untouched box,
// and with it a column the editor never shows, keeps its value.
QList<WordGroupChange> wordGroupChanges(const QVector<QVariant> &stored,
                                        const QStringList &boxTexts);

} // namespace velnora
