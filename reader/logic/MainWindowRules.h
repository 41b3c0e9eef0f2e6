#pragma once

#include <QString>

namespace velnora {

// Entry 0 of the sura list.
QString suraListHeader();

// Entry n of the sura list: "Sura n" filled to 8 characters, the title, the whole filled to
// 38 characters, then "[V.verses]". Longer texts are not cut.
QString suraListEntry(const QString &sura, const QString &title, const QString &verses);

// The sura number of a sura-list entry, read from its characters 5 to 8.
int suraNumberOfEntry(const QString &entry);

// An appendix-list entry: the number in two digits, " :", the title.
QString appendixListEntry(qint64 appendix, const QString &title);

// The verses-per-page state of a main window as the setting txtNV decides it.
struct VersesPerPage
{
    bool multiVerseMode = false;
    QString versesPerPage;
};

VersesPerPage versesPerPageFromSetting(const QString &txtNV, const QString &currentVersesPerPage);

// The verse scroll bar's page step for the setting txtNV (at least 1).
int scrollPageStep(const QString &txtNV);

// The auto-scroll timer's first interval for the setting autospeed.
int autoScrollStartInterval(const QString &autospeed);

// How long auto-scroll leaves a page on screen, in milliseconds: autospeed (the number it
// begins with) times the characters of the reading pane's text, or, with autospeed empty,
// 80 times those of the verse's stored text; at most 60000 either way.
int autoScrollPeriod(const QString &autospeed, qint64 paneCharacters, qint64 verseCharacters);

} // namespace velnora
