#include "FindDialogs.h"

#include "DialogService.h"
#include "NamedWidgets.h"
#include "RichTextBox.h"
#include "ScopeGuards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velnora {

FindDialogForm buildFindDialogForm(QDialog *dialog, const QString &objectName, bool replacing)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(QStringLiteral("Find and Replace"));
    dialog->setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    fixSizeInTwips(dialog, 4515, 2325);

    FindDialogForm form;
    auto *frame = named(new QGroupBox(dialog), "Frame1");
    placeInTwips(frame, 120, 0, 2895, 2250);
    auto list = [&](const char *labelName, const char *caption, const char *name,
                    const char *button, int top, bool shown) {
        auto *label = named(new QLabel(QString::fromLatin1(caption), frame), labelName);
        placeInTwips(label, 240, top, 2415, 255);
        auto *box = named(new QComboBox(frame), name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        placeInTwips(box, 120, top + 280, 2415, 315);
        label->setBuddy(box);
        auto *selection = named(new QPushButton(QStringLiteral("."), frame), button);
        selection->setToolTip(QStringLiteral("Get selected text"));
        selection->setAutoDefault(false);
        placeInTwips(selection, 2560, top + 280, 255, 315);
        for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(box),
                           static_cast<QWidget *>(selection)})
            w->setVisible(shown);
        return std::pair{box, selection};
    };
    std::tie(form.cboFind, form.cmdSelection0) =
        list("Label1", "Find...", "cboFind", "cmdSelection0", 200, true);
    std::tie(form.cboReplace, form.cmdSelection1) =
        list("Label2", "Replace...", "cboReplace", "cmdSelection1", 800, replacing);
    form.ChCase = named(new QCheckBox(QStringLiteral("Match Case"), frame), "ChCase");
    placeInTwips(form.ChCase, 240, 1440, 2415, 255);
    form.ChWord = named(new QCheckBox(QStringLiteral("Whole word"), frame), "ChWord");
    placeInTwips(form.ChWord, 240, 1800, 2415, 255);

    int top = 120;
    auto button = [&](const char *name, const char *caption, bool shown) {
        QPushButton *b = namedButton(dialog, name, QString::fromLatin1(caption));
        placeInTwips(b, 3120, top, 1275, 375);
        b->setVisible(shown);
        if (shown)
            top += 480;
        return b;
    };
    form.cmdFindNext = button("cmdFindNext", "Find Next", true);
    form.cmdFindNext->setDefault(true);
    form.cmdReplace = button("cmdReplace", "Replace", replacing);
    form.cmdReplaceAll = button("cmdReplaceAll", "Replace All", replacing);
    form.cmdCancel = button("cmdCancel", "Cancel", true);

    loadHistory(form.cboFind, FindHistory::List::Find);
    loadHistory(form.cboReplace, FindHistory::List::Replace);
    return form;
}

QStringList historyEntries(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

void addHistoryEntry(QComboBox *list, const QString &text)
{
    // Adding the first entry would select it and count as an edit of the text.
    const QSignalBlocker quiet(list);
    if (!FindHistory::holds(historyEntries(list), text))
        list->addItem(text);
    list->setEditText(text);
}

void loadHistory(QComboBox *list, FindHistory::List which)
{
    const QSignalBlocker quiet(list);
    for (const QString &text : FindHistory::load(which)) {
        if (!FindHistory::holds(historyEntries(list), text))
            list->addItem(text);
    }
    list->setEditText(QString());
}

bool saveHistory(const QComboBox *list, FindHistory::List which)
{
    return FindHistory::save(which, historyEntries(list));
}

void matchBackground(QComboBox *list, const RichTextBox *box)
{
    QPalette p = list->palette();
    p.setColor(QPalette::Base, box->palette().color(QPalette::Base));
    list->setPalette(p);
}

TextFindOptions findOptions(const QCheckBox *wholeWord, const QCheckBox *matchCase)
{
    TextFindOptions options;
    options.wholeWord = wholeWord->isChecked();
    options.matchCase = matchCase->isChecked();
    return options;
}

int findNextInBox(RichTextBox *box, const QString &text, TextFindOptions options, int *searchStart,
                  QWidget *dialog)
{
    RichTextBox::FindOptions flags;
    if (options.wholeWord)
        flags |= RichTextBox::WholeWord;
    if (options.matchCase)
        flags |= RichTextBox::MatchCase;
    int found = -1;
    {
        const UpdateSuspender still(box->window());
        found = box->find(text, *searchStart, -1, flags);
    }
    if (found < 0) {
        *searchStart = 0;
        dialogs().message(QStringLiteral("End of search reached."), QString(),
                          MessageIcon::Information, MessageButtons::Ok, dialog);
        return -1;
    }
    *searchStart = found + int(text.size());
    box->setFocus();
    return found;
}

} // namespace velnora
