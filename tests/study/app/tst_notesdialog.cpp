#include "AppFixture.h"
#include "DataControl.h"
#include "Database.h"
#include "FakeClipboard.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "NoteQueries.h"
#include "RichTextBox.h"
#include "StudyHooks.h"
#include "StudyWindows.h"
#include "VNYNotes.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QColor yellow(255, 255, 0);
const QColor white(255, 255, 255);

std::unique_ptr<Database> languageDatabase()
{
    auto db = std::make_unique<Database>();
    db->openLanguageDatabase(installationFolder(), QStringLiteral("English"), databasePassword());
    return db;
}

QVariant scalar(const QString &sql, const QVariantList &params = {})
{
    return languageDatabase()->scalar(sql, params);
}

bool execSql(const QString &sql, const QVariantList &params = {})
{
    return languageDatabase()->exec(sql, params);
}

QString verseNote(int sura, int verse)
{
    return scalar(QStringLiteral("Select YourNotes from Lumtex where sura=?1 and verse=?2"),
                  {sura, verse})
        .toString();
}

QString verseCopy(int sura, int verse)
{
    return scalar(QStringLiteral("Select YourNotes from Lumtex1 where sura=?1 and verse=?2"),
                  {sura, verse})
        .toString();
}

QString words(const QString &table, const QString &name)
{
    return scalar(QStringLiteral("Select Words from %1 where Articles=?1").arg(table), {name})
        .toString();
}

void goTo(int sura, int verse)
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(sura), QString::number(verse));
    jump->GoToVerse();
}

