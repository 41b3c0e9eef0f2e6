#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <span>

namespace velnora {

// The Arabic letters of the gematrical calculator with their abjad values. A letter is
// known by its Windows-1256 code; the text boxes hold Unicode, whose character for each code
// the code page gives.
struct GemLetter
{
    uchar code = 0;
    QChar letter;
    int value = 0;
    // Whether the letter count counts it (all but waw and yeh with hamza).
    bool counted = true;
    // Two characters, a leading blank for one-letter codes; empty when the letter has none.
    QString transliteration;
};

// The 36 letters in code order.
std::span<const GemLetter> gemLetters();

// The letter a character is, or nullptr for every other character.
const GemLetter *gemLetter(QChar c);

// The letters of the on-screen keyboard's 36 letter keys, row by row, each row left to
// right as the keys stand on the window.
QString gemKeyboardLetters();

// The text with Arabic presentation forms (the shaped and ligature forms some programs
// paste) turned into the letters they stand for; every other character stays.
QString foldArabicPresentationForms(QStringView text);

} // namespace velnora
