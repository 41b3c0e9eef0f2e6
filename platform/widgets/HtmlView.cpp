#include "HtmlView.h"

#include "Clipboard.h"
#include "HtmlToText.h"
#include "UrlOpener.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocumentFragment>

namespace velnora {

namespace {

bool isExternal(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

// Only regular files are read: a device such as /dev/zero would never end.
bool isReadableFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool looksLikeHtml(const QByteArray &bytes, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm" || suffix == u"html")
        return true;
    const QByteArray head = bytes.left(1024).toLower();
    return head.contains("<html") || head.contains("<body") || head.contains("<p");
}

QString withCrLf(QString text)
{
    text.replace(QChar(QChar::ParagraphSeparator), u'\n');
    text.replace(QChar(QChar::LineSeparator), u'\n');
    text.replace(QChar(QChar::Nbsp), u' ');
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

} // namespace

HtmlView::HtmlView(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::followLink);
}

bool HtmlView::isExternalAddress(const QString &address)
{
    return isExternal(QUrl(address.trimmed()));
}

void HtmlView::navigate(const QString &address)
{
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed);
    if (url.isValid() && url.scheme().size() > 1)
        navigate(url);
    else
        navigate(QUrl::fromLocalFile(trimmed));
}

void HtmlView::navigate(const QUrl &url)
{
    m_busy = true;
    m_location = url;
    bool loaded = false;
    if (isExternal(url))
        loaded = openAddress(url, this);
    else if (url.isLocalFile())
        loaded = showLocalPage(url);
    // Other schemes (scripts, file transfer, ...) are not followed.
    m_busy = false;
    Q_EMIT documentComplete(url, loaded);
}

bool HtmlView::showLocalPage(const QUrl &url)
{
    const QString path = url.toLocalFile();
    QFile file(path);
    if (!isReadableFile(path) || !file.open(QIODevice::ReadOnly)) {
        clear();
        return false;
    }
    const QByteArray bytes = file.readAll();
    document()->setBaseUrl(url.adjusted(QUrl::RemoveFragment));
    if (looksLikeHtml(bytes, path))
        setHtml(decodeHtml(bytes));
    else
        setPlainText(decodeHtml(bytes));
    if (!url.fragment().isEmpty())
        scrollToAnchor(url.fragment());
    return true;
}

void HtmlView::followLink(const QUrl &link)
{
    const QUrl target = link.isRelative() ? m_location.resolved(link) : link;
    if (target.isLocalFile() &&
        target.adjusted(QUrl::RemoveFragment) == m_location.adjusted(QUrl::RemoveFragment) &&
        !target.fragment().isEmpty()) {
        m_location = target;
        scrollToAnchor(target.fragment());
        Q_EMIT documentComplete(target, true);
        return;
    }
    navigate(target);
}

void HtmlView::refresh()
{
    if (m_location.isLocalFile())
        navigate(m_location);
}

void HtmlView::stop()
{
    m_busy = false;
}

QString HtmlView::locationName() const
{
    const QString title = documentTitle().trimmed();
    return title.isEmpty() ? m_location.toString() : title;
}

QString HtmlView::pageText() const
{
    return withCrLf(document()->toPlainText());
}

QString HtmlView::selectedPlainText() const
{
    return withCrLf(textCursor().selection().toPlainText());
}

void HtmlView::copyText() const
{
    clipboard().setText(selectedPlainText());
}

QVariant HtmlView::loadResource(int type, const QUrl &name)
{
    // Pictures and style sheets come from local files only.
    const QUrl url = name.isRelative() ? document()->baseUrl().resolved(name) : name;
    if (!url.isLocalFile() || !isReadableFile(url.toLocalFile()))
        return {};
    return QTextBrowser::loadResource(type, url);
}

} // namespace velnora
