#include "ArticleFile.h"

#include "CodePages.h"
#include "InstallationFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace velnora {

bool isProtectedDocument(const QString &loadedPath, const QString &installationFolder)
{
    if (loadedPath.isEmpty() || installationFolder.isEmpty())
        return false;
    const QString pages = QDir::cleanPath(installationFolder) + QStringLiteral("/Files/");
    return QDir::cleanPath(loadedPath).startsWith(pages);
}

bool isInPageFolder(const QString &path, const QString &installationFolder)
{
    if (path.isEmpty() || installationFolder.isEmpty())
        return false;
    const QString pages =
        QFileInfo(resolvePath(installationFolder, QStringLiteral("Files"))).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !pages.isEmpty() && !folder.isEmpty() &&
           (folder == pages || folder.startsWith(pages + QLatin1Char('/')));
}

std::optional<QString> plainTextOfFile(const QByteArray &bytes)
{
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        // Tab, line feed, form feed and carriage return are the only control codes of text.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r')
            return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    return decodeCodePage(1252, bytes);
}

} // namespace velnora
