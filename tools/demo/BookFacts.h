#pragma once

#include <QString>
#include <QVector>

namespace velnora::demo {

// The structure of the book: 114 suras with their verse counts, their rank in the order of
// revelation and whether they open with initial letters.
struct SuraFacts
{
    int number = 0;
    int verses = 0;
    int revelationRank = 0;
    bool initialed = false;
    QString title;      // English title
    QString arabicName; // transliterated name
};

const QVector<SuraFacts> &bookSuras();

// Verse 0, the opening line, stands in every sura but 1 and 9.
inline bool hasOpeningLine(int sura)
{
    return sura != 1 && sura != 9;
}

} // namespace velnora::demo
