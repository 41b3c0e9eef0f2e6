#include "AppFixture.h"
#include "ArticleEditorHooks.h"
#include "DataControl.h"
#include "Database.h"
#include "DisplayValues.h"
#include "FakeClipboard.h"
#include "FillProgress.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "ScopedHooks.h"
#include "StudyWindows.h"
#include "TestTools.h"
#include "VNArEditor.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"
#include "frmPFile.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QColor yellow(255, 255, 0);
const QColor white(255, 255, 255);

bool execSql(const QString &sql, const QVariantList &params = {})
{
    Database db;
    return db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                   databasePassword()) &&
           db.exec(sql, params);
}

QLineEdit *box(frmPFile *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

QPushButton *button(frmPFile *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}

QString label(frmPFile *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// Types a range into the four boxes as a reader does.
void typeRange(frmPFile *window, const QStringList &range)
{
    const char *names[] = {"bSura", "bVerse", "eSura", "eVerse"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit *b = box(window, names[i]);
        b->clear();
        QTest::keyClicks(b, range.value(i));
    }
}

// The verse tags ("[2:5]") at the start of the preview's paragraphs.
QStringList verseTags(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("(?:^|\r\n)\\[(\\d+:\\d+)\\]"));
    QStringList tags;
    for (auto it = tag.globalMatch(text); it.hasNext();)
        tags << it.next().captured(1);
    return tags;
}

QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    readRtf(file.readAll(), &document);
    return document.toPlainText();
}

} // namespace

class ExportWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installStudyWindows();
        m_app = new AppFixture;
        m_window = m_app->openFirstMainWindow();
        QVERIFY(m_window);
        saveReaderSetting(ReaderKey::numspaces, QStringLiteral("1"));
        saveReaderSetting(ReaderKey::txtFSpaces, QStringLiteral("0"));
        saveReaderSetting(ReaderKey::checkSb1Line, QStringLiteral("0"));
    }
    void cleanupTestCase() { delete m_app; }
    void init()
    {
        QVERIFY(execSql(QStringLiteral("UPDATE Lumtex SET YourNotes='' WHERE YourNotes<>''")));
        setCurrentMainWindow(m_window);
        m_app->dialogs.clear();
        m_export = open();
        QVERIFY(m_export);
        m_export->findChild<QCheckBox *>(QStringLiteral("Check3"))->setChecked(false);
    }

    // "Write to File/Printer (F5)" shows the window owned by its main window, with empty
    // boxes and preview however it was left; the count labels keep their text.
    void opensEmptyFromTheMainWindow()
    {
        typeRange(m_export, {"2", "1", "2", "3"});
        QVERIFY(m_export->viewVerses());
        m_export->cancel();
        QVERIFY(!m_export->isVisible());

        auto *other = new Velnora2();
        const auto closeOther = qScopeGuard([other] { delete other; });
        setCurrentMainWindow(other);
        QTest::keyClick(m_window->Msg2(), Qt::Key_F5);
        QVERIFY(m_export->isVisible());
        QCOMPARE(currentMainWindow(), m_window);
        for (const char *name : {"bSura", "bVerse", "eSura", "eVerse"})
            QVERIFY2(box(m_export, name)->text().isEmpty(), name);
        QVERIFY(m_export->rtf()->text().isEmpty());
        QCOMPARE(label(m_export, "bMax"), QStringLiteral("verses 286"));
        QCOMPARE(m_export->windowTitle(), QStringLiteral("Write to File / Printer"));
    }

    void viewVersesLaysOutTheRange_data()
    {
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("one verse with footnotes")
            << QStringList{"2", "3", "2", "3"} << false << QStringList{"2:3"}
            << QStringList{"[2:3] Every soul", "retribution.*\r\n*2:3 You honoured",
                           "\r\n**2:3 The believers"};
        QTest::newRow("a sura") << QStringList{"1", "1", "1", "7"} << false
                                << QStringList{"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7"}
                                << QStringList{};
        QTest::newRow("across suras, with a subtitle")
            << QStringList{"1", "7", "2", "0"} << false << QStringList{"1:7", "2:0"}
            << QStringList{"[2:0] In the name of GOD"};
        QTest::newRow("subtitles as stored")
            << QStringList{"2", "21", "2", "22"} << false << QStringList{"2:21", "2:22"}
            << QStringList{"\r\nPilgrimage Before Wrath\r\nSigns and Covenant\r\n[2:22] "};
        QTest::newRow("with notes")
            << QStringList{"2", "4", "2", "6"} << true << QStringList{"2:4", "2:5", "2:6"}
            << QStringList{"\r\nYour PersonalNotes: Mine, on 2:5.\r\n\r\n[2:6]"};
    }

    void viewVersesLaysOutTheRange()
    {
        QFETCH(QStringList, range);
        QFETCH(bool, notes);
        QFETCH(QStringList, tags);
        QFETCH(QStringList, shown);
        QVERIFY(execSql(QStringLiteral("UPDATE Lumtex SET YourNotes=?1 WHERE sura=2 AND verse=5"),
                        {QStringLiteral("Mine, on 2:5.")}));
        m_export->findChild<QCheckBox *>(QStringLiteral("Check3"))->setChecked(notes);
        typeRange(m_export, range);
        QTest::mouseClick(button(m_export, "Command5"), Qt::LeftButton);
        const QString text = m_export->rtf()->text();
        QCOMPARE(verseTags(text), tags);
        for (const QString &part : shown)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        QCOMPARE(text.contains(QStringLiteral("Your PersonalNotes")), notes);
        QVERIFY(m_app->dialogs.calls.isEmpty());
        // The verses keep the stored formats, not the window's bold.
        QVERIFY(m_export->rtf()->find(QStringLiteral("[") + tags.first()) >= 0);
        QVERIFY(!m_export->rtf()->textCursor().charFormat().font().bold());
    }

    void theWholeBook()
    {
        typeRange(m_export, {"1", "1", "114", "6"});
        QElapsedTimer timer;
        timer.start();
        QVERIFY(m_export->viewVerses());
        qInfo("the whole book laid out in %lld ms", timer.elapsed());
        const QStringList tags = verseTags(m_export->rtf()->text());
        QCOMPARE(tags.size(), 6236 + 112);
        QCOMPARE(tags.first(), QStringLiteral("1:1"));
        QCOMPARE(tags.last(), QStringLiteral("114:6"));
    }

    void incompleteOrEmptyRanges_data()
    {
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("a box left empty")
            << QStringList{"2", "1", "2", ""}
            << QStringList{"One or More Required Information is not Specified"};
        QTest::newRow("beginning after the end")
            << QStringList{"3", "1", "2", "5"} << QStringList{};
    }

    void incompleteOrEmptyRanges()
    {
        QFETCH(QStringList, range);
        QFETCH(QStringList, messages);
        typeRange(m_export, {"1", "1", "1", "2"});
        QVERIFY(m_export->viewVerses());
        typeRange(m_export, range);
        QVERIFY(!m_export->viewVerses());
        QVERIFY(m_export->rtf()->text().isEmpty());
        QCOMPARE(m_app->dialogs.messageTexts(), messages);
    }

    // Enter walks the boxes to "View Verses"; the box with the focus is yellow; a sura box
    // shows its sura's verse count.
    void rangeBoxes()
    {
        m_export->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_export));
        QLineEdit *bSura = box(m_export, "bSura");
        bSura->setFocus();
        QTest::keyClicks(bSura, "2");
        QCOMPARE(label(m_export, "bMax"), QStringLiteral("verses 286"));
        const char *order[] = {"bSura", "bVerse", "eSura", "eVerse", "Command5"};
        for (int i = 0; i < 4; ++i) {
            for (const char *name : {"bSura", "bVerse", "eSura", "eVerse"})
                QCOMPARE(box(m_export, name)->palette().color(QPalette::Base),
                         qstrcmp(name, order[i]) == 0 ? yellow : white);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i + 1]));
        }
        QTest::keyClicks(box(m_export, "eSura"), "9");
        QCOMPARE(label(m_export, "eMax"), QStringLiteral("verses 129"));
        box(m_export, "eSura")->clear();
        QCOMPARE(label(m_export, "eMax"), QStringLiteral("verses 129"));
        QTest::keyClicks(box(m_export, "eSura"), "1");
        QCOMPARE(label(m_export, "eMax"), QStringLiteral("verses 7"));
    }

    // The Enter walk ends on "View Verses", which Enter then presses.
    void enterOnViewVersesLaysOutTheRange()
    {
        m_export->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_export));
        const char *names[] = {"bSura", "bVerse", "eSura", "eVerse"};
        const char *values[] = {"1", "1", "1", "2"};
        box(m_export, "bSura")->setFocus();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QApplication::focusWidget(), box(m_export, names[i]));
            QTest::keyClicks(QApplication::focusWidget(), values[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command5"));
        QVERIFY(m_export->rtf()->text().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QString text = m_export->rtf()->text();
        QVERIFY2(text.contains(QStringLiteral("[1:1] In the name")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("[1:2] ")), qPrintable(text));
    }

    void saveToFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("saved");
        const QStringList range{"1", "1", "1", "2"};
        QTest::newRow("edits are saved")
            << "verses.rtf" << range << "edit" << QStringList{"File Successfully Created"}
            << QStringList{"EDITED [1:1] In the name", "[1:2] GOD shall"};
        QTest::newRow("another range is laid out first")
            << "verses.rtf" << range << "3" << QStringList{"File Successfully Created"}
            << QStringList{"[1:1] In the name", "[1:3] "};
        QTest::newRow("an empty preview is laid out first")
            << "verses.rtf" << range << "clear" << QStringList{"File Successfully Created"}
            << QStringList{"[1:1] In the name", "[1:2] GOD shall"};
        QTest::newRow("no path") << "" << range << ""
                                 << QStringList{"Please enter the correct file location"}
                                 << QStringList{};
        QTest::newRow("a folder that does not exist")
            << "missing/verses.rtf" << range << ""
            << QStringList{"Please enter the correct file location"} << QStringList{};
        QTest::newRow("a folder") << "." << range << ""
                                  << QStringList{"Please enter the correct file location"}
                                  << QStringList{};
        QTest::newRow("incomplete boxes")
            << "verses.rtf" << QStringList{"1", "1", "", ""} << ""
            << QStringList{"One or More Required Information is not Specified"} << QStringList{};
    }

    void saveToFile()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, range);
        QFETCH(QString, afterwards);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, saved);
        QTemporaryDir dir;
        const QString file = path.isEmpty() ? QString() : dir.filePath(path);
        QLineEdit *text1 = box(m_export, "Text1");
        text1->setText(file);
        typeRange(m_export, range);
        m_export->viewVerses();
        m_app->dialogs.clear();
        if (afterwards == QLatin1String("edit")) {
            m_export->rtf()->setSelStart(0);
            QTest::keyClicks(m_export->rtf(), "EDITED ");
        } else if (afterwards == QLatin1String("clear")) {
            m_export->rtf()->clear();
        } else if (!afterwards.isEmpty()) {
            box(m_export, "eVerse")->setText(afterwards);
        }
        QTest::mouseClick(button(m_export, "Command3"), Qt::LeftButton);
        QStringList shown;
        for (const QString &m : m_app->dialogs.messageTexts())
            shown << m.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(shown, messages);
        const QString written = fileText(file);
        if (saved.isEmpty()) {
            QVERIFY(path == QLatin1String(".") || !QFile::exists(file));
            return;
        }
        QCOMPARE(written, m_export->rtf()->toPlainText());
        for (const QString &part : saved)
            QVERIFY2(written.contains(part),
                     qPrintable(part + QStringLiteral("\n---\n") + written));
    }

    void browseFillsThePathBox()
    {
        QLineEdit *text1 = box(m_export, "Text1");
        text1->setText(m_app->homePath() + QStringLiteral("/verses.rtf"));
        m_app->dialogs.fileNames = {QString(), QStringLiteral("/somewhere/range"),
                                    QStringLiteral("/somewhere/range.txt")};
        QPushButton *browse = button(m_export, "Command1");
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(text1->text(), m_app->homePath() + QStringLiteral("/verses.rtf"));
        QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::SaveFile);
        QVERIFY(m_app->dialogs.last().filter.contains(QStringLiteral("*.rtf")));
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(text1->text(), QStringLiteral("/somewhere/range.rtf"));
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(text1->text(), QStringLiteral("/somewhere/range.txt"));
    }

    // What is printed is the preview as displayed, edits included, or its selection.
    void printPrintsThePreviewAsDisplayed()
    {
        QTemporaryDir dir;
        m_app->dialogs.printToPdf = dir.filePath(QStringLiteral("printed.pdf"));
        typeRange(m_export, {"2", "1", "2", "2"});
        QVERIFY(m_export->viewVerses());
        m_export->rtf()->setSelStart(0);
        QTest::keyClicks(m_export->rtf(), "WORDS OF MY OWN ");

        m_app->dialogs.printChoices = {PrintChoice{false, false}};
        QTest::mouseClick(button(m_export, "Command4"), Qt::LeftButton);
        QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::Print);
        QCOMPARE(m_app->dialogs.last().title, QStringLiteral("Print"));
        QVERIFY(!m_app->dialogs.last().selectionPreset);
        QVERIFY(!QFile::exists(m_app->dialogs.printToPdf));

        m_app->dialogs.printChoices = {PrintChoice{true, false}};
        QTest::mouseClick(button(m_export, "Command4"), Qt::LeftButton);
        const ToolReading pdf = pdfText(m_app->dialogs.printToPdf);
        if (!pdf.missing.isEmpty())
            QSKIP(qPrintable(pdf.missing));
        QVERIFY2(pdf.failure.isEmpty(), qPrintable(pdf.failure));
        const QString all = pdf.text.simplified();
        QVERIFY2(all.startsWith(QStringLiteral("WORDS OF MY OWN [2:1] Your Lord")),
                 qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("[2:2] The hypocrites")));

        QVERIFY(m_export->rtf()->find(QStringLiteral("[2:2] The hypocrites")) > 0);
        m_app->dialogs.printChoices = {PrintChoice{true, true}};
        QTest::mouseClick(button(m_export, "Command4"), Qt::LeftButton);
        QVERIFY(m_app->dialogs.last().selectionPreset);
        const ToolReading selectedPdf = pdfText(m_app->dialogs.printToPdf);
        QVERIFY2(selectedPdf.failure.isEmpty(), qPrintable(selectedPdf.failure));
        const QString selected = selectedPdf.text.simplified();
        QVERIFY2(selected.startsWith(QStringLiteral("[2:2] The hypocrites")), qPrintable(selected));
        QVERIFY(!selected.contains(QStringLiteral("[2:1]")));
        QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    }

    void copyPutsBothFlavours()
    {
        FakeClipboard clipboard;
        typeRange(m_export, {"2", "76", "2", "76"});
        QVERIFY(m_export->viewVerses());
        QVERIFY(m_export->rtf()->text().contains(QChar(0x00AF)));
        QTest::mouseClick(button(m_export, "Command8"), Qt::LeftButton);
        QVERIFY(clipboard.rtf().startsWith(QStringLiteral("{\\rtf1")));
        QVERIFY(clipboard.rtf().contains(QStringLiteral("\\'af")));
        QString plain = m_export->rtf()->text();
        plain.replace(QChar(0x00AF), QStringLiteral("--"));
        QCOMPARE(clipboard.text(), plain);

        clipboard.setText(QString());
        QTest::keyClick(m_export->rtf(), Qt::Key_F10);
        QCOMPARE(clipboard.text(), plain);

        // The menu's copy is the box's own: the selection, as it stands.
        m_export->rtf()->select(0, 5);
        m_export->popupMenu()->findChild<QAction *>(QStringLiteral("mnuCopy"))->trigger();
        QCOMPARE(clipboard.text(), QStringLiteral("[2:76"));
        m_export->popupMenu()->findChild<QAction *>(QStringLiteral("mnuCAT"))->trigger();
        QCOMPARE(clipboard.text(), m_export->rtf()->text());
    }

    void popupMenuCommands()
    {
        FakeClipboard clipboard;
        typeRange(m_export, {"2", "6", "2", "7"});
        QVERIFY(m_export->viewVerses());
        QMenu *menu = m_export->popupMenu();
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << (a->isSeparator() ? QStringLiteral("|") : a->text());
        QCOMPARE(captions.join(QLatin1Char(',')),
                 QStringLiteral("&Select All Text,|,&Copy Selected Text,Copy &All Text,|,Paste,|,"
                                "&Go to Verse selected by the Cursor"));

        QVERIFY(m_export->rtf()->find(QStringLiteral("2:7")) > 0);
        menu->findChild<QAction *>(QStringLiteral("mnuGTV"))->trigger();
        const Recordset *rows = m_window->verseRows();
        QCOMPARE(rows->text(QStringLiteral("sura")), QStringLiteral("2"));
        QCOMPARE(rows->text(QStringLiteral("verse")), QStringLiteral("7"));
        m_export->rtf()->select(1, 1);
        menu->findChild<QAction *>(QStringLiteral("mnuGTV"))->trigger();
        QCOMPARE(m_app->dialogs.messageTexts(),
                 QStringList{QStringLiteral(
                     "Please select a valid location first in 'sura:verse' format.")});

        clipboard.setRtfAndText(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b Pasted "
                           "\\b0 here}"),
            QStringLiteral("Pasted here"));
        m_export->rtf()->setSelStart(0);
        menu->findChild<QAction *>(QStringLiteral("mnuPaste"))->trigger();
        QVERIFY(m_export->rtf()->text().startsWith(QStringLiteral("Pasted here[2:6]")));
        menu->findChild<QAction *>(QStringLiteral("mnuSAT"))->trigger();
        QCOMPARE(m_export->rtf()->selText(), m_export->rtf()->text());
    }

    // The whole preview goes to the article editor, which is placed by this window.
    void pasteInArticleEditor()
    {
        typeRange(m_export, {"2", "1", "2", "2"});
        QVERIFY(m_export->viewVerses());
        m_export->rtf()->setSelStart(0);
        QTest::keyClicks(m_export->rtf(), "Mine: ");
        ScopedHooks<ArticleEditorHooks> editor;
        QWidget *caller = nullptr;
        QStringList pasted;
        editor->pasteIntoEditor = [&](QWidget *from, const QStringList &contents) {
            caller = from;
            pasted = contents;
        };
        QTest::mouseClick(button(m_export, "Command7"), Qt::LeftButton);
        QCOMPARE(caller, m_export);
        QCOMPARE(pasted, QStringList{m_export->rtf()->textRtf()});
        QVERIFY(rtfToPlainText(pasted.value(0)).startsWith(QStringLiteral("Mine: [2:1] ")));

        editor->pasteIntoEditor = nullptr;
        QTest::mouseClick(button(m_export, "Command7"), Qt::LeftButton);
        QCOMPARE(m_app->dialogs.messages().size(), 1);
    }

    void longPasteShowsProgress_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("let run") << false;
    }

    // The whole book pasted into an article shows the progress window over the editor; its
    // Cancel leaves the article as it was, and a paste let run is one step of Undo.
    void longPasteShowsProgress()
    {
        QFETCH(bool, cancel);
        // The progress window at the first part.
        FillProgressTiming atOnce{0, 0};
        const ScopedService<FillProgressTiming> inPlace(&atOnce);
        typeRange(m_export, {"1", "1", "114", "6"});
        QVERIFY(m_export->viewVerses());
        VNArEditor *editor = singleWindow<VNArEditor>();
        const auto unload = qScopeGuard([editor] {
            editor->setChanged(false);
            unloadSingleWindow<VNArEditor>();
        });
        editor->rtf()->setText(QStringLiteral("My article: the end."));
        editor->rtf()->setSelStart(12);
        editor->setChanged(false);
        const QString before = editor->rtf()->textRtf();

        QString seen;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, editor, [&] {
            auto *progress = editor->findChild<QProgressDialog *>(QStringLiteral("fillProgress"));
            if (!progress || !progress->isVisible())
                return;
            seen = progress->windowTitle() + u'|' + progress->labelText();
            watch.stop();
            if (cancel)
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        });
        watch.start();
        QTest::mouseClick(button(m_export, "Command7"), Qt::LeftButton);
        QCOMPARE(seen, QStringLiteral("VN Editor|Pasting the text…"));
        QVERIFY(!editor->findChild<QProgressDialog *>());
        QVERIFY(m_app->dialogs.messages().isEmpty());
        if (cancel) {
            QCOMPARE(editor->rtf()->textRtf(), before);
            QCOMPARE(editor->rtf()->selStart(), 12);
            QVERIFY(!editor->changed());
            return;
        }
        const QString text = editor->rtf()->text();
        QVERIFY(text.startsWith(QStringLiteral("My article: \r\n[1:1] ")));
        QVERIFY(text.endsWith(QStringLiteral("the end.")));
        QCOMPARE(verseTags(text).size(), 6236 + 112);
        // The caret after the pasted text.
        QCOMPARE(editor->rtf()->selStart(), int(text.size() - QStringLiteral("the end.").size()));
        QVERIFY(editor->changed());
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdUndo")),
                          Qt::LeftButton);
        QCOMPARE(editor->rtf()->textRtf(), before);
    }

    // The window, its four frames and its check box take the background, its eight buttons
    // the button colour.
    void takesTheThemeWhenItLoads()
    {
        const DisplayValues saved = displayValues();
        const auto restore = qScopeGuard([saved] {
            publishDisplayValues(saved);
            unloadSingleWindow<frmPFile>();
        });
        DisplayValues themed = saved;
        themed.background = QString::number(colorFromRgb(32, 32, 48));
        themed.buttons = QString::number(colorFromRgb(90, 60, 20));
        publishDisplayValues(themed);
        unloadSingleWindow<frmPFile>();
        m_export = open();
        QVERIFY(m_export);
        const QColor dark(32, 32, 48);
        const QColor brown(90, 60, 20);
        QCOMPARE(m_export->palette().color(QPalette::Window), dark);
        for (const char *name : {"Frame1", "Frame2", "Frame3", "Frame4", "Check3"})
            QCOMPARE(m_export->findChild<QWidget *>(QString::fromLatin1(name))
                         ->palette()
                         .color(QPalette::Window),
                     dark);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(button(m_export, qPrintable(QStringLiteral("Command%1").arg(i)))
                         ->palette()
                         .color(QPalette::Button),
                     brown);
        QVERIFY(m_export->rtf()->palette().color(QPalette::Base) != dark);
    }

    void cancelAndEscHide()
    {
        QTemporaryDir dir;
        box(m_export, "Text1")->setText(dir.filePath(QStringLiteral("verses.rtf")));
        typeRange(m_export, {"1", "1", "1", "2"});
        QTest::mouseClick(button(m_export, "Command2"), Qt::LeftButton);
        QVERIFY(!m_export->isVisible());
        m_export = open();
        QTest::keyClick(box(m_export, "bSura"), Qt::Key_Escape);
        QVERIFY(!m_export->isVisible());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("verses.rtf"))));
        QVERIFY(m_app->dialogs.calls.isEmpty());
    }

private:
    frmPFile *open()
    {
        QTest::mouseClick(m_window->button(QStringLiteral("mnuWFP")), Qt::LeftButton);
        frmPFile *window = existingSingleWindow<frmPFile>();
        return window && window->isVisible() ? window : nullptr;
    }

    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
    frmPFile *m_export = nullptr;
};

QTEST_MAIN(ExportWindowTest)
#include "tst_exportwindow.moc"
