#pragma once

#include <QStringView>

namespace velnora {

struct TextFindOptions
{
    bool wholeWord = false; // a letter, digit or "_" right before or after spoils a match
    bool matchCase = false; // letter case must match
};

// The position of the first match of `what` in `text` at `start` or after it that ends at
// `end` at the latest (-1: the end of the text); -1 when there is none. An empty `what`
// is never found.
qsizetype findInText(QStringView text, QStringView what, qsizetype start, qsizetype end = -1,
                     TextFindOptions options = {});

} // namespace velnora
