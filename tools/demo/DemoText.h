#pragma once

#include <QString>
#include <QStringList>

namespace velnora::demo {

// Readable English-like synthetic text, the same for the same seed on every machine: a small
// generator of its own (no library random numbers, whose sequences differ between versions).
class DemoText
{
public:
    explicit DemoText(quint64 seed) : m_state(seed) {}

    quint64 next();
    // 0 <= result < bound.
    int below(int bound);
    int between(int low, int high);
    bool chance(int percent);
    template <typename List> const auto &pick(const List &list)
    {
        return list[below(int(list.size()))];
    }

    // One sentence, capitalised and ended with a full stop; often speaks of GOD.
    QString sentence();
    // About the given number of words, in whole sentences.
    QString passage(int words);
    // A short heading in title case (two to five words).
    QString heading();

private:
    QString clause();
    quint64 m_state;
};

// The number of times the word GOD stands in a text as a word of its own (letter case counts).
int countGod(const QString &text);

} // namespace velnora::demo
