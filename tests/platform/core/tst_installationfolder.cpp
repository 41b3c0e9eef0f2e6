#include "InstallationFolder.h"
#include "TestFolders.h"

#include <QCoreApplication>
#include <QTest>

using namespace velnora;

class InstallationFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsEnvironment()
    {
        test::TempInstallation install;
        QCOMPARE(installationFolder(), QDir(install.path()).absolutePath());
    }

    void defaultsToProgramFolder()
    {
        qunsetenv("VELNORA_HOME");
        QCOMPARE(installationFolder(), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(InstallationFolderTest)
#include "tst_installationfolder.moc"
