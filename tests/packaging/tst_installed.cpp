#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user the installed reader runs as when the tests run as root.
constexpr uid_t unprivileged = 65534;

// What a run of the installed reader showed: the texts of its message boxes (each answered,
// "No" where it asks) and whether its main window was painted with sura 1 in the pane.
struct ReaderRun
{
    int exitCode = -1;
    QStringList dialogs;
    bool painted = false;
    QString output;
};

void setMode(const QString &path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// Every file and folder below `folder` without (or with) the right to write.
void setTreeWritable(const QString &folder, bool writable)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (it.hasNext())
        paths.append(it.next());
    for (const QString &path : paths) {
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISLNK(info.st_mode))
            continue;
        const mode_t mode = writable ? (info.st_mode | S_IWUSR) : (info.st_mode & ~0222);
        setMode(path, mode);
    }
}

ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class InstalledTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void layout();
    void runsForAUserWhoCannotWriteThere();
    void copyThatCannotBeMadeEndsTheProgram();

private:
    ReaderRun runReader(const QString &dataHome);
    QString installed(const QString &relative) const
    {
        return m_prefix + QLatin1Char('/') + relative;
    }

    QTemporaryDir m_dir;
    QString m_prefix;
    QString m_home;
    QStringList m_asUser; // what runs a program as the user who cannot write the prefix
};

void InstalledTest::initTestCase()
{
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv: the installed reader cannot be run as a "
                  "user who cannot write the installation");
        m_asUser = {setpriv, QStringLiteral("--reuid=%1").arg(unprivileged),
                    QStringLiteral("--regid=%1").arg(unprivileged),
                    QStringLiteral("--clear-groups"), QStringLiteral("--")};
    }
    QVERIFY(m_dir.isValid());
    // The other user must reach what lies in here.
    setMode(m_dir.path(), 0755);
    m_prefix = m_dir.filePath(QStringLiteral("prefix"));
    m_home = m_dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
    if (!m_asUser.isEmpty())
        QCOMPARE(::chown(QFile::encodeName(m_home).constData(), unprivileged, unprivileged), 0);

    QProcess install;
    install.start(QStringLiteral(VELNORA_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(VELNORA_BUILD_DIR),
                   QStringLiteral("--prefix"), m_prefix});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAllStandardError().constData());
    setTreeWritable(m_prefix, false);
}

void InstalledTest::cleanupTestCase()
{
    if (!m_prefix.isEmpty())
        setTreeWritable(m_prefix, true);
}

// The installation folder stays whole in lib/velnora, with its launcher and desktop entry.
void InstalledTest::layout()
{
    for (const char *program : {"bin/velnora", "lib/velnora/Velnora", "lib/velnora/process"})
        QVERIFY2(QFileInfo(installed(QString::fromLatin1(program))).isExecutable(), program);
    for (const char *file :
         {"lib/velnora/libTintwell.so", "lib/velnora/English.ttb", "lib/velnora/css",
          "lib/velnora/Files/Help.htm", "lib/velnora/Files/Backup.mdb",
          "lib/velnora/Files/English/Introduction.htm",
          "share/icons/hicolor/scalable/apps/velnora.svg"})
        QVERIFY2(QFileInfo(installed(QString::fromLatin1(file))).isFile(), file);
    // The shipped data as a first start expects it: not built yet.
    QCOMPARE(QFileInfo(installed(QStringLiteral("lib/velnora/css"))).size(), 1500);
    // A rollback journal, so that the database opens on read-only media (byte 18 of an
    // SQLite header: 1 rollback journal, 2 WAL).
    QFile database(installed(QStringLiteral("lib/velnora/English.ttb")));
    QVERIFY(database.open(QIODevice::ReadOnly));
    QCOMPARE(int(database.read(20).at(18)), 1);
    QVERIFY(!QFileInfo::exists(installed(QStringLiteral("lib/velnora/English.ttb-wal"))));

    QFile entry(installed(QStringLiteral("share/applications/velnora.desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    QVERIFY2(text.contains(QStringLiteral("Exec=") + installed(QStringLiteral("bin/velnora"))),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Icon=velnora")));
}

