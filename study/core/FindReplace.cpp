#include "FindReplace.h"

namespace velnora {

namespace {

class TextTarget : public ReplaceTarget
{
public:
    explicit TextTarget(const QString &text) : m_text(text) {}

    qsizetype find(const QString &what, qsizetype from, TextFindOptions options) override
    {
        return findInText(m_text, what, from, -1, options);
    }
    void replace(qsizetype position, qsizetype length, const QString &replacement) override
    {
        m_text.replace(position, length, replacement);
    }

    QString m_text;
};

} // namespace

ReplaceTarget::~ReplaceTarget() = default;

bool isCurrentMatch(const QString &selected, const QString &findText, bool matchCase)
{
    return !findText.isEmpty() &&
           selected.compare(findText, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

QString replacedCountMessage(int count)
{
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" item replaced") : QStringLiteral(" items replaced"));
}

ReplaceAllResult replaceAll(ReplaceTarget &target, const QString &what, const QString &replacement,
                            TextFindOptions options, qsizetype start,
                            const std::function<bool()> &stopRequested)
{
    ReplaceAllResult result;
    if (what.isEmpty())
        return result;
    qsizetype from = qMax<qsizetype>(0, start);
    for (;;) {
        if (stopRequested && stopRequested()) {
            result.stopped = true;
            return result;
        }
        const qsizetype found = target.find(what, from, options);
        if (found < 0)
            return result;
        target.replace(found, what.size(), replacement);
        ++result.count;
        from = found + replacement.size();
    }
}

QString replaceAllInText(const QString &text, const QString &what, const QString &replacement,
                         TextFindOptions options, int *count)
{
    TextTarget target(text);
    const ReplaceAllResult result = replaceAll(target, what, replacement, options);
    if (count)
        *count = result.count;
    return target.m_text;
}

} // namespace velnora
