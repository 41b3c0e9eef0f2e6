#include "GemCalculator.h"

#include "GemLetters.h"
#include "LongDivision.h"
#include "VbConvert.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace velnora {

namespace {

constexpr QChar blank = u' ';

// The appended blank of the value strings ends the last word.
template <class OnLetter, class OnBlank>
void readWords(QStringView source, OnLetter onLetter, OnBlank onBlank)
{
    for (QChar c : source) {
        if (const GemLetter *letter = gemLetter(c))
            onLetter(*letter);
        else if (c == blank)
            onBlank();
    }
    onBlank();
}

// A text that starts with a whole number written out in digits (blanks ignored, as the
// numeric value ignores them), too long for a double to hold exactly: its sign and digits.
std::optional<QString> longWholeNumber(const QString &text)
{
    QString compact;
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact += c;
    }
    qsizetype i = 0;
    if (i < compact.size() && (compact[i] == u'+' || compact[i] == u'-'))
        ++i;
    const qsizetype start = i;
    while (i < compact.size() && compact[i].isDigit() && compact[i].unicode() < 0x80)
        ++i;
    constexpr qsizetype exactDigits = 15;
    if (i - start <= exactDigits)
        return std::nullopt;
    if (i < compact.size() && QStringLiteral(".EeDd").contains(compact[i]))
        return std::nullopt;
    return compact.left(i);
}

} // namespace

QString gemSource(const QString &text)
{
    return foldArabicPresentationForms(vbTrim(text));
}

qint64 gemLetterCount(QStringView source)
{
    qint64 count = 0;
    for (QChar c : source) {
        const GemLetter *letter = gemLetter(c);
        if (letter && letter->counted)
            ++count;
    }
    return count;
}

qint64 gemWordCount(QStringView source)
{
    return source.count(blank) + 1;
}

qint64 gemTotalValue(QStringView source)
{
    qint64 sum = 0;
    for (QChar c : source) {
        if (const GemLetter *letter = gemLetter(c))
            sum += letter->value;
    }
    return sum;
}

QString gemResultText(QStringView source, qint64 count)
{
    return source.isEmpty() ? QStringLiteral("0") : vbStr(count);
}

qint64 gemOccurrences(QStringView source, QStringView letter)
{
    if (letter.size() != 1 || letter[0] == blank)
        return 0;
    return source.count(letter[0]);
}

QString wordWiseValueString(QStringView source, const ValueStringOptions &options)
{
    QString values;
    qint64 word = 0;
    qint64 sum = 0;
    readWords(
        source, [&](const GemLetter &letter) { sum += letter.value; },
        [&] {
            ++word;
            if (!options.wordNumberBefore)
                values += vbStr(sum);
            else if (!options.wordNumberAfter)
                values += vbStr(word) + blank + vbStr(sum);
            else
                values += vbStr(sum) + blank + vbStr(word);
            sum = 0;
        });
    return values;
}

QString letterWiseValueString(QStringView source, const ValueStringOptions &options)
{
    QString values;
    QString wordLetters;
    qint64 word = 0;
    qint64 letterNumber = 0;
    readWords(
        source,
        [&](const GemLetter &letter) {
            ++letterNumber;
            if (!options.letterNumberBefore)
                wordLetters += vbStr(letter.value);
            else if (!options.letterNumberAfter)
                wordLetters += vbStr(letterNumber) + blank + vbStr(letter.value);
            else
                wordLetters += vbStr(letter.value) + blank + vbStr(letterNumber);
        },
        [&] {
            ++word;
            if (!options.wordNumberBefore)
                values += blank + wordLetters;
            else if (!options.wordNumberAfter)
                values += vbStr(word) + blank + wordLetters;
            else
                values += wordLetters + blank + vbStr(word);
            wordLetters.clear();
            if (options.restartLetterNumbers)
                letterNumber = 0;
        });
    return values;
}

QString transliterate(QStringView latin)
{
    QString arabic(blank);
    for (qsizetype p = 0; p < latin.size(); ++p) {
        const QStringView here = latin.mid(p, 2);
        if (here == u"  " || here == u" ") {
            arabic += blank;
            continue;
        }
        for (const GemLetter &letter : gemLetters()) {
            if (!letter.transliteration.isEmpty() && here == letter.transliteration) {
                arabic += letter.letter;
                break;
            }
        }
    }
    return arabic;
}

QString divisibilityMessage(const QString &subject, const QString &boxText)
{
    bool multiple = false;
    QString quotient;
    if (const std::optional<QString> number = longWholeNumber(boxText)) {
        const bool negative = number->startsWith(u'-');
        const LongDivision d = longDivide(digitsOf(*number), 19);
        multiple = d.remainder == 0;
        quotient = digitsOf(d.quotient);
        while (quotient.size() > 1 && quotient.startsWith(u'0'))
            quotient.remove(0, 1);
        if (negative && quotient != u"0")
            quotient.prepend(u'-');
    } else {
        const double value = vbVal(boxText);
        // Rounding to the nearest even neighbour keeps the whole number exact at any size.
        multiple = std::fmod(std::nearbyint(value), 19.0) == 0;
        quotient = plainNumber(value / 19);
    }
    if (!multiple)
        return subject + QStringLiteral(" is NOT a Multiple of 19");
    return subject + QStringLiteral(" is a Multiple of 19 (19x") + quotient + QLatin1Char(')');
}

QString plainNumber(double value)
{
    constexpr double exactLimit = 9007199254740992.0; // 2^53
    if (std::floor(value) == value && std::fabs(value) < exactLimit)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace velnora
