#pragma once

#include <QString>
#include <QStringView>

namespace velnora {

// The counts and value strings of the gematrical calculator on one line of Arabic text.
// Every function works on a source as gemSource makes it. Counts and values that go into
// boxes and strings are written in signed form (vbStr).

// The expression or its selection without the blanks at either end, presentation forms
// turned into letters.
QString gemSource(const QString &text);

// Letters counted as letters (all but waw and yeh with hamza).
qint64 gemLetterCount(QStringView source);
// One more than the blanks: every blank ends a word.
qint64 gemWordCount(QStringView source);
// The sum of the values of all letters.
qint64 gemTotalValue(QStringView source);
// The text a result box gets: "0" for an empty source, else the count in signed form.
QString gemResultText(QStringView source, qint64 count);

// How often the one letter of `letter` stands in the source; a text of no or of several
// characters matches nothing.
qint64 gemOccurrences(QStringView source, QStringView letter);

// The options of the value strings (the calculator's check boxes).
struct ValueStringOptions
{
    bool wordNumberBefore = false;     // Check1
    bool wordNumberAfter = false;      // Check3: after the word instead, with Check1 only
    bool letterNumberBefore = false;   // Check2
    bool letterNumberAfter = false;    // Check4: after the letter instead, with Check2 only
    bool restartLetterNumbers = false; // Check5: letters numbered from 1 in every word
};

// Each word's value in signed form, with its word number when asked.
QString wordWiseValueString(QStringView source, const ValueStringOptions &options);
// A blank and each letter's value in signed form per word, with letter and word numbers
// when asked.
QString letterWiseValueString(QStringView source, const ValueStringOptions &options);

// The Arabic that "Get Arabic Expression" appends for a text of transliteration codes: a
// blank, then the letter of every code found at any position (overlapping ones too), and a
// blank for every pair of blanks and for a blank at the very end.
QString transliterate(QStringView latin);

// The divisibility message for a result box, `subject` naming it ("The No. of Letters").
// The box's leading number is taken to the nearest whole number; a multiple of 19 gets the
// number divided by 19 in plain form.
QString divisibilityMessage(const QString &subject, const QString &boxText);

// A number in its shortest plain decimal form: whole numbers as digits, others as the
// shortest text that reads back as the same double.
QString plainNumber(double value);

} // namespace velnora
