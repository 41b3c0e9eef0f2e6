#pragma once

#include <QString>

namespace velnora {

// Text for the inside of an SQL string literal: every apostrophe doubled. The caller
// writes the surrounding apostrophes, as the system's SQL texts do ("...='" + x + "'").
QString sqlQuote(const QString &text);

// A complete SQL string literal: the text with its apostrophes doubled, between apostrophes.
QString sqlLiteral(const QString &text);

// A whole number as SQL text (decimal, no separators, "-" for negatives). Numbers go into SQL
// from parsed values only, never from a box's raw text.
QString sqlNumber(qint64 value);
inline QString sqlNumber(int value)
{
    return sqlNumber(static_cast<qint64>(value));
}

// A decimal number as SQL text, independent of the locale ("." as the decimal point).
QString sqlDecimal(double value);

// An identifier between double quotes with inner double quotes doubled, for names that hold
// characters SQL does not allow bare (SimWords."Word/Phrase").
QString sqlIdentifier(const QString &name);

} // namespace velnora
