#pragma once

#include "Clipboard.h"
#include "ServiceSlot.h"

namespace velnora::test {

// A clipboard for tests, apart from the system's. It puts itself in place while it
// lives and restores the previous clipboard afterwards.
class FakeClipboard : public Clipboard
{
public:
    FakeClipboard();
    ~FakeClipboard() override;

    void setRtfAndText(const QString &rtf, const QString &plainText) override;
    void setText(const QString &plainText) override;
    void setRtf(const QString &rtf) override;
    QString text() const override { return m_text; }
    QString rtf() const override { return m_rtf; }

    int setCount = 0; // how many times something was put on it

private:
    ScopedService<Clipboard> m_inPlace{this};
    QString m_rtf;
    QString m_text;
};

} // namespace velnora::test
