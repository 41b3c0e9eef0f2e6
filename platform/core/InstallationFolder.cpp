#include "InstallationFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace velnora {

namespace {

// The program files' folder once the data has moved to a copy; empty while they are one.
QString &movedProgramFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString installationFolder()
{
    const QString home = qEnvironmentVariable("VELNORA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    return QCoreApplication::applicationDirPath();
}

QString programFolder()
{
    const QString &moved = movedProgramFolder();
    return moved.isEmpty() ? installationFolder() : moved;
}

QString programPath(const QString &relative)
{
    return resolvePath(programFolder(), relative);
}

void useDataFolder(const QString &dataFolder)
{
    movedProgramFolder() = programFolder();
    qputenv("VELNORA_HOME", QFile::encodeName(dataFolder));
}

QString resolvePath(const QString &folder, const QString &relative)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QString path = folder;
    bool searching = true; // false once a name is missing: nothing below it exists
    for (const QString &name : relative.split(separators, Qt::SkipEmptyParts)) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        QString found = name;
        if (searching && !QFileInfo::exists(path + QLatin1Char('/') + name)) {
            const QStringList entries = QDir(path).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            searching = false;
            for (const QString &entry : entries) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    searching = true;
                    break;
                }
            }
        }
        path += QLatin1Char('/') + found;
    }
    return path;
}

QString installationPath(const QString &relative)
{
    return resolvePath(installationFolder(), relative);
}

bool isPlainFileName(const QString &name)
{
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace velnora
