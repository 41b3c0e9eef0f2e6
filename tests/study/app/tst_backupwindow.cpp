#include "AppFixture.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "NamedControl.h"
#include "PersonalBackup.h"
#include "StudyWindows.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmBR.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QColor yellow(255, 255, 0);

Database &language()
{
    static Database db;
    if (!db.isOpen())
        db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                databasePassword());
    return db;
}

QString noteOf(int sura, int verse)
{
    return language()
        .scalar(QStringLiteral("SELECT YourNotes FROM Lumtex WHERE sura=?1 AND verse=?2"),
                {sura, verse})
        .toString();
}

// The reader's notes and topics, in one text.
QString collection()
{
    QStringList all;
    for (const QString &sql :
         {QStringLiteral("SELECT sura || ':' || verse || '=' || YourNotes FROM Lumtex WHERE "
                         "YourNotes <> '' ORDER BY sura, verse"),
          QStringLiteral("SELECT Articles || '@' || Sura || ':' || Verse FROM Articles WHERE "
                         "Ind IS NULL AND Sura <> 0 ORDER BY Sura, Verse, Articles")}) {
        Statement rows = language().prepare(sql);
        while (rows.next())
            all << rows.value(0).toString();
    }
    return all.isEmpty() ? QStringLiteral("<empty>") : all.join(QLatin1Char(','));
}

// The shipped index collections and note rows, which no operation touches.
QString shippedRows()
{
    QStringList all;
    Statement rows = language().prepare(
        QStringLiteral("SELECT ID || Articles || Sura || ':' || Verse FROM Articles WHERE Ind = "
                       "'Y' OR Sura = 0 ORDER BY ID"));
    while (rows.next())
        all << rows.value(0).toString();
    return all.join(QLatin1Char(','));
}

// A backup made from the installation's template with a note on 1:1 and a topic verse.
QString backupFile(const QString &path, const QString &note = QStringLiteral("From the backup"))
{
    QFile::remove(path);
    if (!QFile::copy(installationPath(QStringLiteral("Files\\Backup.mdb")), path))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Database db;
    if (!db.open(path, QString()) ||
        !db.exec(QStringLiteral("INSERT INTO YourNotes (Sura, Verse, YourNotes) VALUES (1, 1, "
                                "?1)"),
                 {note}) ||
        !db.exec(QStringLiteral("INSERT INTO Articles (Articles, Sura, Verse, Words) VALUES "
                                "('Kept', 2, 7, 'topic verse')")))
        return {};
    return path;
}

} // namespace

class BackupWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installStudyWindows();
        m_app = new AppFixture;
        m_window = m_app->openFirstMainWindow();
        QVERIFY(m_window);
        QVERIFY(language().isOpen());
    }
    void cleanupTestCase()
    {
        language().close();
        delete m_app;
    }
    void init()
    {
        QVERIFY(language().exec(QStringLiteral("UPDATE Lumtex SET YourNotes='' WHERE "
                                               "YourNotes <> ''")));
        QVERIFY(language().exec(QStringLiteral("DELETE FROM Articles WHERE Ind IS NULL AND "
                                               "Sura <> 0")));
        QVERIFY(language().exec(QStringLiteral("UPDATE Lumtex SET YourNotes='Mine' WHERE sura=2 "
                                               "AND verse=4")));
        setCurrentMainWindow(m_window);
        m_window->reload();
        m_app->dialogs.clear();
        m_window->menuBar()->findChild<QAction *>(QStringLiteral("mnuBR"))->trigger();
        m_backup = existingSingleWindow<frmBR>();
        QVERIFY(m_backup && m_backup->isVisible());
    }
    void cleanup() { m_backup->hide(); }

    // The option chosen shows the file frame with its captions; erase needs no file.
    void optionsSetTheFileFrame_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("button");
        QTest::newRow("add") << "Option1"
                             << "Add Notes to VN from:"
                             << "Add";
        QTest::newRow("backup") << "Option2"
                                << "Save Your Notes to:"
                                << "Backup";
        QTest::newRow("restore") << "Option3"
                                 << "Restore Your Notes from:"
                                 << "Restore";
        QTest::newRow("erase") << "Option4"
                               << ""
                               << "";
    }

    void optionsSetTheFileFrame()
    {
        QFETCH(QString, option);
        QFETCH(QString, frame);
        QFETCH(QString, button);
        QCOMPARE(m_backup->windowTitle(),
                 QStringLiteral("Backup, Restore, or Share Your Personal Notes & Topics"));
        m_backup->findChild<QRadioButton *>(option)->click();
        auto *frame1 = child<QGroupBox>(m_backup, "Frame1");
        QCOMPARE(frame1->isVisible(), !frame.isEmpty());
        if (!frame.isEmpty()) {
            QCOMPARE(frame1->title(), frame);
            QCOMPARE(child<QPushButton>(m_backup, "Command1")->text(), button);
        }
    }

    void browseAsksForTheFile()
    {
        QLineEdit *txtFile = m_backup->txtFile();
        m_app->dialogs.fileNames = {QStringLiteral("/somewhere/new.mdb"),
                                    QStringLiteral("/somewhere/old.mdb"), QString()};
        m_backup->Option2()->click();
        QTest::mouseClick(child<QPushButton>(m_backup, "Command1"), Qt::LeftButton);
        QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::SaveFile);
        QCOMPARE(m_app->dialogs.last().title, QStringLiteral("Backup & Restore"));
        QCOMPARE(m_app->dialogs.last().filter, QStringLiteral("*.*"));
        QCOMPARE(txtFile->text(), QStringLiteral("/somewhere/new.mdb"));
        m_backup->Option3()->click();
        QTest::mouseClick(child<QPushButton>(m_backup, "Command1"), Qt::LeftButton);
        QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::OpenFile);
        QCOMPARE(txtFile->text(), QStringLiteral("/somewhere/old.mdb"));
        QTest::mouseClick(child<QPushButton>(m_backup, "Command1"), Qt::LeftButton);
        QCOMPARE(txtFile->text(), QString());
    }

    // Each operation with its messages, its answer and what it leaves.
    void operations_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("after"); // the collection afterwards; empty: unchanged
        const QString merged = QStringLiteral("1:1=\r\n") + noteSeparator() +
                               QStringLiteral("\r\nFrom the backup,2:4=Mine,Kept@2:7");
        const QString restored = QStringLiteral("1:1=From the backup,2:4=Mine,Kept@2:7");
        const QList<Answer> none;
        const QString missing = QStringLiteral("File does not exists");
        const QString failed = QStringLiteral("could not be");
        QTest::newRow("merge") << "Option1"
                               << "backup" << none << QStringList{} << true << merged;
        QTest::newRow("merge, missing file")
            << "Option1"
            << "missing" << none << QStringList{missing} << false << "";
        QTest::newRow("merge, not a backup")
            << "Option1"
            << "text" << none << QStringList{failed} << false << "";
        QTest::newRow("backup") << "Option2"
                                << "target" << none << QStringList{} << true << "";
        QTest::newRow("backup, no name")
            << "Option2"
            << "" << none << QStringList{"Please enter a valid File Name and Path"} << false << "";
        QTest::newRow("backup over the language database")
            << "Option2"
            << "language" << none << QStringList{failed} << false << "";
        const QString question = QStringLiteral(
            "Are You Sure you want to delete all the Existing Notes and Restore New Ones?");
        QTest::newRow("restore") << "Option3"
                                 << "backup" << QList<Answer>{Answer::Yes} << QStringList{question}
                                 << true << restored;
        QTest::newRow("restore, a note on no verse of the translation")
            << "Option3"
            << "elsewhere" << QList<Answer>{Answer::Yes}
            << QStringList{question, "restored, except one row that names no verse"} << true
            << restored;
        QTest::newRow("restore, answered No")
            << "Option3"
            << "backup" << QList<Answer>{Answer::No} << QStringList{question} << false << "";
        QTest::newRow("restore, missing file")
            << "Option3"
            << "missing" << none << QStringList{missing} << false << "";
        QTest::newRow("restore, not a backup")
            << "Option3"
            << "text" << none << QStringList{failed} << false << "";
        const QString erase = QStringLiteral("Are You Sure you want to delete all the Notes?");
        QTest::newRow("erase") << "Option4"
                               << "" << QList<Answer>{Answer::Yes} << QStringList{erase} << false
                               << "<empty>";
        QTest::newRow("erase, answered No")
            << "Option4"
            << "" << QList<Answer>{Answer::No} << QStringList{erase} << false << "";
        QTest::newRow("no option") << ""
                                   << "" << none << QStringList{} << false << "";
    }

    void operations()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, hidden);
        QFETCH(QString, after);
        // A window of its own, so that no option is chosen at first.
        unloadSingleWindow<frmBR>();
        m_window->menuBar()->findChild<QAction *>(QStringLiteral("mnuBR"))->trigger();
        m_backup = existingSingleWindow<frmBR>();

        QTemporaryDir dir;
        QString path;
        if (file == QLatin1String("backup") || file == QLatin1String("elsewhere")) {
            path = backupFile(dir.filePath(QStringLiteral("backup.mdb")));
            QVERIFY(!path.isEmpty());
        }
        if (file == QLatin1String("elsewhere")) {
            Database db;
            QVERIFY(db.open(path, QString()));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO YourNotes (Sura, Verse, YourNotes) "
                                           "VALUES (200, 1, 'Nowhere')")));
        } else if (file == QLatin1String("text")) {
            path = dir.filePath(QStringLiteral("notes.txt"));
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("1,1,From the backup\n");
        } else if (file == QLatin1String("missing")) {
            path = dir.filePath(QStringLiteral("missing.mdb"));
        } else if (file == QLatin1String("target")) {
            path = dir.filePath(QStringLiteral("mine.mdb"));
        } else if (file == QLatin1String("language")) {
            path = installationPath(QStringLiteral("English.ttb"));
        }
        const QString before = collection();
        const QString shipped = shippedRows();
        if (!option.isEmpty())
            m_backup->findChild<QRadioButton *>(option)->click();
        m_backup->txtFile()->setText(path);
        m_app->dialogs.answers = answers;
        QTest::mouseClick(child<QPushButton>(m_backup, "Command2"), Qt::LeftButton);

        const QStringList shown = m_app->dialogs.messageTexts();
        QCOMPARE(shown.size(), messages.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i].contains(messages[i]), qPrintable(shown[i]));
        QCOMPARE(m_backup->isHidden(), hidden);
        QCOMPARE(collection(), after.isEmpty() ? before : after);
        QCOMPARE(shippedRows(), shipped);
        if (file == QLatin1String("target")) {
            Database written;
            QString error;
            QVERIFY2(openBackup(written, path, &error), qPrintable(error));
            QCOMPARE(written.scalar(QStringLiteral("SELECT YourNotes FROM YourNotes")).toString(),
                     QStringLiteral("Mine"));
        }
        // The main window was reloaded: the notes button follows the verse shown (1:1).
        QCOMPARE(
            m_window->button(QStringLiteral("cmdYourNote"))->palette().color(QPalette::Button) ==
                yellow,
            !noteOf(1, 1).isEmpty());
    }

    // Each operation acts on the file named at its own start.
    void twoOperationsOnTwoFiles()
    {
        QTemporaryDir dir;
        const QString first =
            backupFile(dir.filePath(QStringLiteral("first.mdb")), QStringLiteral("First"));
        const QString second =
            backupFile(dir.filePath(QStringLiteral("second.mdb")), QStringLiteral("Second"));
        m_backup->Option1()->click();
        m_backup->txtFile()->setText(first);
        QVERIFY(m_backup->RunSelectedOperation());
        m_backup->txtFile()->setText(second);
        QVERIFY(m_backup->RunSelectedOperation());
        QCOMPARE(noteOf(1, 1), QStringLiteral("\r\n") + noteSeparator() +
                                   QStringLiteral("\r\nFirst\r\n") + noteSeparator() +
                                   QStringLiteral("\r\nSecond"));
        QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    }

    // Enter runs the default button "OK" from the file box and from the options; a focused
    // button is pressed itself.
    void enterRunsTheOperation_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("shown");
        QTest::newRow("file box") << "txtFile" << QStringList{"File does not exists"} << true;
        QTest::newRow("option") << "Option1" << QStringList{"File does not exists"} << true;
        QTest::newRow("focused Cancel") << "Command3" << QStringList() << false;
    }
    void enterRunsTheOperation()
    {
        QFETCH(QString, focus);
        QFETCH(QStringList, messages);
        QFETCH(bool, shown);
        m_backup->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_backup));
        child<QRadioButton>(m_backup, "Option1")->setChecked(true);
        auto *file = child<QLineEdit>(m_backup, "txtFile");
        file->clear();
        file->setFocus();
        QTest::keyClicks(file, m_app->homePath() + QStringLiteral("/none.mdb"));
        QWidget *control = m_backup->findChild<QWidget *>(focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QCOMPARE(m_app->dialogs.messageTexts(), messages);
        QCOMPARE(m_backup->isVisible(), shown);
    }

    void cancelAndEscHide()
    {
        const QPoint offset =
            m_backup->frameGeometry().center() - m_window->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 8, "the window opens centred on its main window");
        QTest::mouseClick(child<QPushButton>(m_backup, "Command3"), Qt::LeftButton);
        QVERIFY(m_backup->isHidden());
        m_window->menuBar()->findChild<QAction *>(QStringLiteral("mnuBR"))->trigger();
        QVERIFY(m_backup->isVisible());
        QTest::keyClick(m_backup, Qt::Key_Escape);
        QVERIFY(m_backup->isHidden());
    }

private:
    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
    frmBR *m_backup = nullptr;
};

QTEST_MAIN(BackupWindowTest)
#include "tst_backupwindow.moc"