ReaderRun InstalledTest::runReader(const QString &dataHome)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The probe the benchmark uses: it answers every message box and ends the program once
    // the main window has been painted with sura 1 in its reading pane.
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VELNORA_PROBE_PLUGINS));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                       QStringLiteral("velnorapaintprobe"));
    environment.insert(QStringLiteral("VELNORA_BENCH_PAINT_WINDOW"), QStringLiteral("Velnora2"));
    environment.insert(QStringLiteral("VELNORA_BENCH_PAINT_TEXT"), QStringLiteral("[1:1]"));
    environment.insert(QStringLiteral("VELNORA_BENCH_PAINT_TEXT_IN"), QStringLiteral("Msg2"));
    environment.insert(QStringLiteral("VELNORA_BENCH_ANSWER_DIALOGS"), QStringLiteral("1"));

    ReaderRun run;
    QProcess reader;
    reader.setProcessEnvironment(environment);
    const QStringList command = m_asUser + QStringList{installed(QStringLiteral("bin/velnora"))};
    reader.start(command.first(), command.mid(1));
    if (!reader.waitForFinished(60000)) {
        reader.kill();
        reader.waitForFinished();
    }
    run.output = QString::fromUtf8(reader.readAllStandardOutput());
    run.exitCode = reader.exitStatus() == QProcess::NormalExit ? reader.exitCode() : -1;
    for (const QString &line : run.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("velnora-bench dialog ")))
            run.dialogs.append(line.mid(21));
        else if (line.startsWith(QLatin1String("velnora-bench painted ")))
            run.painted = true;
    }
    run.output += QString::fromUtf8(reader.readAllStandardError());
    return run;
}

// First start, build and second start of the installed reader by a user who cannot write the
// installation: it works on a copy of the data of its own, which the builder prepares.
void InstalledTest::runsForAUserWhoCannotWriteThere()
{
    const QString dataHome = m_home + QStringLiteral("/.local/share");
    const QString signUp = QStringLiteral("Do you want to register for free upgrades now?");

    const ReaderRun first = runReader(dataHome);
    QVERIFY2(first.painted && first.exitCode == 0, qPrintable(first.output));
    QCOMPARE(first.dialogs.count(signUp), 1);
    QVERIFY2(first.dialogs.filter(QStringLiteral("could not be prepared")).isEmpty(),
             qPrintable(first.dialogs.join(u'\n')));

    const QStringList copies =
        QDir(dataHome + QStringLiteral("/velnora")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(copies.size(), 1);
    const QString copy = dataHome + QStringLiteral("/velnora/") + copies.first();
    // Built: the marker rewritten, the search copies filled, in the user's copy.
    const QFileInfo marker(copy + QStringLiteral("/css"));
    QVERIFY(marker.size() > 2000);
    QVERIFY(QFileInfo(copy + QStringLiteral("/English.ttb")).isFile());
    QVERIFY(QFileInfo(copy + QStringLiteral("/Files/2.1")).isFile());
    QVERIFY(!QFileInfo::exists(copy + QStringLiteral("/Velnora")));
    QCOMPARE(QFileInfo(installed(QStringLiteral("lib/velnora/css"))).size(), 1500);
    const ino_t markerFile = inodeOf(marker.filePath());

    const ReaderRun second = runReader(dataHome);
    QVERIFY2(second.painted && second.exitCode == 0, qPrintable(second.output));
    QVERIFY2(!second.dialogs.contains(signUp), qPrintable(second.dialogs.join(u'\n')));
    // The builder did not run again: it would have replaced the marker by a new file.
    QCOMPARE(inodeOf(marker.filePath()), markerFile);
}

void InstalledTest::copyThatCannotBeMadeEndsTheProgram()
{
    // Where the data folder should be stands a file.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const ReaderRun run = runReader(blocked);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.painted);
    QCOMPARE(run.dialogs.size(), 1);
    QVERIFY2(run.dialogs.first().contains(QStringLiteral("could not be made")) &&
                 run.dialogs.first().contains(blocked),
             qPrintable(run.dialogs.first()));
}

QTEST_GUILESS_MAIN(InstalledTest)
#include "tst_installed.moc"
