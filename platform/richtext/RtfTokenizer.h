#pragma once

#include <QStringView>

namespace velnora {

// One token of RTF source text, with the span it covers, so that edits can splice the
// source around it.
struct RtfToken
{
    enum Kind
    {
        End,
        GroupOpen,
        GroupClose,
        Word,
        Symbol,
        Hex,
        Text
    };

    Kind kind = End;
    qsizetype begin = 0; // span in the source; a word's span includes its delimiting blank
    qsizetype end = 0;
    QStringView name; // Word: the letters; Text: the text
    bool hasParam = false;
    int param = 0;       // Word: the number, clamped to the int range
    char16_t symbol = 0; // Symbol: the character after the backslash (0 at the end of input)
    int hex = -1;        // Hex: the byte, -1 when the digits are missing or bad

    bool isWord(QStringView word) const { return kind == Word && name == word; }
};

// A single-pass tokenizer of RTF source text. It never fails: whatever the input, it
// yields tokens until the end. Text tokens are runs without backslashes and braces;
// they may hold raw line breaks, which RTF ignores.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(QStringView source) : m_source(source) {}

    // The next token; false (and kind End) at the end of the source.
    bool next(RtfToken &token);

    qsizetype position() const { return m_pos; }
    // Skips n characters of the source (binary data after \binN).
    void skip(qsizetype n);

private:
    QStringView m_source;
    qsizetype m_pos = 0;
};

// Whether a control word starts a destination whose content is not document text
// (style sheet, document information, pictures, objects, headers and footers, field
// instructions, list tables, ...). Unknown destinations marked with \* are skipped too.
bool isSkippedDestination(QStringView word);

} // namespace velnora
