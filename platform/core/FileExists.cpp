#include "FileExists.h"

#include "InstallationFolder.h"

#include <QDir>
#include <QFileInfo>

namespace velnora {

namespace {

bool matchesPattern(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
    const QString pattern = path.mid(slash + 1);
    QStringList patterns{pattern}; // one pattern, blanks and ";" included
    // As in file dialogs, a final ".*" also matches names without a dot ("*.*", "Salat*.*").
    if (pattern.endsWith(QLatin1String(".*")))
        patterns.append(pattern.chopped(2));
    // Without QDir::CaseSensitive the patterns match ignoring letter case.
    QDir dir(folder);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return !dir.entryList().isEmpty();
}

bool existsAsGiven(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (name.contains(u'*') || name.contains(u'?'))
        return matchesPattern(path);
    return QFileInfo::exists(path);
}

} // namespace

bool FileExists(const QString &path)
{
    if (path.endsWith(QLatin1String(":\\")))
        return false;
    if (path.isEmpty())
        return false;
    if (existsAsGiven(path))
        return true;

    // Inside the installation folder a name may differ in letter case only.
    const QString root = installationFolder();
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!absolute.startsWith(root + QLatin1Char('/')))
        return false;
    const QString relative = absolute.mid(root.size() + 1);
    const qsizetype slash = relative.lastIndexOf(u'/');
    const QString last = relative.mid(slash + 1);
    if (last.contains(u'*') || last.contains(u'?'))
        return matchesPattern(resolvePath(root, relative.left(slash + 1)) + QLatin1Char('/') +
                              last);
    return QFileInfo::exists(resolvePath(root, relative));
}

} // namespace velnora
