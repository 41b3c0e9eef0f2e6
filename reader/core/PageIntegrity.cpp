#include "PageIntegrity.h"

#include <QFile>
#include <QFileInfo>

namespace velnora {

PageCheck checkPageFile(const QString &path, std::optional<qint64> storedId)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!storedId || !info.isFile() || !file.open(QIODevice::ReadOnly))
        return PageCheck::Unreadable;
    return pageIntegrityValue(info.size()) == *storedId ? PageCheck::Passed : PageCheck::Failed;
}

} // namespace velnora
