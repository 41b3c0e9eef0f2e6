#include "FileExists.h"
#include "InstallationFolder.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace velnora;

namespace {

void makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class FileExistsTest : public QObject
{
    Q_OBJECT

private:
    // An installation folder with a database, a folder, a page and a hidden file.
    void makeTree(const test::TempInstallation &install)
    {
        makeFile(install.filePath(QStringLiteral("English.ttb")));
        makeFile(install.filePath(QStringLiteral("Files/English/File1")));
        makeFile(install.filePath(QStringLiteral("Files/Help.htm")));
        makeFile(install.filePath(QStringLiteral(".hidden")));
        makeFile(install.filePath(QStringLiteral("My Notes; 2.rtf")));
        QDir(install.path()).mkpath(QStringLiteral("Salat"));
    }

private Q_SLOTS:
    void existence_data()
    {
        QTest::addColumn<QString>("path"); // "@" stands for the installation folder
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("file") << "@/English.ttb" << true;
        QTest::newRow("folder") << "@/Salat" << true;
        QTest::newRow("folder with separator") << "@/Salat/" << true;
        QTest::newRow("missing") << "@/rdd" << false;
        QTest::newRow("missing below missing") << "@/Nothing/rdd" << false;
        QTest::newRow("hidden file") << "@/.hidden" << true;
        QTest::newRow("pattern matches") << "@/*.ttb" << true;
        QTest::newRow("pattern ignores case") << "@/*.TTB" << true;
        QTest::newRow("question mark") << "@/Eng?ish.ttb" << true;
        QTest::newRow("pattern without match") << "@/*.mdb" << false;
        QTest::newRow("pattern in folder without match") << "@/Files/*.ttb" << false;
        QTest::newRow("star dot star") << "@/Salat*.*" << true;
        QTest::newRow("pattern with blank and semicolon") << "@/My Notes; ?.rtf" << true;
        QTest::newRow("other letter case") << "@/english.TTB" << true;
        QTest::newRow("other letter case deeper") << "@/files/ENGLISH/file1" << true;
        QTest::newRow("pattern in other-case folder") << "@/FILES/*.htm" << true;
        QTest::newRow("not trimmed") << " @/English.ttb" << false;
        QTest::newRow("drive root") << "C:\\" << false;
        QTest::newRow("small drive root") << "c:\\" << false;
    }
    void existence()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        test::TempInstallation install;
        makeTree(install);
        path.replace(u'@', install.path());
        QCOMPARE(FileExists(path), expected);
    }

    // Letter case is forgiven inside the installation folder only.
    void letterCaseOutsideCounts()
    {
        test::TempInstallation install;
        QTemporaryDir other;
        makeFile(other.filePath(QStringLiteral("Data.txt")));
        QVERIFY(FileExists(other.filePath(QStringLiteral("Data.txt"))));
        QVERIFY(!FileExists(other.filePath(QStringLiteral("data.txt"))));
    }

    void installationPaths_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as stored") << "Files\\English\\File1"
                                   << "Files/English/File1";
        QTest::newRow("other case") << "files\\english\\FILE1"
                                    << "Files/English/File1";
        QTest::newRow("mixed separators") << "FILES/English\\file1"
                                          << "Files/English/File1";
        QTest::newRow("leading separator") << "\\Files\\Help.htm"
                                           << "Files/Help.htm";
        QTest::newRow("missing file") << "files\\English\\File9"
                                      << "Files/English/File9";
        QTest::newRow("missing folder") << "files\\Missing\\X.htm"
                                        << "Files/Missing/X.htm";
        QTest::newRow("exact name wins") << "data"
                                         << "data";
        QTest::newRow("first of two by case") << "DATA"
                                              << "Data";
        QTest::newRow("parent left out") << "..\\..\\etc\\passwd"
                                         << "etc/passwd";
        QTest::newRow("empty") << ""
                               << "";
    }
    void installationPaths()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        test::TempInstallation install;
        makeTree(install);
        QDir(install.path()).mkpath(QStringLiteral("Data"));
        QDir(install.path()).mkpath(QStringLiteral("data"));
        const QString root = installationFolder();
        QCOMPARE(installationPath(relative),
                 expected.isEmpty() ? root : root + QLatin1Char('/') + expected);
    }
};

QTEST_GUILESS_MAIN(FileExistsTest)
#include "tst_fileexists.moc"
