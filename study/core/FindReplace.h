#pragma once

#include "TextFind.h"

#include <QString>

#include <functional>

namespace velnora {

// The rules of the article editor's find-and-replace dialog that need no window.

// Whether the selected text is the current match of the find text, so that Replace
// replaces it: equal to it, letter case ignored unless Match Case is ticked.
bool isCurrentMatch(const QString &selected, const QString &findText, bool matchCase);

// What Replace All reports: "1 item replaced", else the count and " items replaced".
QString replacedCountMessage(int count);

// What Replace All works on: a text that can be searched and changed in place.
class ReplaceTarget
{
public:
    virtual ~ReplaceTarget();
    // The position of the first match at `from` or after it, -1 when there is none.
    virtual qsizetype find(const QString &what, qsizetype from, TextFindOptions options) = 0;
    // The `length` characters at `position` become the replacement.
    virtual void replace(qsizetype position, qsizetype length, const QString &replacement) = 0;
};

struct ReplaceAllResult
{
    int count = 0;        // matches replaced
    bool stopped = false; // the run was asked to stop before the text's end
};

// Replaces every match from `start` to the end of the text. Each search goes on behind
// the text just inserted, so a replacement that contains the find text is never searched
// again and the run always ends. `stopRequested`, when set, is asked before every pass
// (it may let pending events run) and ends the run when it says true.
ReplaceAllResult replaceAll(ReplaceTarget &target, const QString &what, const QString &replacement,
                            TextFindOptions options, qsizetype start = 0,
                            const std::function<bool()> &stopRequested = {});

// Replace All on plain text.
QString replaceAllInText(const QString &text, const QString &what, const QString &replacement,
                         TextFindOptions options, int *count = nullptr);

} // namespace velnora
