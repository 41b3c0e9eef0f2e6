#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velnora {

// The scope options of the search dialog, by their index.
enum class ScopeOption
{
    AllSuras = 0,
    RangeOfSuras = 1,
    SpecifiedSuras = 2,
};

// The suras a search covers, from validated sura numbers.
struct SuraScope
{
    static constexpr int firstSura = 1;
    static constexpr int lastSura = 114;

    ScopeOption option = ScopeOption::AllSuras;
    int first = firstSura; // range
    int last = lastSura;
    QList<int> suras; // list

    bool operator==(const SuraScope &) const = default;
};

// The scope the dialog's option and boxes ask for. A range box holds one sura number, the
// list box sura numbers separated by commas (blanks anywhere and empty items are
// ignored). An empty range box leaves that end open; an empty list, or a range with both
// boxes empty, covers all suras. Anything else, a number outside 1 to 114 or a range whose
// first sura is greater than its last is refused: nullopt, with the message for the user.
std::optional<SuraScope> parseSuraScope(ScopeOption option, const QString &text1,
                                        const QString &text2, const QString &text3,
                                        QString *message = nullptr);

// The scope condition the category queries append, built from the numbers only. The
// qualified form names the sura column "Lumtex.sura", the bare form "sura". All suras: "".
//   range " and Lumtex.sura >= 5 and Lumtex.sura <= 9"
//   list  "and (Lumtex.sura =2 or Lumtex.sura=7)"
QString qualifiedScope(const SuraScope &scope);
QString bareScope(const SuraScope &scope);
// The same condition on any sura column ("Headers.sura", ...).
QString scopeOn(const SuraScope &scope, const QString &column);

// The clause texts the dialog shows in its hidden box CustText and stores under "customs"
// for other programs that read them; built from the digits (and commas) of the boxes as
// typed, they are never run.
QString rangeClauseText(const QString &text1, const QString &text2);
QString listClauseText(const QString &text3);

} // namespace velnora
