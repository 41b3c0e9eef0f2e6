#include "JumpRules.h"

#include "VbConvert.h"
#include "VerseRef.h"

#include <cmath>

namespace velnora {

namespace {

bool isWholeNumber(double x)
{
    return std::isfinite(x) && std::floor(x) == x;
}

bool isRunCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':');
}

bool isDigitAt(const QString &text, int i)
{
    return i >= 0 && i < text.size() && text.at(i) >= QLatin1Char('0') &&
           text.at(i) <= QLatin1Char('9');
}

} // namespace

JumpCheck checkJump(double sura, double verse, qint64 rowCount)
{
    if (!isWholeNumber(sura) || sura < 1 || sura > 114)
        return JumpCheck::NoSuchVerse;
    if (!std::isfinite(verse))
        return JumpCheck::NoSuchVerse;
    const bool noOpeningLine = !hasOpeningLine(int(sura));
    const double bound = noOpeningLine ? double(rowCount) + 1 : double(rowCount);
    if ((sura == 1 && verse > 7) || verse >= bound || verse < 0)
        return JumpCheck::NoSuchVerse;
    if (noOpeningLine && verse == 0)
        return JumpCheck::WrongVerseNumber;
    return JumpCheck::Accepted;
}

QString jumpCheckMessage(JumpCheck check)
{
    switch (check) {
    case JumpCheck::NoSuchVerse:
        return QString::fromUtf16(noSuchVerseMessage);
    case JumpCheck::WrongVerseNumber:
        return QString::fromUtf16(wrongVerseNumberMessage);
    case JumpCheck::Accepted:
        break;
    }
    return {};
}

int jumpPosition(int sura, double verse)
{
    return int(roundHalfEven(hasOpeningLine(sura) ? verse + 1 : verse));
}

QString verseCountLabel(int sura, qint64 rowCount)
{
    return QStringLiteral("(verses ") + QString::number(countVerses(sura, rowCount)) +
           QLatin1Char(')');
}

std::optional<CaretVerseRun> caretVerseRun(const QString &text, int caret)
{
    if (caret <= 0 || caret > text.size())
        return std::nullopt;
    if (!isDigitAt(text, caret - 2) && !isDigitAt(text, caret - 1) && !isDigitAt(text, caret))
        return std::nullopt;

    int start = caret;
    while (start > 0 && isRunCharacter(text.at(start - 1)))
        --start;
    int end = caret;
    while (end < text.size() && isRunCharacter(text.at(end)))
        ++end;

    CaretVerseRun run;
    run.start = start;
    run.length = end - start;
    run.text = text.mid(start, run.length);
    bool hasDigit = false;
    for (int i = start; i < end && !hasDigit; ++i)
        hasDigit = isDigitAt(text, i);
    if (!hasDigit)
        return std::nullopt;

    const qsizetype colon = run.text.indexOf(QLatin1Char(':'));
    run.hasColon = colon >= 0;
    if (run.hasColon) {
        const VerseRef ref = parseSuraVerseText(run.text);
        run.sura = ref.sura;
        run.verse = ref.verse;
    } else {
        run.verse = digitsValue(run.text);
    }
    return run;
}

} // namespace velnora
