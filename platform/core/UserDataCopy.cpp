#include "UserDataCopy.h"

#include "InstallationFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace velnora {

namespace {

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

constexpr QFileDevice::Permissions ownFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther;

bool copyTree(const QString &from, const QString &to, bool topLevel, QString *error)
{
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (topLevel && isProgramFile(entry))
            continue;
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!QDir().mkdir(target))
                return fail(error,
                            QStringLiteral("the folder %1 could not be made").arg(native(target)));
            if (!copyTree(entry.filePath(), target, false, error))
                return false;
            continue;
        }
        QFile source(entry.filePath());
        if (!source.copy(target))
            return fail(error, QStringLiteral("%1 could not be copied: %2")
                                   .arg(native(entry.filePath()), source.errorString()));
        // What was read-only for everybody in the installation is the user's own here.
        if (!QFile::setPermissions(target, ownFile))
            return fail(error, QStringLiteral("%1 could not be made writable").arg(native(target)));
    }
    return true;
}

} // namespace

bool isProgramFile(const QFileInfo &entry)
{
    if (entry.isDir())
        return entry.fileName().compare(QLatin1String("Salat"), Qt::CaseInsensitive) == 0;
    static const QRegularExpression library(QStringLiteral("\\.so(\\.|$)"));
    return entry.isExecutable() || library.match(entry.fileName()).hasMatch();
}

bool folderIsWritable(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.velnora-write-test-XXXXXX"));
    return probe.open();
}

QString userDataFolder(const QString &installFolder)
{
    const QString path = QFileInfo(installFolder).canonicalFilePath().isEmpty()
                             ? QDir::cleanPath(installFolder)
                             : QFileInfo(installFolder).canonicalFilePath();
    // Readable for the user who looks into the folder, unique for each installation.
    QString readable = path;
    readable.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    readable = readable.mid(readable.startsWith(u'-') ? 1 : 0).right(40);
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/velnora/") + readable + u'-' + hash;
}

bool makeUserDataCopy(const QString &installFolder, const QString &copy, QString *error)
{
    const QString parent = QFileInfo(copy).absolutePath();
    if (!QDir().mkpath(parent))
        return fail(error, QStringLiteral("the folder %1 could not be made").arg(native(parent)));
    QTemporaryDir staging(copy + QStringLiteral(".partial-XXXXXX"));
    if (!staging.isValid())
        return fail(error, QStringLiteral("nothing can be written into %1").arg(native(parent)));
    QString reason;
    if (!copyTree(installFolder, staging.path(), true, &reason))
        return fail(error, reason);
    if (!QDir().rename(staging.path(), copy)) {
        // Another start made it meanwhile: that one serves.
        if (QFileInfo(copy).isDir())
            return true;
        return fail(error, QStringLiteral("%1 could not be made").arg(native(copy)));
    }
    staging.setAutoRemove(false);
    return true;
}

bool settleWritableFolder(QString *error)
{
    const QString folder = installationFolder();
    if (folderIsWritable(folder))
        return true;
    const QString copy = userDataFolder(folder);
    if (!QFileInfo(copy).isDir()) {
        QString reason;
        if (!makeUserDataCopy(folder, copy, &reason)) {
            return fail(error,
                        QStringLiteral("Velnora cannot write into its installation folder %1, "
                                       "and the copy of its data for you could not be made in "
                                       "%2: %3.\n\nVelnora ends now. Make room there, or start "
                                       "it from a folder you can write.")
                            .arg(native(folder), native(copy), reason));
        }
    }
    useDataFolder(copy);
    return true;
}

} // namespace velnora
