#include "FakeClipboard.h"

namespace velnora::test {

FakeClipboard::FakeClipboard() = default;

FakeClipboard::~FakeClipboard() = default;

void FakeClipboard::setRtfAndText(const QString &rtf, const QString &plainText)
{
    m_rtf = rtf;
    m_text = plainText;
    ++setCount;
}

void FakeClipboard::setText(const QString &plainText)
{
    m_rtf.clear();
    m_text = plainText;
    ++setCount;
}

void FakeClipboard::setRtf(const QString &rtf)
{
    m_rtf = rtf;
    m_text.clear();
    ++setCount;
}

} // namespace velnora::test
