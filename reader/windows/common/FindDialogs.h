#pragma once

#include "FindHistory.h"
#include "TextFind.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDialog;
class QPushButton;
class QWidget;

namespace velnora {

class RichTextBox;

// What the program's find dialogs share: the document viewer's find dialog and the
// article editor's find-and-replace dialog keep their histories in drop-down lists and
// find in a rich-text box in the same way.

// The form both dialogs are built on, named as the dialogs' controls are.
struct FindDialogForm
{
    QComboBox *cboFind = nullptr;
    QComboBox *cboReplace = nullptr;
    QPushButton *cmdSelection0 = nullptr; // "." beside the find text
    QPushButton *cmdSelection1 = nullptr; // "." beside the replacement
    QCheckBox *ChCase = nullptr;
    QCheckBox *ChWord = nullptr;
    QPushButton *cmdFindNext = nullptr; // the default button
    QPushButton *cmdReplace = nullptr;
    QPushButton *cmdReplaceAll = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Builds the fixed tool window "Find and Replace" into `dialog`, which is deleted when it
// closes, and fills both lists from the stored histories. Without `replacing` the replace
// part stays hidden (its list still keeps the replace history) and Cancel stands right
// below Find Next.
FindDialogForm buildFindDialogForm(QDialog *dialog, const QString &objectName, bool replacing);

// The entries of a history list.
QStringList historyEntries(const QComboBox *list);
// Appends a text to a history list unless the list holds it (letter case ignored). The
// list's edit text stays the text, and adding never counts as an edit of it.
void addHistoryEntry(QComboBox *list, const QString &text);
// Fills a history list from the store, leaving its edit text empty.
void loadHistory(QComboBox *list, FindHistory::List which);
// Writes a history list's first entries back to the store.
bool saveHistory(const QComboBox *list, FindHistory::List which);

// The lists take the background colour of the box they search.
void matchBackground(QComboBox *list, const RichTextBox *box);

// The options of the dialog's "Whole word" and "Match Case" boxes.
TextFindOptions findOptions(const QCheckBox *wholeWord, const QCheckBox *matchCase);

// Find Next in a box: from *searchStart to the end, the match selected, the box's window
// not repainting meanwhile. A match moves *searchStart behind it and gives the box the
// focus; no match puts *searchStart back to 0 and says "End of search reached." over
// `dialog`. The match's position, or -1.
int findNextInBox(RichTextBox *box, const QString &text, TextFindOptions options, int *searchStart,
                  QWidget *dialog);

} // namespace velnora
