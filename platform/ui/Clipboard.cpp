#include "Clipboard.h"

#include "ServiceSlot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velnora {

namespace {

const QString rtfType = QStringLiteral("text/rtf");
// Some programs look for RTF under this name only.
const QString rtfTypeAlias = QStringLiteral("application/rtf");

} // namespace

Clipboard::~Clipboard()
{
    ServiceSlot<Clipboard>::release(this);
}

Clipboard &clipboard()
{
    if (Clipboard *replacement = ServiceSlot<Clipboard>::replacement())
        return *replacement;
    static SystemClipboard system;
    return system;
}

void setClipboard(Clipboard *replacement)
{
    ServiceSlot<Clipboard>::set(replacement);
}

namespace {

QMimeData *rtfData(const QString &rtf)
{
    auto *data = new QMimeData;
    // RTF is 7-bit text; characters beyond it are written as escapes.
    const QByteArray bytes = rtf.toUtf8();
    data->setData(rtfType, bytes);
    data->setData(rtfTypeAlias, bytes);
    return data;
}

} // namespace

void SystemClipboard::setRtfAndText(const QString &rtf, const QString &plainText)
{
    QMimeData *data = rtfData(rtf);
    data->setText(plainText);
    QGuiApplication::clipboard()->setMimeData(data);
}

void SystemClipboard::setRtf(const QString &rtf)
{
    QGuiApplication::clipboard()->setMimeData(rtfData(rtf));
}

void SystemClipboard::setText(const QString &plainText)
{
    QGuiApplication::clipboard()->setText(plainText);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

QString SystemClipboard::rtf() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    if (data->hasFormat(rtfType))
        return QString::fromUtf8(data->data(rtfType));
    return QString::fromUtf8(data->data(rtfTypeAlias));
}

} // namespace velnora
