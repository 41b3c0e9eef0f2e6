#include "DemoText.h"

#include <QRegularExpression>

namespace velnora::demo {

namespace {

const QStringList subjects = {
    QStringLiteral("GOD"),
    QStringLiteral("GOD"),
    QStringLiteral("your Lord"),
    QStringLiteral("the believers"),
    QStringLiteral("those who disbelieve"),
    QStringLiteral("the people of the town"),
    QStringLiteral("Moses"),
    QStringLiteral("Abraham"),
    QStringLiteral("Noah"),
    QStringLiteral("the messengers"),
    QStringLiteral("every soul"),
    QStringLiteral("the angels"),
    QStringLiteral("the righteous"),
    QStringLiteral("the hypocrites"),
    QStringLiteral("the wise"),
    QStringLiteral("the children of Israel"),
    QStringLiteral("the people of the scripture"),
    QStringLiteral("the heavens and the earth"),
    QStringLiteral("the night"),
    QStringLiteral("the sea"),
    QStringLiteral("the patient ones"),
    QStringLiteral("they"),
    QStringLiteral("you"),
    QStringLiteral("we"),
    QStringLiteral("the guilty"),
};

const QStringList verbs = {
    QStringLiteral("knew"),          QStringLiteral("saw"),           QStringLiteral("guided"),
    QStringLiteral("rewarded"),      QStringLiteral("warned"),        QStringLiteral("forgave"),
    QStringLiteral("remembered"),    QStringLiteral("created"),       QStringLiteral("sent down"),
    QStringLiteral("promised"),      QStringLiteral("will judge"),    QStringLiteral("brought"),
    QStringLiteral("recited"),       QStringLiteral("rejected"),      QStringLiteral("followed"),
    QStringLiteral("gave"),          QStringLiteral("praised"),       QStringLiteral("obeyed"),
    QStringLiteral("shall receive"), QStringLiteral("believed in"),   QStringLiteral("feared"),
    QStringLiteral("called upon"),   QStringLiteral("shall inherit"), QStringLiteral("sought"),
    QStringLiteral("will see"),      QStringLiteral("honoured"),      QStringLiteral("denied"),
    QStringLiteral("witnessed"),
};

const QStringList objects = {
    QStringLiteral("the righteous"),
    QStringLiteral("His servants"),
    QStringLiteral("mercy"),
    QStringLiteral("a great reward"),
    QStringLiteral("the scripture"),
    QStringLiteral("the truth"),
    QStringLiteral("the signs"),
    QStringLiteral("the Day of Judgment"),
    QStringLiteral("a painful retribution"),
    QStringLiteral("the gardens"),
    QStringLiteral("the rain from the sky"),
    QStringLiteral("the fruits of the earth"),
    QStringLiteral("their parents"),
    QStringLiteral("the orphans"),
    QStringLiteral("the poor"),
    QStringLiteral("the contact prayers"),
    QStringLiteral("the obligatory charity"),
    QStringLiteral("the wrath of the Lord"),
    QStringLiteral("a clear proof"),
    QStringLiteral("the light"),
    QStringLiteral("the sun and the moon"),
    QStringLiteral("the covenant"),
    QStringLiteral("peace"),
    QStringLiteral("His messengers"),
    QStringLiteral("the people's wealth"),
    QStringLiteral("the Sacred Masjid"),
};

const QStringList adjuncts = {
    QStringLiteral("on the Day of Resurrection"),
    QStringLiteral("in the Hereafter"),
    QStringLiteral("with mercy"),
    QStringLiteral("from His wrath"),
    QStringLiteral("for those who reflect"),
    QStringLiteral("by night and by day"),
    QStringLiteral("in this life"),
    QStringLiteral("without any doubt"),
    QStringLiteral("in due time"),
    QStringLiteral("as a test"),
    QStringLiteral("in the land"),
    QStringLiteral("among the nations"),
    QStringLiteral("with patience"),
    QStringLiteral("before the appointed time"),
    QStringLiteral("out of His grace"),
    QStringLiteral("in truth"),
    QStringLiteral("upon the waters"),
};

const QStringList closings = {
    QStringLiteral("GOD is Forgiver, Most Merciful"),
    QStringLiteral("GOD is fully aware of all things"),
    QStringLiteral("GOD is Omnipotent"),
    QStringLiteral("GOD's mercy is near"),
    QStringLiteral("His wrath falls upon the wicked"),
    QStringLiteral("your Lord is the Most Wise"),
    QStringLiteral("these are signs for people who understand"),
    QStringLiteral("the outcome belongs to the righteous"),
    QStringLiteral("such is the law of GOD"),
    QStringLiteral("they will surely return"),
};

const QStringList headingWords = {
    QStringLiteral("Mercy"),   QStringLiteral("Wrath"),       QStringLiteral("The Believers"),
    QStringLiteral("Charity"), QStringLiteral("Patience"),    QStringLiteral("The Messengers"),
    QStringLiteral("Prayer"),  QStringLiteral("Creation"),    QStringLiteral("The Hereafter"),
    QStringLiteral("Justice"), QStringLiteral("Fasting"),     QStringLiteral("The Scripture"),
    QStringLiteral("Moses"),   QStringLiteral("Abraham"),     QStringLiteral("Noah"),
    QStringLiteral("Signs"),   QStringLiteral("Guidance"),    QStringLiteral("Repentance"),
    QStringLiteral("Family"),  QStringLiteral("The Orphans"), QStringLiteral("Pilgrimage"),
    QStringLiteral("Light"),   QStringLiteral("Judgment"),    QStringLiteral("Covenant"),
};

const QStringList headingLinks = {
    QStringLiteral("and"),    QStringLiteral("of"),     QStringLiteral("for"),
    QStringLiteral("versus"), QStringLiteral("Before"), QStringLiteral("After"),
};

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

quint64 DemoText::next()
{
    // splitmix64
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int DemoText::below(int bound)
{
    return bound <= 0 ? 0 : int(next() % quint64(bound));
}

int DemoText::between(int low, int high)
{
    return low + below(high - low + 1);
}

bool DemoText::chance(int percent)
{
    return below(100) < percent;
}

QString DemoText::clause()
{
    QString text =
        pick(subjects) + QLatin1Char(' ') + pick(verbs) + QLatin1Char(' ') + pick(objects);
    if (chance(55))
        text += QLatin1Char(' ') + pick(adjuncts);
    return text;
}

QString DemoText::sentence()
{
    QString text = clause();
    const int extra = below(3);
    for (int i = 0; i < extra; ++i)
        text += (chance(50) ? QStringLiteral(", and ") : QStringLiteral("; ")) + clause();
    if (chance(30))
        text += QStringLiteral(", for ") + pick(closings);
    return capitalised(text) + (chance(8) ? QLatin1Char('!') : QLatin1Char('.'));
}

QString DemoText::passage(int words)
{
    QString text;
    while (text.count(QLatin1Char(' ')) + 1 < words) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += sentence();
    }
    return text;
}

QString DemoText::heading()
{
    QString text = pick(headingWords);
    if (chance(60))
        text += QLatin1Char(' ') + pick(headingLinks) + QLatin1Char(' ') + pick(headingWords);
    return text;
}

int countGod(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\bGOD\\b"));
    int count = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace velnora::demo
