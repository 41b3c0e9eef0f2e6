#include "HeaderListRules.h"

#include "SqlText.h"

namespace velnora {

std::optional<HeaderList> headerList(const QString &kind, int sura, const QString &title)
{
    const QString n = sqlNumber(sura);
    if (kind == QLatin1String("Subtitles"))
        return HeaderList{QStringLiteral("Select * from Headers where sura=") + n,
                          QStringLiteral("Subtitles - ") + title, HeaderListGrid::Subtitles};
    if (kind == QLatin1String("SubtitlesAll"))
        return HeaderList{QStringLiteral("Select * from Headers order by sura, verse"),
                          QStringLiteral("Subtitles - Quran"), HeaderListGrid::Subtitles};
    if (kind == QLatin1String("Footers"))
        return HeaderList{QStringLiteral("Select * from Footers where sura=") + n,
                          QStringLiteral("Footnotes - ") + title, HeaderListGrid::Footnotes};
    if (kind == QLatin1String("FootersAll"))
        return HeaderList{QStringLiteral("Select * from Footers order by sura, verse"),
                          QStringLiteral("Footnotes - Quran"), HeaderListGrid::Footnotes};
    if (kind == QLatin1String("Personal Notes"))
        return HeaderList{QStringLiteral("Select * from Lumtex where sura=") + n +
                              QStringLiteral(" and YourNotes <> '' order by sura,verse"),
                          QStringLiteral("Personal Notes - ") + title,
                          HeaderListGrid::PersonalNotes};
    if (kind == QLatin1String("Personal Notes All"))
        return HeaderList{
            QStringLiteral("Select * from Lumtex where YourNotes <> '' order by sura, verse"),
            QStringLiteral("Personal Notes - Quran"), HeaderListGrid::PersonalNotes};
    return std::nullopt;
}

QString headerJumpQuery(int sura)
{
    return QStringLiteral("Select * from Lumtex where sura=") + sqlNumber(sura) +
           QStringLiteral(" order by sura, verse");
}

} // namespace velnora
