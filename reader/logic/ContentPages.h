#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velnora {

// The content pages beside the verses: where their files lie in a language's page folder,
// the SuraTable rows that hold their check values, and the texts their launchers show.

inline constexpr char16_t pageCorruptMessage[] = u"The file has been modified or corrupted.";
inline constexpr char16_t concordanceMissingMessage[] =
    u"The Concordance add-on for VN needs to be installed for this to start";
inline constexpr char16_t svenskaIndexMessage[] =
    u"This is presently not available in the Svenska version";
inline constexpr char16_t appendixListPrompt[] = u"Select to open Appendix from the list";
inline constexpr char16_t concordanceListPrompt[] =
    u"Select to open Verse, Subtitle, or Footnotes Concordance";

inline constexpr int appendixCount = 38;
inline constexpr int frontMatterPages = 7;

// A page of a language's page folder ("Files", the language, then the page's name) as a
// path inside the installation folder.
QString contentPagePath(const QString &language, const QString &page);

// "Appendices\Appendix " followed by the number in two digits and ".htm".
QString appendixPageName(int appendix);
// "File" followed by the page number.
QString frontMatterPageName(int page);

// The SuraTable row of an appendix page, and of a page named by its title.
QString appendixRowQuery(int appendix);
QString titleRowQuery(const QString &title);

// The appendix number a list text or a page title begins with: the numeric value of its
// first two characters, 0 when they hold no number. Callers check the range 1 to 38.
int appendixNumberOfText(const QString &text);
bool isAppendixNumber(int number);

struct ConcordancePage
{
    QString title;    // the browser's caption and address text
    QString fileName; // in the page folder
    QString rowTitle; // the SuraTable row's Title
};

// Verses, subtitles and footnotes, in the order of the browser's concordance list.
const QList<ConcordancePage> &concordancePages();
std::optional<ConcordancePage> concordanceByTitle(const QString &title);

// The GlosIndex title of the glossary and its heading: "ORDLISTA" for the language named
// exactly "SVENSKA", else "Glossary". The index is "Index".
QString glossaryTitle(const QString &language);
bool isSvenska(const QString &language);
QString glossIndexQuery(const QString &title);

} // namespace velnora
