#pragma once

#include "ServiceSlot.h"
#include "UrlOpener.h"

#include <QList>

namespace velnora::test {

// Records the addresses the program hands to the desktop. It puts itself in place
// while it lives and restores the previous opener afterwards.
class FakeUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url, std::function<void()>) override
    {
        opened.append(url);
        return succeed;
    }

    bool succeed = true;
    QList<QUrl> opened;

private:
    ScopedService<UrlOpener> m_inPlace{this};
};

} // namespace velnora::test
