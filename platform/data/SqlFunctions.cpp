#include "SqlFunctions.h"

#include <sqlite3.h>

#include <cstring>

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
    sqlite3_result_int64(context,
                         jetInstr(start, valueText(argv[1]), valueText(argv[2]), caseInsensitive));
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
