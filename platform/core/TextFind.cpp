#include "TextFind.h"

#include <QtGlobal>

namespace velnora {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

qsizetype findInText(QStringView text, QStringView what, qsizetype start, qsizetype end,
                     TextFindOptions options)
{
    if (what.isEmpty())
        return -1;
    const qsizetype stop = end < 0 || end > text.size() ? text.size() : end;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype from = qMax<qsizetype>(0, start);
    while (from <= text.size()) {
        const qsizetype i = text.indexOf(what, from, cs);
        if (i < 0 || i + what.size() > stop)
            return -1;
        if (options.wholeWord) {
            const bool before = i > 0 && isWordCharacter(text[i - 1]);
            const bool after =
                i + what.size() < text.size() && isWordCharacter(text[i + what.size()]);
            if (before || after) {
                from = i + 1;
                continue;
            }
        }
        return i;
    }
    return -1;
}

} // namespace velnora
