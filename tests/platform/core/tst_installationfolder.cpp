#include "InstallationFolder.h"
#include "TestFolders.h"
#include "UserDataCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace velnora;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions mode = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return mode == QFileDevice::Permissions() || QFile::setPermissions(path, mode);
}

constexpr QFileDevice::Permissions readOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions program =
    readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// An installation as it is installed for every user: programs and data side by side,
// everything read-only.
struct InstalledFolder
{
    QTemporaryDir dir;
    bool ok = writeFile(path("Velnora"), "program", program) &&
              writeFile(path("process"), "program", program) &&
              writeFile(path("libTintwell.so"), "library", readOnly) &&
              writeFile(path("English.ttb"), "database", readOnly) &&
              writeFile(path("Svenska.ttb"), "database", readOnly) &&
              writeFile(path("css"), QByteArray(1500, 'x'), readOnly) &&
              writeFile(path("Files/Help.htm"), "help", readOnly) &&
              writeFile(path("Files/English/Appendices/Appendix 01.htm"), "page", readOnly) &&
              writeFile(path("Salat/Callvane"), "companion", program);

    QString path(const char *relative) const { return dir.filePath(QString::fromLatin1(relative)); }
};

// XDG_DATA_HOME in a folder of its own while it lives.
struct TempDataHome
{
    QTemporaryDir dir;
    QByteArray previous = qgetenv("XDG_DATA_HOME");
    TempDataHome() { qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit()); }
    ~TempDataHome() { qputenv("XDG_DATA_HOME", previous); }
};

QStringList entries(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

} // namespace

class InstallationFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsEnvironment()
    {
        test::TempInstallation install;
        QCOMPARE(installationFolder(), QDir(install.path()).absolutePath());
        QCOMPARE(programFolder(), installationFolder());
    }

    void defaultsToProgramFolder()
    {
        qunsetenv("VELNORA_HOME");
        QCOMPARE(installationFolder(), QCoreApplication::applicationDirPath());
    }

    // The copy holds the data, writable, and none of the program files.
    void copyHoldsTheDataOnly()
    {
        InstalledFolder installed;
        QVERIFY(installed.ok);
        TempDataHome data;
        const QString copy = userDataFolder(installed.dir.path());
        QString error;
        QVERIFY2(makeUserDataCopy(installed.dir.path(), copy, &error), qPrintable(error));
        QCOMPARE(entries(copy),
                 QStringList({"English.ttb", "Files", "Files/English", "Files/English/Appendices",
                              "Files/English/Appendices/Appendix 01.htm", "Files/Help.htm",
                              "Svenska.ttb", "css"}));
        QFile database(copy + QStringLiteral("/English.ttb"));
        QVERIFY(database.open(QIODevice::ReadWrite));
        QCOMPARE(database.readAll(), QByteArray("database"));
        // Only the finished copy stands in the data folder.
        QCOMPARE(
            QDir(QFileInfo(copy).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({QFileInfo(copy).fileName()}));
    }

    void oneCopyFolderPerInstallation()
    {
        TempDataHome data;
        QTemporaryDir one;
        QTemporaryDir two;
        const QString first = userDataFolder(one.path());
        QVERIFY(first.startsWith(data.dir.path() + QStringLiteral("/velnora/")));
        QCOMPARE(userDataFolder(one.path() + QStringLiteral("/")), first);
        QVERIFY(userDataFolder(two.path()) != first);

        qunsetenv("XDG_DATA_HOME");
        QVERIFY(userDataFolder(one.path())
                    .startsWith(QDir::homePath() + QStringLiteral("/.local/share/velnora/")));
    }

    void copyThatCannotBeMadeLeavesNothing()
    {
        InstalledFolder installed;
        QVERIFY(installed.ok);
        TempDataHome data;
        // Where the data folder should be stands a file.
        QVERIFY(writeFile(data.dir.filePath(QStringLiteral("velnora")), "in the way"));
        const QString copy = userDataFolder(installed.dir.path());
        QString error;
        QVERIFY(!makeUserDataCopy(installed.dir.path(), copy, &error));
        QVERIFY2(error.contains(data.dir.filePath(QStringLiteral("velnora"))), qPrintable(error));
        QVERIFY(!QFileInfo::exists(copy));
    }

    // An installation folder that can be written is used as it stands; one that cannot
    // gets its copy, which its programs are started on, while the programs stay.
    void settlesOnACopyOnlyWhenTheFolderCannotBeWritten()
    {
        InstalledFolder installed;
        QVERIFY(installed.ok);
        TempDataHome data;
        qputenv("VELNORA_HOME", installed.dir.path().toLocal8Bit());
        const auto restore = qScopeGuard([] { qunsetenv("VELNORA_HOME"); });
        QString error;
        QVERIFY(settleWritableFolder(&error));
        QCOMPARE(installationFolder(), installed.dir.path());
        QVERIFY(!QFileInfo::exists(data.dir.filePath(QStringLiteral("velnora"))));

        if (!test::setFolderImmutable(installed.dir.path(), true))
            QSKIP("a folder cannot be made unwritable here");
        const auto writable =
            qScopeGuard([&] { test::setFolderImmutable(installed.dir.path(), false); });
        QVERIFY(!folderIsWritable(installed.dir.path()));
        QVERIFY2(settleWritableFolder(&error), qPrintable(error));
        const QString copy = userDataFolder(installed.dir.path());
        QCOMPARE(installationFolder(), copy);
        QCOMPARE(qEnvironmentVariable("VELNORA_HOME"), copy);
        QCOMPARE(programFolder(), installed.dir.path());
        QCOMPARE(programPath(QStringLiteral("process")), installed.path("process"));
        QVERIFY(QFileInfo(installationPath(QStringLiteral("files/help.htm"))).isFile());
    }
};

QTEST_GUILESS_MAIN(InstallationFolderTest)
#include "tst_installationfolder.moc"
