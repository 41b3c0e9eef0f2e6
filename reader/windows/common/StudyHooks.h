#pragma once

#include "ServiceSlot.h"

#include <QString>

#include <functional>

class QWidget;

namespace velnora {

// How the reader's windows open the notes dialog, which belongs to the study tools. The
// study windows fill every member when they are part of the program; until then the
// members are empty and the commands that need them do nothing. Each opener puts the
// dialog into its own mode and layout, shows it modeless with `owner` as its transient
// owner (the current main window, or the search results window for its footnote view)
// and makes it the front window.
struct StudyHooks
{
    // "My Notes (F11)": the reader's note on a verse, for editing, with Update, Cancel and
    // "General Notes".
    std::function<void(QWidget *owner, int sura, int verse)> showVerseNote;
    // "Footnotes (F9)" and the footnotes of a verse selected in a pane: the verse's
    // footnote, read-only, without buttons. False, with nothing shown, when the verse has no
    // footnote; the caller then says "No Footnotes for this Verse." where its window asks
    // for that.
    std::function<bool(QWidget *owner, int sura, int verse)> showFootnotes;
    // The document viewer's "My Notes": the general notes, for editing.
    std::function<void(QWidget *owner)> showGeneralNotes;
    // The browser window's "My Notes": the note on an appendix, for editing.
    // `appendixNumber` is the first two characters of the browser's address box, the
    // appendix number in two digits ("01" to "38").
    std::function<void(QWidget *owner, const QString &appendixNumber)> showAppendixNotes;
    // The language changed (ReloadLanguage): unloads the notes dialog, so that its next use
    // connects to the new language database.
    std::function<void()> unloadNotes;

    // The counting tools of the "T&ools" menu, each shown modeless with `owner` as its
    // transient owner: "&GV Calculator" the gematrical calculator, "&Number Division" the
    // default long-number division window, "&Word Count" the word occurrence counter.
    std::function<void(QWidget *owner)> openCalculator;
    std::function<void(QWidget *owner)> openNumberDivision;
    std::function<void(QWidget *owner)> openWordCount;

    // "Write to File/Printer (F5)": the export window, shown modeless with `owner` as its
    // transient owner, its range boxes and text emptied (`clearAll`).
    std::function<void(QWidget *owner)> openExport;
    // "Article Editor (F7)": the article editor, shown modeless with `owner` as its
    // transient owner, keeping the article it holds; returns the editor's window, which the
    // main window then places.
    std::function<QWidget *(QWidget *owner)> openArticleEditor;

    // "Backup your Notes & Topics": the backup window, shown modeless with `owner` as its
    // transient owner, centred on it when it was not shown.
    std::function<void(QWidget *owner)> openBackup;
    // The main window's start-up: merges the backup at `path` into My Collection through
    // the backup window, which is then hidden; true when the merge succeeded.
    std::function<bool(const QString &path)> mergeBackup;
    // Unloads the backup window, as every main window's start-up does after its merge.
    std::function<void()> unloadBackup;
};

// The hooks in use: the program's own, or a replacement a test put in place.
inline StudyHooks &studyHooks()
{
    return replacementOrOwn<StudyHooks>();
}

// What a window says when the verse whose footnotes were asked for has none.
inline constexpr char16_t noFootnotesMessage[] = u"No Footnotes for this Verse.";

} // namespace velnora
