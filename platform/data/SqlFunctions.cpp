#include "SqlFunctions.h"

#include <sqlite3.h>

#include <QByteArrayView>

#include <algorithm>
#include <cstring>
#include <optional>

namespace velnora {

namespace {

QString valueText(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

int noCaseCollation(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const auto *bytesA = static_cast<const unsigned char *>(a);
    const auto *bytesB = static_cast<const unsigned char *>(b);
    // Plain ASCII, by far the most common case, is compared without converting.
    const int common = qMin(lengthA, lengthB);
    for (int i = 0; i < common; ++i) {
        unsigned char ca = bytesA[i];
        unsigned char cb = bytesB[i];
        if ((ca | cb) & 0x80)
            return compareNoCase(QString::fromUtf8(static_cast<const char *>(a), lengthA),
                                 QString::fromUtf8(static_cast<const char *>(b), lengthB));
        if (ca >= 'A' && ca <= 'Z')
            ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z')
            cb += 'a' - 'A';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    const unsigned char *rest = lengthA > lengthB ? bytesA : bytesB;
    for (int i = common; i < qMax(lengthA, lengthB); ++i) {
        if (rest[i] & 0x80)
            return compareNoCase(QString::fromUtf8(static_cast<const char *>(a), lengthA),
                                 QString::fromUtf8(static_cast<const char *>(b), lengthB));
    }
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

bool isAscii(QByteArrayView bytes)
{
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
}

qsizetype findBytes(QByteArrayView text, qsizetype from, QByteArrayView search)
{
    // glibc's memmem, much faster on long texts than a rolling hash.
    const void *at = memmem(text.data() + from, std::size_t(text.size() - from), search.data(),
                            std::size_t(search.size()));
    return at ? static_cast<const char *>(at) - text.data() : -1;
}

// Whether the text holds the sequence of bytes, found by its first byte.
bool holdsSequence(QByteArrayView text, QByteArrayView sequence)
{
    const char *at = text.data();
    const char *const end = text.data() + text.size();
    while (at < end) {
        const void *lead = std::memchr(at, sequence.front(), std::size_t(end - at));
        if (!lead)
            return false;
        at = static_cast<const char *>(lead);
        if (QByteArrayView(at, std::min<qsizetype>(end - at, sequence.size())) == sequence)
            return true;
        ++at;
    }
    return false;
}

// Whether letter case ignored, a letter of the text outside ASCII can match the ASCII
// search: only the long s (U+017F) and the Kelvin sign (U+212A) fold to ASCII letters.
bool foldsToAscii(QByteArrayView text, QByteArrayView search)
{
    const auto holds = [search](char lower) {
        return search.contains(lower) || search.contains(asciiUpper(lower));
    };
    return (holds('s') && holdsSequence(text, "\xC5\xBF")) ||
           (holds('k') && holdsSequence(text, "\xE2\x84\xAA"));
}

// The UTF-16 units of the UTF-8 sequence that begins with this byte: none for a byte
// that continues a sequence, two for a character beyond the Basic Multilingual Plane.
int utf16Units(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xC0) == 0x80)
        return 0;
    return b >= 0xF0 ? 2 : 1;
}

qsizetype findAscii(QByteArrayView text, qsizetype from, QByteArrayView search, bool ignoreCase)
{
    if (!ignoreCase)
        return findBytes(text, from, search);
    if (search.size() > text.size() - from)
        return -1;
    // The candidates are the places of the first letter in either case, found a block at a
    // time; the rest of the search is compared there.
    const char *const begin = text.data();
    const char *const end = begin + text.size() - search.size() + 1;
    const char lower = asciiLower(search.front());
    const char upper = asciiUpper(search.front());
    const auto next = [end](const char *from, char c) {
        const void *at = from < end ? std::memchr(from, c, std::size_t(end - from)) : nullptr;
        return at ? static_cast<const char *>(at) : end;
    };
    const char *nextLower = next(begin + from, lower);
    const char *nextUpper = lower == upper ? end : next(begin + from, upper);
    while (nextLower < end || nextUpper < end) {
        const char *at = std::min(nextLower, nextUpper);
        qsizetype k = 1;
        while (k < search.size() && asciiLower(at[k]) == asciiLower(search[k]))
            ++k;
        if (k == search.size())
            return at - begin;
        if (at == nextLower)
            nextLower = next(at + 1, lower);
        else
            nextUpper = next(at + 1, upper);
    }
    return -1;
}

// jetInstr on the UTF-8 text SQLite holds, without converting it, where that gives the
// same answer: for an ASCII search, unless letter case is ignored and the text holds a
// letter that folds to one of the search's. Nothing otherwise.
std::optional<qint64> instrOnBytes(qint64 start, QByteArrayView text, QByteArrayView search,
                                   bool ignoreCase)
{
    if (!isAscii(search) || (ignoreCase && foldsToAscii(text, search)))
        return std::nullopt;
    if (text.isEmpty())
        return 0;
    // The byte where the start position lies.
    qint64 units = 0;
    qsizetype byte = 0;
    while (byte < text.size() && units + utf16Units(text[byte]) <= start - 1) {
        units += utf16Units(text[byte]);
        ++byte;
        while (byte < text.size() && utf16Units(text[byte]) == 0)
            ++byte;
    }
    // Beyond the end of the text, or (left to the conversion) inside a surrogate pair.
    if (units != start - 1)
        return byte >= text.size() ? std::optional<qint64>(0) : std::nullopt;
    if (byte >= text.size())
        return 0;
    if (search.isEmpty())
        return start;
    const qsizetype found = findAscii(text, byte, search, ignoreCase);
    if (found < 0)
        return 0;
    for (qsizetype i = byte; i < found; ++i)
        units += utf16Units(text[i]);
    return units + 1;
}

QByteArrayView valueBytes(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QByteArrayView(text, sqlite3_value_bytes(value));
}

void instrFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    const qint64 start = sqlite3_value_int64(argv[0]);
    if (start < 1) {
        sqlite3_result_error(context, "instr: the start position must be 1 or more", -1);
        return;
    }
    const bool caseInsensitive = argc == 4 && sqlite3_value_int64(argv[3]) != 0;
    // Every search scans every row: most of them are answered on the bytes as they are.
    const std::optional<qint64> fast =
        instrOnBytes(start, valueBytes(argv[1]), valueBytes(argv[2]), caseInsensitive);
    sqlite3_result_int64(
        context,
        fast ? *fast : jetInstr(start, valueText(argv[1]), valueText(argv[2]), caseInsensitive));
}

} // namespace

int compareNoCase(const QString &a, const QString &b)
{
    const int result = QString::compare(a, b, Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

qint64 jetInstr(qint64 start, const QString &text, const QString &search, bool caseInsensitive)
{
    if (start < 1 || text.isEmpty() || start > text.size())
        return 0;
    if (search.isEmpty())
        return start;
    const qsizetype found =
        text.indexOf(search, start - 1, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return found < 0 ? 0 : found + 1;
}

bool registerSqlFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, noCaseCollation,
                                       nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "instr", 3, flags, nullptr, instrFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "instr", 4, flags, nullptr, instrFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
}

} // namespace velnora