VNYNotes *notesDialog()
{
    VNYNotes *dialog = existingSingleWindow<VNYNotes>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// The names of the dialog's boxes and buttons that show, in one text.
QString shownParts(VNYNotes *dialog)
{
    QStringList shown;
    for (const char *name : {"Text1", "Text2", "Text3", "Command1", "Command2", "Command3"}) {
        auto *part = dialog->findChild<QWidget *>(QString::fromLatin1(name));
        if (part && !part->isHidden())
            shown << QString::fromLatin1(name);
    }
    return shown.join(QLatin1Char(','));
}

QColor notesButtonColour(Velnora2 *window)
{
    return window->button(QStringLiteral("cmdYourNote"))->palette().color(QPalette::Button);
}

void unloadNotes()
{
    if (studyHooks().unloadNotes)
        studyHooks().unloadNotes();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class NotesDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installStudyWindows();
        m_app = new AppFixture;
        // The search copies of the verse notes, as the first-use build makes them.
        QVERIFY(execSql(QStringLiteral("INSERT INTO Lumtex1 (sura, verse, words, YourNotes) "
                                       "SELECT sura, verse, '', ' ' FROM Lumtex")));
        m_window = m_app->openFirstMainWindow();
        QVERIFY(m_window);
    }
    void cleanupTestCase() { delete m_app; }
    void init()
    {
        QVERIFY(execSql(QStringLiteral("UPDATE Lumtex SET YourNotes='' WHERE YourNotes<>''")));
        QVERIFY(execSql(QStringLiteral("UPDATE Lumtex1 SET YourNotes=' ' WHERE YourNotes<>' '")));
        QVERIFY(execSql(QStringLiteral("UPDATE Articles SET Words='' WHERE Sura=0")));
        QVERIFY(execSql(QStringLiteral("UPDATE Articles1 SET Words='' WHERE Sura=0")));
        setCurrentMainWindow(m_window);
        goTo(2, 5);
        m_app->dialogs.clear();
    }
    void cleanup() { unloadNotes(); }

    // Each opener sets its whole layout, also after the footnote view.
    void openersSetTheirLayout_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("makesCurrent");
        QTest::newRow("My Notes (F11)") << "F11"
                                        << "Your Notes"
                                        << "Text1,Command1,Command2,Command3"
                                        << "Text1" << true;
        QTest::newRow("Footnotes (F9)") << "F9"
                                        << "Footnotes"
                                        << "Text3"
                                        << "Text3" << true;
        QTest::newRow("footnotes of the selected verse") << "mnuFVC"
                                                         << "Footnotes"
                                                         << "Text3"
                                                         << "Text3" << false;
        QTest::newRow("viewer's My Notes") << "general"
                                           << "General Notes"
                                           << "Text2,Command1,Command2"
                                           << "Text2" << false;
        QTest::newRow("browser's My Notes") << "appendix"
                                            << "Appendix 07 Notes"
                                            << "Text2,Command1,Command2"
                                            << "Text2" << false;
    }
    void openersSetTheirLayout()
    {
        QFETCH(QString, opener);
        QFETCH(QString, caption);
        QFETCH(QString, parts);
        QFETCH(QString, focus);
        QFETCH(bool, makesCurrent);
        goTo(2, 3);
        QVERIFY(m_window->button(QStringLiteral("Command11"))->isEnabled());
        QVERIFY(studyHooks().showFootnotes(m_window, 2, 6));
        QCOMPARE(shownParts(notesDialog()), QStringLiteral("Text3"));

        auto *other = new Velnora2();
        const auto closeOther = qScopeGuard([other] { delete other; });
        setCurrentMainWindow(other);
        RichTextBox *pane = m_window->Msg2();
        if (opener == QLatin1String("F11") || opener == QLatin1String("F9")) {
            QTest::keyClick(pane, opener == QLatin1String("F9") ? Qt::Key_F9 : Qt::Key_F11);
        } else if (opener == QLatin1String("mnuFVC")) {
            QVERIFY(pane->find(QStringLiteral("2:3")) >= 0);
            m_window->popupMenu()->findChild<QAction *>(opener)->trigger();
        } else if (opener == QLatin1String("general")) {
            studyHooks().showGeneralNotes(m_window);
        } else {
            studyHooks().showAppendixNotes(m_window, QStringLiteral("07"));
        }

        VNYNotes *dialog = notesDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(shownParts(dialog), parts);
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
        QCOMPARE(currentMainWindow() == m_window, makesCurrent);
        QVERIFY(m_app->dialogs.calls.isEmpty());
        if (caption == QLatin1String("Footnotes"))
            QVERIFY2(dialog->Text3()->toPlainText().startsWith(QStringLiteral("*2:3 ")),
                     qPrintable(dialog->Text3()->toPlainText()));
    }

    // Update stores the note as typed and its search copy, hides the dialog and colours the
    // notes button by the stored note.
    void verseNoteUpdate()
    {
        QCOMPARE(notesButtonColour(m_window), white);
        QTest::mouseClick(m_window->button(QStringLiteral("cmdYourNote")), Qt::LeftButton);
        VNYNotes *dialog = notesDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->Text1()->toPlainText(), QString());
        const QString note = QStringLiteral("Compare (see [2:255]), also: 3:7.");
        QTest::keyClicks(dialog->Text1(), note);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QVERIFY(!notesDialog());
        QCOMPARE(verseNote(2, 5), note);
        QCOMPARE(verseCopy(2, 5), QStringLiteral(" Compare see 2 255 also 3 7 "));
        QCOMPARE(notesButtonColour(m_window), yellow);
        QVERIFY(m_app->dialogs.calls.isEmpty());

        // Reopened, the box shows the stored note; emptied, the note goes and the copy is a
        // single blank.
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        dialog = notesDialog();
        QCOMPARE(dialog->Text1()->toPlainText(), note);
        dialog->Text1()->selectAll();
        QTest::keyClick(dialog->Text1(), Qt::Key_Delete);
        dialog->update();
        QCOMPARE(verseNote(2, 5), QString());
        QCOMPARE(verseCopy(2, 5), QStringLiteral(" "));
        QCOMPARE(notesButtonColour(m_window), white);
    }

    void notesReadBackExactly_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("apostrophes and percent") << "it's ''here'' at 100% -- 50%_x";
        QTest::newRow("lines and control characters")
            << QStringLiteral("first\tline\x01\x1f\r\n\r\nthird \x7f line\r\n");
        QTest::newRow("non-breaking and line separators") << QStringLiteral("a\u00a0b\u2028c");
        QTest::newRow("100 000 characters") << QStringLiteral("abcdefgh\r\n").repeated(10000);
    }
    void notesReadBackExactly()
    {
        QFETCH(QString, note);
        // Stored as the box gives it back: each line break CR LF.
        const QString &stored = note;
        studyHooks().showVerseNote(m_window, 3, 7);
        VNYNotes *dialog = notesDialog();
        dialog->Text1()->setPlainText(noteForBox(stored));
        dialog->update();
        QCOMPARE(verseNote(3, 7).size(), stored.size());
        QCOMPARE(verseNote(3, 7), stored);
        QCOMPARE(verseCopy(3, 7), noteSearchCopy(stored));

        // A fresh dialog shows it again, and storing it unchanged changes nothing.
        unloadNotes();
        studyHooks().showVerseNote(m_window, 3, 7);
        dialog = notesDialog();
        QCOMPARE(noteFromBox(dialog->Text1()->document()->toRawText()), stored);
        dialog->update();
        QCOMPARE(verseNote(3, 7), stored);
    }

    // A note that cannot be stored stays in the open dialog, and the reader is told why.
    void updateThatCannotStore_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only database") << "read-only"
                                            << "readonly";
        QTest::newRow("search copy missing") << "no copy row"
                                             << "search copy";
        QTest::newRow("search copy cannot be written") << "copy fails"
                                                       << "disk full";
    }
    void updateThatCannotStore()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QVERIFY(execSql(QStringLiteral("UPDATE Lumtex SET YourNotes='kept' WHERE sura=2 AND "
                                       "verse=5")));
        QVERIFY(execSql(QStringLiteral("UPDATE Lumtex1 SET YourNotes=' kept ' WHERE sura=2 "
                                       "AND verse=5")));
        if (fault == QLatin1String("no copy row"))
            QVERIFY(execSql(QStringLiteral("DELETE FROM Lumtex1 WHERE sura=2 AND verse=5")));
        if (fault == QLatin1String("copy fails"))
            QVERIFY(execSql(QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE ON Lumtex1 BEGIN "
                                           "SELECT RAISE(ABORT, 'disk full'); END")));
        const auto restore = qScopeGuard([] {
            execSql(QStringLiteral("DROP TRIGGER IF EXISTS fail"));
            if (!scalar(QStringLiteral("Select count(*) from Lumtex1 where sura=2 and verse=5"))
                     .toInt())
                execSql(QStringLiteral("INSERT INTO Lumtex1 (sura, verse, words, YourNotes) "
                                       "VALUES (2, 5, '', ' ')"));
        });
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        VNYNotes *dialog = notesDialog();
        QVERIFY(dialog);
        if (fault == QLatin1String("read-only"))
            QVERIFY(dialog->Adodc1()->database()->exec(QStringLiteral("PRAGMA query_only=1")));
        QCOMPARE(dialog->Text1()->toPlainText(), QStringLiteral("kept"));
        dialog->Text1()->selectAll();
        QTest::keyClicks(dialog->Text1(), QStringLiteral("typed, not lost"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);

        QCOMPARE(m_app->dialogs.messages().size(), 1);
        const auto message = m_app->dialogs.messages().first();
        QVERIFY2(message.text.startsWith(QStringLiteral("The note could not be stored: ")),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(reason, Qt::CaseInsensitive), qPrintable(message.text));
        QCOMPARE(message.icon, MessageIcon::Critical);
        QCOMPARE(notesDialog(), dialog);
        QCOMPARE(dialog->Text1()->toPlainText(), QStringLiteral("typed, not lost"));
        QCOMPARE(verseNote(2, 5), QStringLiteral("kept"));
        if (fault != QLatin1String("no copy row"))
            QCOMPARE(verseCopy(2, 5), QStringLiteral(" kept "));

        // Once the fault is gone, the same Update stores the typed note.
        if (fault == QLatin1String("read-only"))
            QVERIFY(dialog->Adodc1()->database()->exec(QStringLiteral("PRAGMA query_only=0")));
        else
            return;
        dialog->update();
        QVERIFY(!notesDialog());
        QCOMPARE(verseNote(2, 5), QStringLiteral("typed, not lost"));
    }

    // General notes keep a search copy; an appendix note is stored as typed and leaves the
    // general notes' copy alone, also after the general notes in the same session.
    void generalAndAppendixNotes()
    {
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        VNYNotes *dialog = notesDialog();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command3")),
                          Qt::LeftButton);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("General Notes"));
        QCOMPARE(shownParts(dialog), QStringLiteral("Text2,Command1,Command2"));
        const QString general = QStringLiteral("Read: appendix 1, then 19.");
        QTest::keyClicks(dialog->Text2(), general);
        dialog->update();
        QVERIFY(!notesDialog());
        QCOMPARE(words(QStringLiteral("Articles"), QStringLiteral("GeneralNotes")), general);
        QCOMPARE(words(QStringLiteral("Articles1"), QStringLiteral("GeneralNotes")),
                 QStringLiteral(" Read appendix 1 then 19 "));
        QCOMPARE(verseNote(2, 5), QString());

        studyHooks().showAppendixNotes(m_window, QStringLiteral("07"));
        dialog = notesDialog();
        QCOMPARE(dialog->Text2()->toPlainText(), QString());
        const QString appendix = QStringLiteral("Appendix (seven): keep, as typed!");
        QTest::keyClicks(dialog->Text2(), appendix);
        dialog->update();
        QCOMPARE(words(QStringLiteral("Articles1"), QStringLiteral("07")), appendix);
        QCOMPARE(words(QStringLiteral("Articles1"), QStringLiteral("GeneralNotes")),
                 QStringLiteral(" Read appendix 1 then 19 "));
        QCOMPARE(words(QStringLiteral("Articles"), QStringLiteral("GeneralNotes")), general);

        // Opened again, each shows what was stored.
        studyHooks().showGeneralNotes(m_window);
        QCOMPARE(notesDialog()->Text2()->toPlainText(), general);
        studyHooks().showAppendixNotes(m_window, QStringLiteral("07"));
        QCOMPARE(notesDialog()->Text2()->toPlainText(), appendix);
        // An address that names no appendix opens an empty note that cannot be stored.
        studyHooks().showAppendixNotes(m_window, QStringLiteral("x'"));
        QCOMPARE(notesDialog()->windowTitle(), QStringLiteral("Appendix x' Notes"));
        QCOMPARE(notesDialog()->Text2()->toPlainText(), QString());
        QTest::keyClicks(notesDialog()->Text2(), QStringLiteral("nowhere"));
        notesDialog()->update();
        QCOMPARE(m_app->dialogs.messages().size(), 1);
        QVERIFY(notesDialog());
    }

    // Cancel hides without storing; Esc unloads, and the next opening starts afresh.
    void cancelAndEsc()
    {
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        VNYNotes *dialog = notesDialog();
        QTest::keyClicks(dialog->Text1(), QStringLiteral("cancelled"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        QVERIFY(!notesDialog());
        QCOMPARE(existingSingleWindow<VNYNotes>(), dialog);
        QCOMPARE(verseNote(2, 5), QString());

        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        QCOMPARE(notesDialog(), dialog);
        QCOMPARE(dialog->Text1()->toPlainText(), QString());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command3")),
                          Qt::LeftButton);
        QTest::keyClicks(dialog->Text2(), QStringLiteral("escaped"));
        QTest::keyClick(dialog->Text2(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingSingleWindow<VNYNotes>());
        QCOMPARE(words(QStringLiteral("Articles"), QStringLiteral("GeneralNotes")), QString());

        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        QVERIFY(notesDialog());
        QVERIFY(notesDialog() != dialog);
        QCOMPARE(notesDialog()->mode(), NotesMode::VerseNote);
    }

    // Tab moves the focus out of the note and leaves no tab in it; a pasted tab stays.
    void tabMovesTheFocus()
    {
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        VNYNotes *dialog = notesDialog();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QPlainTextEdit *note = dialog->Text1();
        note->setPlainText(QStringLiteral("patience"));
        note->setFocus();
        note->moveCursor(QTextCursor::End);
        QTest::keyClick(note, Qt::Key_Tab);
        QCOMPARE(note->toPlainText(), QStringLiteral("patience"));
        QVERIFY(!note->hasFocus());

        note->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("\tand mercy"));
        QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(note->toPlainText(), QStringLiteral("patience\tand mercy"));
        dialog->hide();
    }

    // F10 puts the note box's text on the clipboard in every mode.
    void f10CopiesTheVerseNote()
    {
        QVERIFY(execSql(QStringLiteral("UPDATE Lumtex SET YourNotes='line one\r\nline two' "
                                       "WHERE sura=2 AND verse=5")));
        FakeClipboard board;
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        VNYNotes *dialog = notesDialog();
        QTest::keyClick(dialog->Text1(), Qt::Key_F10);
        QCOMPARE(board.setCount, 1);
        QCOMPARE(board.text(), QStringLiteral("line one\r\nline two"));
        QCOMPARE(board.rtf(), QString());

        QVERIFY(studyHooks().showFootnotes(m_window, 2, 3));
        QTest::keyClick(dialog->Text3(), Qt::Key_F10);
        QCOMPARE(board.setCount, 2);
        QCOMPARE(board.text(), dialog->Text1()->toPlainText());
    }

    // A verse note open for editing survives the main window showing other verses, and
    // Update stores it on the verse it was opened for.
    void otherVersesLeaveAnOpenNoteAlone()
    {
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        VNYNotes *dialog = notesDialog();
        QTest::keyClicks(dialog->Text1(), QStringLiteral("pending"));
        goTo(2, 3);
        goTo(2, 6);
        QVERIFY(m_window->button(QStringLiteral("Command11"))->isEnabled());
        QCOMPARE(dialog->mode(), NotesMode::VerseNote);
        QCOMPARE(dialog->Text1()->toPlainText(), QStringLiteral("pending"));
        dialog->update();
        QCOMPARE(verseNote(2, 5), QStringLiteral("pending"));
        QCOMPARE(verseNote(2, 6), QString());
        // The button shows the note of the verse on screen.
        QCOMPARE(notesButtonColour(m_window), white);
        goTo(2, 5);
        QCOMPARE(notesButtonColour(m_window), yellow);
    }

    void footnotesOfASelection_data()
    {
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("message");
        QTest::newRow("no colon") << 3 << "[2"
                                  << "Please select a valid location first in "
                                     "'sura:verse' format.";
        QTest::newRow("verse without footnote") << 5 << "2:5"
                                                << "No Footnotes for this Verse.";
    }
    void footnotesOfASelection()
    {
        QFETCH(int, verse);
        QFETCH(QString, selection);
        QFETCH(QString, message);
        goTo(2, verse);
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        VNYNotes *dialog = notesDialog();
        QTest::keyClicks(dialog->Text1(), QStringLiteral("still here"));
        QVERIFY(m_window->Msg2()->find(selection) >= 0);
        m_window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuFVC"))->trigger();
        QCOMPARE(m_app->dialogs.messageTexts(), QStringList{message});
        QCOMPARE(m_app->dialogs.last().icon, MessageIcon::None);
        // The dialog open for a note is left as it was.
        QCOMPARE(dialog->mode(), NotesMode::VerseNote);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Your Notes"));
        QCOMPARE(dialog->Text1()->toPlainText(), QStringLiteral("still here"));
    }

    // Choosing another language unloads the dialog, which connects afresh at its next use.
    void languageChangeUnloadsTheDialog()
    {
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        QVERIFY(notesDialog());
        ReloadLanguage();
        QVERIFY(!existingSingleWindow<VNYNotes>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        goTo(2, 5);
        QTest::keyClick(m_window->Msg2(), Qt::Key_F11);
        QVERIFY(notesDialog());
        QVERIFY(notesDialog()->Adodc1()->hasConnection());
    }

private:
    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
};

QTEST_MAIN(NotesDialogTest)
#include "tst_notesdialog.moc"
