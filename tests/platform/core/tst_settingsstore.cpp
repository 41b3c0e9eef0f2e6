#include "SettingsStore.h"
#include "SmallFileSystem.h"
#include "TestFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace velnora;

namespace {

int warningCount = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        ++warningCount;
    previousHandler(type, context, message);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { previousHandler = qInstallMessageHandler(countWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void namesIgnoreLetterCase_data()
    {
        QTest::addColumn<QString>("writtenApp");
        QTest::addColumn<QString>("writtenSection");
        QTest::addColumn<QString>("writtenKey");
        QTest::addColumn<QString>("readApp");
        QTest::addColumn<QString>("readSection");
        QTest::addColumn<QString>("readKey");
        QTest::newRow("key") << "/opt/Velnora"
                             << "Velnora"
                             << "subsize"
                             << "/opt/Velnora"
                             << "Velnora"
                             << "subSize";
        QTest::newRow("section") << "Velnora"
                                 << "Search Config"
                                 << "check5"
                                 << "Velnora"
                                 << "SEARCH config"
                                 << "Check5";
        QTest::newRow("application") << "/home/Ann/Velnora"
                                     << "Velnora"
                                     << "cmbLang"
                                     << "/HOME/ann/velnora"
                                     << "velnora"
                                     << "CMBLANG";
        QTest::newRow("non-ASCII letters") << "Ärger"
                                           << "Übung"
                                           << "Größe"
                                           << "ärger"
                                           << "üBUNG"
                                           << "GRÖßE";
    }
    void namesIgnoreLetterCase()
    {
        QFETCH(QString, writtenApp);
        QFETCH(QString, writtenSection);
        QFETCH(QString, writtenKey);
        QFETCH(QString, readApp);
        QFETCH(QString, readSection);
        QFETCH(QString, readKey);
        test::TempSettingsRoot root;
        QVERIFY(saveSetting(writtenApp, writtenSection, writtenKey, QStringLiteral("first")));
        QCOMPARE(getSetting(readApp, readSection, readKey), QStringLiteral("first"));
        // A write under the other spelling replaces the value; it makes no second key.
        QVERIFY(saveSetting(readApp, readSection, readKey, QStringLiteral("second")));
        QCOMPARE(getSetting(writtenApp, writtenSection, writtenKey), QStringLiteral("second"));
        QCOMPARE(QDir(root.path() + QStringLiteral("/velnora"))
                     .entryList({QStringLiteral("*.ini")}, QDir::Files)
                     .size(),
                 1);
    }

    // Names and values that an INI file or a path would mangle come back as written,
    // also when the file is read by a store that did not write it.
    void oddNamesAndValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("installation path") << "/home/ann/My Velnora/build/velnora"
                                           << "Velnora"
                                           << "txtBack"
                                           << "16777215";
        QTest::newRow("backslashes") << "HOLLIN SOFTWARE\\Velnora"
                                     << "a\\b"
                                     << "c\\d"
                                     << "C:\\verses.rtf";
        QTest::newRow("dots") << ".."
                              << "."
                              << "../../etc/passwd"
                              << "..";
        QTest::newRow("empty names") << ""
                                     << ""
                                     << ""
                                     << "empty";
        QTest::newRow("INI syntax in names") << "[x]"
                                             << "[section]"
                                             << "[key]=1"
                                             << "=";
        QTest::newRow("comment marks") << ";app"
                                       << "#s"
                                       << ";key"
                                       << "; not a comment";
        QTest::newRow("blanks kept") << " a "
                                     << "  "
                                     << " key "
                                     << "  two  ";
        QTest::newRow("line breaks") << "a\nb"
                                     << "s\r\n"
                                     << "k\tk"
                                     << "line 1\r\nline 2\n";
        QTest::newRow("escapes literally") << "%41"
                                           << "\\n"
                                           << "\\u0041"
                                           << "\\";
        QTest::newRow("non-ASCII") << "Svenska"
                                   << "Språk"
                                   << "ﷲ" << QString::fromUtf8("\u00e3\U0001F600\u2019");
        QTest::newRow("lone surrogate") << "x"
                                        << "y"
                                        << "z" << QString(QChar(0xD800));
        QTest::newRow("empty value") << "x"
                                     << "y"
                                     << "z"
                                     << "";
    }
    void oddNamesAndValuesRoundTrip()
    {
        QFETCH(QString, app);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        test::TempSettingsRoot root;
        SettingsStore store;
        QVERIFY(store.setValue(app, section, key, value));
        QCOMPARE(store.value(app, section, key, QStringLiteral("unset")), value);

        // The file stays a plain file in the store's folder (in a folder of its own there for
        // a name with backslashes).
        const QFileInfo file(store.filePath(app));
        QCOMPARE(
            file.absolutePath(),
            app.contains(u'\\')
                ? QDir(store.rootPath()).absoluteFilePath(app.section(u'\\', 0, -2).toCaseFolded())
                : QDir(store.rootPath()).absolutePath());
        QVERIFY(file.isFile());
        QVERIFY(file.fileName().toUtf8().size() <= 255);

        // Read by parsing: the same bytes under another application's file.
        const QString other = QStringLiteral("copy of the file");
        QVERIFY(QFile::copy(file.filePath(), store.filePath(other)));
        QCOMPARE(store.value(other, section, key, QStringLiteral("unset")), value);
    }

    void longApplicationNamesStayApart()
    {
        test::TempSettingsRoot root;
        const QString deep = QStringLiteral("/home/ann/") + QString(300, QLatin1Char('d'));
        const QString a = deep + QStringLiteral("/one");
        const QString b = deep + QStringLiteral("/two");
        QVERIFY(
            saveSetting(a, QStringLiteral("Velnora"), QStringLiteral("k"), QStringLiteral("1")));
        QVERIFY(
            saveSetting(b, QStringLiteral("Velnora"), QStringLiteral("k"), QStringLiteral("2")));
        QCOMPARE(getSetting(a, QStringLiteral("Velnora"), QStringLiteral("k")),
                 QStringLiteral("1"));
        QCOMPARE(getSetting(b, QStringLiteral("Velnora"), QStringLiteral("k")),
                 QStringLiteral("2"));
        QVERIFY(SettingsStore::fileNameFor(a).size() <= 200);
    }

    void neverWrittenKeyReadsEmpty()
    {
        test::TempSettingsRoot root;
        const QString app = QStringLiteral("/opt/velnora");
        const QString sec = QStringLiteral("Velnora");
        QCOMPARE(getSetting(app, sec, QStringLiteral("subSize")), QString());
        QCOMPARE(getSetting(app, sec, QStringLiteral("subSize"), QStringLiteral("14")),
                 QStringLiteral("14"));
        QVERIFY(saveSetting(app, sec, QStringLiteral("VWSize"), QString()));
        QCOMPARE(getSetting(app, sec, QStringLiteral("subSize")), QString());
        QCOMPARE(getSetting(app, QStringLiteral("other"), QStringLiteral("VWSize")), QString());
        // Written empty is a value, not a missing key.
        QCOMPARE(getSetting(app, sec, QStringLiteral("VWSize"), QStringLiteral("10.5")), QString());
    }

    void severalKeysInOneWrite()
    {
        test::TempSettingsRoot root;
        const QString app = QStringLiteral("Velnora");
        const QString sec = QStringLiteral("Search Config");
        QVERIFY(saveSetting(app, sec, QStringLiteral("check1"), QStringLiteral("1")));
        QVERIFY(saveSetting(app, QStringLiteral("Gem"), QStringLiteral("check1"),
                            QStringLiteral("kept")));
        QVERIFY(saveSettings(app, sec,
                             {{QStringLiteral("CHECK1"), QStringLiteral("0")},
                              {QStringLiteral("op(1)"), QStringLiteral("True")},
                              {QStringLiteral("txtSearch"), QStringLiteral("a = b; [c]")}}));
        QCOMPARE(getSetting(app, sec, QStringLiteral("check1")), QStringLiteral("0"));
        QCOMPARE(getSetting(app, sec, QStringLiteral("OP(1)")), QStringLiteral("True"));
        QCOMPARE(getSetting(app, sec, QStringLiteral("txtSearch")), QStringLiteral("a = b; [c]"));
        QCOMPARE(getSetting(app, QStringLiteral("Gem"), QStringLiteral("check1")),
                 QStringLiteral("kept"));
        QVERIFY(saveSettings(app, sec, {}));
    }

    void rootFollowsEnvironmentAtCallTime()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        {
            test::TempSettingsRoot first;
            QCOMPARE(SettingsStore::defaultRootPath(), first.path() + QStringLiteral("/velnora"));
            QVERIFY(saveSetting(QStringLiteral("a"), QStringLiteral("s"), QStringLiteral("k"),
                                QStringLiteral("in first")));
            {
                test::TempSettingsRoot second;
                QCOMPARE(getSetting(QStringLiteral("a"), QStringLiteral("s"), QStringLiteral("k")),
                         QString());
            }
            QCOMPARE(getSetting(QStringLiteral("a"), QStringLiteral("s"), QStringLiteral("k")),
                     QStringLiteral("in first"));
            qputenv("XDG_CONFIG_HOME", "relative/ignored");
            QCOMPARE(SettingsStore::defaultRootPath(),
                     home.path() + QStringLiteral("/.config/velnora"));
            qunsetenv("XDG_CONFIG_HOME");
            QCOMPARE(SettingsStore::defaultRootPath(),
                     home.path() + QStringLiteral("/.config/velnora"));
        }
        qputenv("HOME", oldHome);
    }

