#pragma once

#include <QString>

namespace velnora {

// The system clipboard as the copy commands use it: a copy goes on in two flavours at
// once, RTF ("text/rtf") and plain text, so that any program can paste it.
class Clipboard
{
public:
    virtual ~Clipboard();
    virtual void setRtfAndText(const QString &rtf, const QString &plainText) = 0;
    virtual void setText(const QString &plainText) = 0;
    // The RTF flavour alone, for a copy that must paste formatted or not at all.
    virtual void setRtf(const QString &rtf) = 0;
    virtual QString text() const = 0;
    // The RTF flavour, empty when the clipboard holds none.
    virtual QString rtf() const = 0;
};

// The clipboard in use: the system's unless another was set.
Clipboard &clipboard();
// Puts a clipboard in place (tests); nullptr goes back to the system's. The caller
// keeps ownership.
void setClipboard(Clipboard *replacement);

// The clipboard on QClipboard.
class SystemClipboard : public Clipboard
{
public:
    void setRtfAndText(const QString &rtf, const QString &plainText) override;
    void setText(const QString &plainText) override;
    void setRtf(const QString &rtf) override;
    QString text() const override;
    QString rtf() const override;
};

} // namespace velnora
