#include "BookFacts.h"

#include "SurasByRevelation.h"

namespace velnora::demo {

namespace {

const int verseCounts[114] = {
    7,   286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98,
    135, 112, 78,  118, 64,  77,  227, 93, 88,  69,  60,  34,  30, 73, 54, 45,  83,  182, 88,
    75,  85,  54,  53,  89,  59,  37,  35, 38,  29,  18,  45,  60, 49, 62, 55,  78,  96,  29,
    22,  24,  13,  14,  11,  11,  18,  12, 12,  30,  52,  52,  44, 28, 28, 20,  56,  40,  31,
    50,  40,  46,  42,  29,  19,  36,  25, 22,  17,  19,  26,  30, 20, 15, 21,  11,  8,   8,
    19,  5,   8,   8,   11,  11,  8,   3,  9,   5,   4,   7,   3,  6,  3,  5,   4,   5,   6,
};

const int initialedSuras[] = {2,  3,  7,  10, 11, 12, 13, 14, 15, 19, 20, 26, 27, 28, 29,
                              30, 31, 32, 36, 38, 40, 41, 42, 43, 44, 45, 46, 50, 68};

const char *const titles[114] = {
    "The Key",
    "The Heifer",
    "The Family of Imran",
    "Women",
    "The Feast",
    "Livestock",
    "The Heights",
    "Spoils of War",
    "Repentance",
    "Jonah",
    "Hud",
    "Joseph",
    "Thunder",
    "Abraham",
    "The Rocky Tract",
    "The Bee",
    "The Night Journey",
    "The Cave",
    "Mary",
    "T.H.",
    "The Prophets",
    "Pilgrimage",
    "The Believers",
    "Light",
    "The Criterion",
    "The Poets",
    "The Ant",
    "History",
    "The Spider",
    "The Romans",
    "Luqman",
    "Prostration",
    "The Parties",
    "Sheba",
    "Initiator",
    "Y.S.",
    "The Arrangers",
    "S.",
    "The Throngs",
    "Forgiver",
    "Detailed",
    "Consultation",
    "Ornaments",
    "Smoke",
    "Kneeling",
    "The Dunes",
    "Muhammad",
    "Victory",
    "The Walls",
    "Q.",
    "The Scatterers",
    "Mount Sinai",
    "The Stars",
    "The Moon",
    "Most Gracious",
    "The Inevitable",
    "Iron",
    "The Debate",
    "Exodus",
    "The Test",
    "The Column",
    "Friday",
    "The Hypocrites",
    "Mutual Blaming",
    "Divorce",
    "Prohibition",
    "Kingship",
    "The Pen",
    "Incontestable",
    "The Ascent",
    "Noah",
    "Jinns",
    "Cloaked",
    "The Hidden Secret",
    "Resurrection",
    "The Human",
    "Dispatched",
    "The Event",
    "The Snatchers",
    "He Frowned",
    "The Rolling",
    "The Shattering",
    "The Cheaters",
    "The Rupture",
    "The Galaxies",
    "The Bright Star",
    "The Most High",
    "Overwhelming",
    "Dawn",
    "The Town",
    "The Sun",
    "The Night",
    "The Forenoon",
    "Cooling the Temper",
    "The Fig",
    "The Embryo",
    "Destiny",
    "Proof",
    "The Quake",
    "The Gallopers",
    "The Shocker",
    "Hoarding",
    "The Afternoon",
    "The Backbiter",
    "The Elephant",
    "Quraish",
    "Charity",
    "Bounty",
    "The Disbelievers",
    "Triumph",
    "Thorns",
    "Absoluteness",
    "Daybreak",
    "People",
};

const char *const arabicNames[114] = {
    "Al-Fatihah",   "Al-Baqarah",  "Aal-Imran",     "An-Nisa'",       "Al-Ma'idah",
    "Al-An'am",     "Al-A'raf",    "Al-Anfal",      "At-Tawbah",      "Yunus",
    "Hud",          "Yusuf",       "Ar-Ra'd",       "Ibrahim",        "Al-Hijr",
    "An-Nahl",      "Al-Isra'",    "Al-Kahf",       "Maryam",         "Ta-Ha",
    "Al-Anbiya'",   "Al-Hajj",     "Al-Mu'minun",   "An-Nur",         "Al-Furqan",
    "Ash-Shu'ara'", "An-Naml",     "Al-Qasas",      "Al-Ankabut",     "Ar-Rum",
    "Luqman",       "As-Sajdah",   "Al-Ahzab",      "Saba'",          "Fatir",
    "Ya-Sin",       "As-Saffat",   "Sad",           "Az-Zumar",       "Ghafir",
    "Fussilat",     "Ash-Shura",   "Az-Zukhruf",    "Ad-Dukhan",      "Al-Jathiyah",
    "Al-Ahqaf",     "Muhammad",    "Al-Fath",       "Al-Hujurat",     "Qaf",
    "Adh-Dhariyat", "At-Tur",      "An-Najm",       "Al-Qamar",       "Ar-Rahman",
    "Al-Waqi'ah",   "Al-Hadid",    "Al-Mujadilah",  "Al-Hashr",       "Al-Mumtahanah",
    "As-Saff",      "Al-Jumu'ah",  "Al-Munafiqun",  "At-Taghabun",    "At-Talaq",
    "At-Tahrim",    "Al-Mulk",     "Al-Qalam",      "Al-Haqqah",      "Al-Ma'arij",
    "Nuh",          "Al-Jinn",     "Al-Muzzammil",  "Al-Muddaththir", "Al-Qiyamah",
    "Al-Insan",     "Al-Mursalat", "An-Naba'",      "An-Nazi'at",     "Abasa",
    "At-Takwir",    "Al-Infitar",  "Al-Mutaffifin", "Al-Inshiqaq",    "Al-Buruj",
    "At-Tariq",     "Al-A'la",     "Al-Ghashiyah",  "Al-Fajr",        "Al-Balad",
    "Ash-Shams",    "Al-Layl",     "Ad-Duha",       "Ash-Sharh",      "At-Tin",
    "Al-Alaq",      "Al-Qadr",     "Al-Bayyinah",   "Az-Zalzalah",    "Al-Adiyat",
    "Al-Qari'ah",   "At-Takathur", "Al-Asr",        "Al-Humazah",     "Al-Fil",
    "Quraysh",      "Al-Ma'un",    "Al-Kawthar",    "Al-Kafirun",     "An-Nasr",
    "Al-Masad",     "Al-Ikhlas",   "Al-Falaq",      "An-Nas",
};

QVector<SuraFacts> makeSuras()
{
    QVector<SuraFacts> suras(114);
    for (int i = 0; i < 114; ++i) {
        suras[i].number = i + 1;
        suras[i].verses = verseCounts[i];
        suras[i].title = QString::fromLatin1(titles[i]);
        suras[i].arabicName = QString::fromLatin1(arabicNames[i]);
    }
    for (int rank = 0; rank < 114; ++rank)
        suras[surasByRevelation[rank] - 1].revelationRank = rank + 1;
    for (const int sura : initialedSuras)
        suras[sura - 1].initialed = true;
    return suras;
}

} // namespace

const QVector<SuraFacts> &bookSuras()
{
    static const QVector<SuraFacts> suras = makeSuras();
    return suras;
}

} // namespace velnora::demo
