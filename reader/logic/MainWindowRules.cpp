#include "MainWindowRules.h"

#include "VbConvert.h"

#include <algorithm>
#include <limits>

namespace velnora {

QString suraListHeader()
{
    return QStringLiteral("Sura No.         Name            [Verses]");
}

QString suraListEntry(const QString &sura, const QString &title, const QString &verses)
{
    const QString head = (QStringLiteral("Sura ") + sura).leftJustified(8, QLatin1Char(' '));
    return (head + title).leftJustified(38, QLatin1Char(' ')) + QStringLiteral("[V.") + verses +
           QLatin1Char(']');
}

int suraNumberOfEntry(const QString &entry)
{
    const double n = vbVal(entry.mid(4, 4));
    if (n < 0 || n > std::numeric_limits<int>::max())
        return 0;
    return int(n);
}

QString appendixListEntry(qint64 appendix, const QString &title)
{
    const QString number = QString::number(appendix);
    return (appendix < 10 ? QStringLiteral("0") + number : number) + QStringLiteral(" :") + title;
}

VersesPerPage versesPerPageFromSetting(const QString &txtNV, const QString &currentVersesPerPage)
{
    VersesPerPage state;
    const double n = vbVal(txtNV);
    if (txtNV.isEmpty() || n == 1) {
        state.multiVerseMode = false;
        const bool unset = currentVersesPerPage.isEmpty() || vbVal(currentVersesPerPage) == 0;
        state.versesPerPage = unset ? QStringLiteral("1") : currentVersesPerPage;
        return state;
    }
    state.multiVerseMode = true;
    // No number (Val 0), or below one verse a page, would show nothing at all.
    state.versesPerPage = n < 1 ? QStringLiteral("1") : txtNV;
    return state;
}

int scrollPageStep(const QString &txtNV)
{
    const double n = vbVal(txtNV);
    if (txtNV.isEmpty() || n == 1)
        return 1;
    if (n < 1)
        return 1;
    return int(std::min<qint64>(roundHalfEven(n), std::numeric_limits<int>::max()));
}

int autoScrollStartInterval(const QString &autospeed)
{
    if (autospeed.isEmpty())
        return 70;
    const qint64 ms = roundHalfEven(vbVal(autospeed));
    return int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

int autoScrollPeriod(const QString &autospeed, qint64 paneCharacters, qint64 verseCharacters)
{
    constexpr double longest = 60000;
    const double period = autospeed.isEmpty() ? 80.0 * double(verseCharacters)
                                              : vbVal(autospeed) * double(paneCharacters);
    if (period > longest)
        return int(longest);
    return int(std::max<qint64>(0, roundHalfEven(period)));
}

} // namespace velnora
