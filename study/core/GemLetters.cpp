#include "GemLetters.h"

#include "CodePages.h"

#include <array>

namespace velnora {

namespace {

struct LetterRow
{
    uchar code;
    int value;
    bool counted;
    const char *transliteration;
};

constexpr LetterRow letterRows[] = {
    {0xC1, 1, true, nullptr},  {0xC2, 1, true, nullptr}, {0xC3, 1, true, nullptr},
    {0xC4, 1, false, nullptr}, {0xC5, 1, true, nullptr}, {0xC6, 1, false, nullptr},
    {0xC7, 1, true, " A"},     {0xC8, 2, true, " B"},    {0xC9, 400, true, nullptr},
    {0xCA, 400, true, " T"},   {0xCB, 500, true, "Th"},  {0xCC, 3, true, " G"},
    {0xCD, 8, true, "HH"},     {0xCE, 600, true, "Kh"},  {0xCF, 4, true, " D"},
    {0xD0, 700, true, "Dh"},   {0xD1, 200, true, " R"},  {0xD2, 7, true, " Z"},
    {0xD3, 60, true, " S"},    {0xD4, 300, true, "Sh"},  {0xD5, 90, true, "SS"},
    {0xD6, 800, true, "DD"},   {0xD8, 9, true, "TT"},    {0xD9, 900, true, "ZZ"},
    {0xDA, 70, true, "'A"},    {0xDB, 1000, true, "Gh"}, {0xDD, 80, true, " F"},
    {0xDE, 100, true, " Q"},   {0xDF, 20, true, " K"},   {0xE1, 30, true, " L"},
    {0xE3, 40, true, " M"},    {0xE4, 50, true, " N"},   {0xE5, 5, true, " H"},
    {0xE6, 6, true, " W"},     {0xEC, 10, true, " Y"},   {0xED, 10, true, nullptr},
};

constexpr std::array<uchar, 36> keyboardCodes = {
    0xE1, 0xE3, 0xE4, 0xE5, 0xE6, 0xC2, 0xC8, 0xC7, 0xC9, // ل م ن ه و آ ب ا ة
    0xCC, 0xCB, 0xCE, 0xCD, 0xD1, 0xCF, 0xD3, 0xCA, 0xD4, // ج ث خ ح ر د س ت ش
    0xD6, 0xD5, 0xD8, 0xD9, 0xDB, 0xDA, 0xE1, 0xDF, 0xE3, // ض ص ط ظ غ ع ل ك م
    0xE6, 0xE5, 0xED, 0xEC, 0xDE, 0xDD, 0xD0, 0xE4, 0xD2, // و ه ي ى ق ف ذ ن ز
};

constexpr int windows1256 = 1256;

struct Table
{
    std::array<GemLetter, std::size(letterRows)> letters;
    // By character, from the first letter's to the last one's.
    char16_t first = 0;
    std::array<const GemLetter *, 64> byChar{};

    Table()
    {
        for (size_t i = 0; i < letters.size(); ++i) {
            const LetterRow &row = letterRows[i];
            GemLetter &l = letters[i];
            l.code = row.code;
            l.letter = codePageChar(windows1256, row.code);
            l.value = row.value;
            l.counted = row.counted;
            if (row.transliteration)
                l.transliteration = QString::fromLatin1(row.transliteration);
        }
        first = letters.front().letter.unicode();
        for (const GemLetter &l : letters)
            byChar[l.letter.unicode() - first] = &l;
    }
};

const Table &table()
{
    static const Table t;
    return t;
}

bool isPresentationForm(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
}

// The letters a presentation form stands for. The isolated forms of the vowel marks
// decompose with a blank, which would end a word: those stay as they are.
QString lettersOf(QChar c)
{
    if (!isPresentationForm(c) || c.decompositionTag() == QChar::NoDecomposition)
        return QString(c);
    const QString letters = c.decomposition();
    for (QChar l : letters) {
        if (l.unicode() < 0x0600 || l.unicode() > 0x06FF)
            return QString(c);
    }
    return letters;
}

} // namespace

std::span<const GemLetter> gemLetters()
{
    return table().letters;
}

const GemLetter *gemLetter(QChar c)
{
    const Table &t = table();
    const unsigned index = unsigned(c.unicode()) - t.first;
    return index < t.byChar.size() ? t.byChar[index] : nullptr;
}

QString gemKeyboardLetters()
{
    QString letters;
    for (uchar code : keyboardCodes)
        letters += codePageChar(windows1256, code);
    return letters;
}

QString foldArabicPresentationForms(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text)
        folded += lettersOf(c);
    return folded;
}

} // namespace velnora