    // A value written behind the store's back (another process) is read at once, even
    // when the file keeps its size.
    void readsSeeChangesAtOnce()
    {
        test::TempSettingsRoot root;
        SettingsStore store;
        const QString app = QStringLiteral("pStatus");
        QVERIFY(store.setValue(app, app, app, QStringLiteral("10")));
        QCOMPARE(store.value(app, app, app), QStringLiteral("10"));
        const QString path = store.filePath(app);
        QByteArray bytes = readFile(path);
        bytes.replace("=10", "=11");
        writeFile(path, bytes);
        QCOMPARE(store.value(app, app, app), QStringLiteral("11"));
    }

    void corruptFileReadsEmptyAndIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe[Velnora]\nk=v\n", 16);
        QTest::newRow("not UTF-8") << QByteArray("[Velnora]\nk=caf\xe9\n");
        QTest::newRow("entry before any section") << QByteArray("k=v\n[Velnora]\nk=v\n");
        QTest::newRow("line without =") << QByteArray("[Velnora]\nk=v\ngarbage line\n");
        QTest::newRow("broken section line") << QByteArray("[Velnora\nk=v\n");
        QTest::newRow("dangling escape") << QByteArray("[Velnora]\nk=v\\\n");
        QTest::newRow("short \\u escape") << QByteArray("[Velnora]\nk=\\u12\n");
        QTest::newRow("far too large")
            << QByteArray("[Velnora]\nk=") + QByteArray(9 * 1024 * 1024, 'v') + "\n";
    }
    void corruptFileReadsEmptyAndIsKept()
    {
        QFETCH(QByteArray, content);
        test::TempSettingsRoot root;
        SettingsStore store;
        const QString app = QStringLiteral("/opt/velnora");
        const QString sec = QStringLiteral("Velnora");
        const QString path = store.filePath(app);
        writeFile(path, content);

        warningCount = 0;
        QCOMPARE(store.value(app, sec, QStringLiteral("k")), QString());
        QCOMPARE(warningCount, 1);
        QCOMPARE(store.value(app, sec, QStringLiteral("k")), QString());
        QCOMPARE(getSetting(app, sec, QStringLiteral("other")), QString());
        QCOMPARE(warningCount, 1); // said once, not at every read

        // A write keeps the damaged bytes beside the file before it begins a new one.
        QVERIFY(store.setValue(app, sec, QStringLiteral("new"), QStringLiteral("1")));
        QCOMPARE(readFile(path + QStringLiteral(".corrupt")), content);
        QCOMPARE(store.value(app, sec, QStringLiteral("new")), QStringLiteral("1"));

        // A second damage does not overwrite the first copy.
        writeFile(path, content);
        QVERIFY(store.setValue(app, sec, QStringLiteral("new"), QStringLiteral("2")));
        QCOMPARE(readFile(path + QStringLiteral(".corrupt")), content);
        QCOMPARE(readFile(path + QStringLiteral(".corrupt.1")), content);
        QCOMPARE(store.value(app, sec, QStringLiteral("new")), QStringLiteral("2"));
    }

    void unreadableFileIsNotReplaced()
    {
        test::TempSettingsRoot root;
        SettingsStore store;
        const QString app = QStringLiteral("/opt/velnora");
        // A folder where the file should be cannot be read, whoever runs the test.
        const QString path = store.filePath(app);
        QVERIFY(QDir().mkpath(path));
        writeFile(path + QStringLiteral("/inside"), "kept");
        warningCount = 0;
        QCOMPARE(store.value(app, QStringLiteral("Velnora"), QStringLiteral("k")), QString());
        QCOMPARE(warningCount, 1);
        QVERIFY(!store.setValue(app, QStringLiteral("Velnora"), QStringLiteral("k"),
                                QStringLiteral("v")));
        QCOMPARE(readFile(path + QStringLiteral("/inside")), QByteArray("kept"));
    }

    // On a full disk a write fails and the file keeps what it had, whether the new file would
    // be small (written at once when the file is closed) or large; the failure is told once
    // for the root until a write there succeeds again.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("small value") << 10;
        QTest::newRow("value larger than a buffer") << 100000;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, size);
        test::SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.reason()));
        SettingsStore store(disk.filePath(QStringLiteral("velnora")));
        const QString app = QStringLiteral("/opt/velnora");
        const QString section = QStringLiteral("Velnora");
        QVERIFY(store.setValues(app, section,
                                {{QStringLiteral("txtBack"), QStringLiteral("16777215")},
                                 {QStringLiteral("txtNV"), QStringLiteral("7")}}));
        const QByteArray before = readFile(store.filePath(app));
        takeSettingsProblems();
        QVERIFY(disk.fill());

        warningCount = 0;
        QVERIFY(!store.setValues(app, section,
                                 {{QStringLiteral("txtBack"), QString(size, u'1')},
                                  {QStringLiteral("subSize"), QStringLiteral("20")}}));
        QVERIFY(!store.setValue(QStringLiteral("VN"), QStringLiteral("VN"), QStringLiteral("path"),
                                QStringLiteral("/opt/velnora")));
        QCOMPARE(readFile(store.filePath(app)), before);
        QCOMPARE(store.value(app, section, QStringLiteral("txtNV")), QStringLiteral("7"));
        QCOMPARE(store.value(app, section, QStringLiteral("subSize")), QString());
        QVERIFY(!QFileInfo::exists(store.filePath(QStringLiteral("VN"))));
        // No half-written temporary file is left beside them.
        QCOMPARE(QDir(store.rootPath()).entryList(QDir::Files | QDir::Hidden).size(), 3);
        const QList<SettingsProblem> problems = takeSettingsProblems();
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().kind, SettingsProblem::Kind::NotStored);
        QCOMPARE(problems.first().path, store.rootPath());
        QVERIFY2(problems.first().problem.contains(QStringLiteral("No space left on device")),
                 qPrintable(problems.first().problem));
        QCOMPARE(warningCount, 1);

        disk.release();
        QVERIFY(store.setValue(app, section, QStringLiteral("txtNV"), QStringLiteral("8")));
        QVERIFY(disk.fill());
        QVERIFY(!store.setValue(app, section, QStringLiteral("txtNV"), QStringLiteral("9")));
        QCOMPARE(store.value(app, section, QStringLiteral("txtNV")), QStringLiteral("8"));
        QCOMPARE(takeSettingsProblems().size(), 1);
    }

    // A root that cannot be written, as root too: the values there still read, every write
    // fails, and the failure is told once, with one line on standard error.
    void unwritableRootIsToldOnce_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("root under a regular file") << QStringLiteral("under a file");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
        QTest::newRow("folder that cannot be made") << QStringLiteral("cannot be made");
    }
    void unwritableRootIsToldOnce()
    {
        QFETCH(QString, where);
        QTemporaryDir base;
        QString root = base.filePath(QStringLiteral("velnora"));
        QString locked;
        if (where == QLatin1String("under a file")) {
            writeFile(base.filePath(QStringLiteral("config")), "not a folder");
            root = base.filePath(QStringLiteral("config/velnora"));
        } else if (where == QLatin1String("read-only")) {
            writeFile(root + QStringLiteral("/vn.ini"), "[VN]\npath=/srv/velnora\n");
            locked = root;
        } else {
            QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("empty"))));
            root = base.filePath(QStringLiteral("empty/velnora"));
            locked = base.filePath(QStringLiteral("empty"));
        }
        if (!locked.isEmpty() && !test::setFolderImmutable(locked, true))
            QSKIP("a folder cannot be made read-only here");
        const auto unlock = qScopeGuard([&] {
            if (!locked.isEmpty())
                test::setFolderImmutable(locked, false);
        });

        SettingsStore store(root);
        takeSettingsProblems();
        warningCount = 0;
        const QString expected =
            where == QLatin1String("read-only") ? QStringLiteral("/srv/velnora") : QString();
        QCOMPARE(store.value(QStringLiteral("VN"), QStringLiteral("VN"), QStringLiteral("path")),
                 expected);
        for (const QString &app : {QStringLiteral("VN"), QStringLiteral("pStatus")})
            QVERIFY(!store.setValue(app, app, QStringLiteral("key"), QStringLiteral("value")));
        QVERIFY(!store.setValue(QStringLiteral("VN"), QStringLiteral("VN"), QStringLiteral("path"),
                                QStringLiteral("/opt/velnora")));
        QCOMPARE(store.value(QStringLiteral("VN"), QStringLiteral("VN"), QStringLiteral("path")),
                 expected);
        const QList<SettingsProblem> problems = takeSettingsProblems();
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().kind, SettingsProblem::Kind::NotStored);
        QCOMPARE(problems.first().path, root);
        QCOMPARE(warningCount, 1);
    }

    // Values of an application named with backslashes, kept under the one-file name of
    // earlier versions, move to its folder path when first used; where the folder cannot be
    // written, they are read where they are.
    void backslashNameBecomesAFolder_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("moved") << true;
        QTest::newRow("read in place") << false;
    }
    void backslashNameBecomesAFolder()
    {
        QFETCH(bool, writable);
        test::TempSettingsRoot root;
        SettingsStore store;
        const QString app = QStringLiteral("HOLLIN SOFTWARE\\Velnora");
        const QString path = store.filePath(app);
        QCOMPARE(path, store.rootPath() + QStringLiteral("/hollin software/velnora.ini"));
        const QString old = store.rootPath() + QStringLiteral("/hollin%20software%5Cvelnora.ini");
        const QByteArray earlier = "; Velnora settings of HOLLIN SOFTWARE\\\\Velnora\n"
                                   "[FindText]\nText 0=Moses\nText 1=Noah\n";
        writeFile(old, earlier);
        if (!writable && !test::setFolderImmutable(store.rootPath(), true))
            QSKIP("a folder cannot be made read-only here");
        const auto unlock = qScopeGuard([&] {
            if (!writable)
                test::setFolderImmutable(store.rootPath(), false);
        });

        QCOMPARE(store.value(app, QStringLiteral("findtext"), QStringLiteral("text 1")),
                 QStringLiteral("Noah"));
        QCOMPARE(QFileInfo::exists(old), !writable);
        QCOMPARE(QFileInfo::exists(path), writable);
        if (!writable)
            return;
        QCOMPARE(readFile(path), earlier);
        QVERIFY(store.setValue(app, QStringLiteral("FindText"), QStringLiteral("Text 2"),
                               QStringLiteral("Pharaoh")));
        QCOMPARE(store.value(QStringLiteral("hollin software\\VELNORA"), QStringLiteral("FindText"),
                             QStringLiteral("Text 0")),
                 QStringLiteral("Moses"));
        QCOMPARE(QDir(store.rootPath()).entryList(QDir::Files), QStringList());
    }

    void hintsInHandWrittenFilesAreRead()
    {
        test::TempSettingsRoot root;
        SettingsStore store;
        const QString app = QStringLiteral("VN");
        writeFile(store.filePath(app),
                  "; a comment\r\n\r\n[VN]\r\npath=/opt/velnora\r\n  \r\n# another\r\n"
                  "[vn]\r\nPATH=/srv/velnora\r\nother=x=y\r\n");
        QCOMPARE(store.value(app, QStringLiteral("vn"), QStringLiteral("path")),
                 QStringLiteral("/srv/velnora"));
        QCOMPARE(store.value(app, QStringLiteral("VN"), QStringLiteral("other")),
                 QStringLiteral("x=y"));
    }

    // One process writes pStatus 0..N as the builder does, while this one polls it as
    // the start-up window does and writes a key of its own into the same file.
    void twoProcessesShareTheStore()
    {
        test::TempSettingsRoot root;
        const QString name = QStringLiteral("pStatus");
        const int last = 400;
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(SETTINGS_WRITER), {QString::number(last)});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));

        int seen = -1;
        int distinct = 0;
        int ownWrites = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            // Taken before the read: once the writer has ended, its last value must show.
            const bool finished =
                writer.state() == QProcess::NotRunning || writer.waitForFinished(0);
            const QString text = getSetting(name, name, name);
            // The writer replaces the file while it is read: a value once there never
            // reads as missing.
            QVERIFY2(!text.isEmpty() || seen < 0, "the value read as empty after it was written");
            if (!text.isEmpty()) {
                bool ok = false;
                const int value = text.toInt(&ok);
                QVERIFY2(ok, qPrintable(text));
                QVERIFY2(value >= seen,
                         qPrintable(QStringLiteral("%1 after %2").arg(value).arg(seen)));
                if (value != seen)
                    ++distinct;
                seen = value;
            }
            QVERIFY(saveSetting(name, QStringLiteral("reader"), QStringLiteral("tick"),
                                QString::number(++ownWrites)));
            if (finished) {
                QCOMPARE(seen, last);
                break;
            }
        }
        QCOMPARE(writer.state(), QProcess::NotRunning);
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(seen, last);
        QVERIFY(distinct > 1);
        // Neither process lost the other's write.
        QCOMPARE(getSetting(name, QStringLiteral("reader"), QStringLiteral("tick")),
                 QString::number(ownWrites));
        QCOMPARE(getSetting(name, name, name), QString::number(last));
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
