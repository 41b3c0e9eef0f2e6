#include "SuraCaption.h"

#include "VbConvert.h"

namespace velnora {

QString suraCaptionHead(qint64 suraNumber, const QString &title, const QString &revelationRank)
{
    return QStringLiteral("Sura ") + vbStr(suraNumber) + QStringLiteral(": ") + title +
           QStringLiteral("   ") + QStringLiteral("   [Revelation Order: ") +
           vbTrim(revelationRank) + QLatin1Char(']');
}

QString verseCountCaptionSuffix(qint64 verseCount)
{
    return QStringLiteral("   [Verses:") + QString::number(verseCount) + QLatin1Char(']');
}

QString godVerseSumText(const QString &sum)
{
    return QStringLiteral("Cumulative sum of verses where the word GOD occurs = ") + sum;
}

QString godFrequencyText(const QString &count)
{
    return QStringLiteral("Cumulative frequency of the word GOD = ") + count;
}

} // namespace velnora
