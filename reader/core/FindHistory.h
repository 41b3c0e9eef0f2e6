#pragma once

#include <QString>
#include <QStringList>

namespace velnora {

// The find and replace histories of the program's find dialogs: the document viewer's
// find dialog and the article editor's find-and-replace dialog read and write the same
// texts, so a text searched for in one is offered in the other. Each list is stored as
// ten positions ("Text 0" to "Text 9"); a dialog's list holds the stored texts first and
// appends new ones behind them, so only its first ten entries outlive the dialog.
namespace FindHistory {

enum class List
{
    Find,    // section "FindText"
    Replace, // section "ReplaceText"
};

inline constexpr int storedEntries = 10;

// The settings application: "HOLLIN SOFTWARE", a backslash and the program's title.
QString application();
QString section(List list);
// The key of a position 0 to 9: "Text" and the digit after a blank.
QString key(int position);

// Whether a list holds a text, letter case ignored (as a list's exact search compares).
bool holds(const QStringList &entries, const QString &text);
// Appends a text unless the list holds it already; true when it was appended.
bool add(QStringList &entries, const QString &text);

// The stored texts as a dialog's list loads them: positions 0 to 9 in order, empty values
// skipped, a text that the list holds already (letter case ignored) not added again.
QStringList load(List list);
// Writes the list's first ten entries to their positions. An entry that is blank after
// trimming, or a position the list does not reach, keeps the value stored there. False
// when a value could not be written.
bool save(List list, const QStringList &entries);

} // namespace FindHistory

} // namespace velnora
