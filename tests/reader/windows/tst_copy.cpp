#include "AppFixture.h"
#include "CopyRtfAndText.h"
#include "Database.h"
#include "FakeClipboard.h"
#include "HtmlToText.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "ReaderSettings.h"
#include "RichTextBox.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmCopySpecial.h"
#include "frmJLoc.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

// A verse block with a bold, italic subtitle, a verse in Times New Roman with the dash
// the blocks write as "\'af", and an underlined word.
const QString verseBlock = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
    "Times New Roman;}}\r\n\\viewkind4\\uc1\\pard\\b\\i\\f0\\fs21 The Heading\\b0\\i0\\par\r\n"
    "[2:5] These are \\'af guided \\ul by\\ulnone  their Lord.\\par\r\n}\r\n");

bool execSql(const QString &sql, const QVariantList &params = {})
{
    Database db;
    return db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                   databasePassword()) &&
           db.exec(sql, params);
}

void goTo(int sura, int verse)
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(sura), QString::number(verse));
    jump->GoToVerse();
}

// What the characters of an RTF text carry: every font family, and whether any character
// is bold, italic or underlined.
struct Formats
{
    QSet<QString> families;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

Formats formatsOf(const QString &rtf)
{
    RichTextBox box;
    box.setTextRtf(rtf);
    Formats out;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            out.families.insert(families.isEmpty() ? QString() : families.first());
            out.bold |= f.fontWeight() >= QFont::Bold;
            out.italic |= f.fontItalic();
            out.underline |= f.fontUnderline();
        }
    }
    return out;
}

// What unrtf, a reader of RTF apart from ours, makes of a text.
QString unrtfText(const QString &rtf)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        return QStringLiteral("<unrtf is not installed>");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("copy.rtf")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(rtf.toLatin1());
    file.close();
    QProcess p;
    p.start(unrtf, {QStringLiteral("--html"), file.fileName()});
    p.waitForFinished(10000);
    return htmlToText(p.readAllStandardOutput()).simplified();
}

} // namespace

class CopyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_app = new AppFixture;
        QVERIFY(execSql(QStringLiteral("update Lumtex set Words=?1 where sura=2 and verse=5"),
                        {verseBlock}));
        m_window = m_app->openFirstMainWindow();
        QVERIFY(m_window);
    }
    void cleanupTestCase() { delete m_app; }
    void init()
    {
        setCurrentMainWindow(m_window);
        goTo(2, 5);
        m_app->dialogs.clear();
    }
    void cleanup()
    {
        if (frmCopySpecial *open = existingSingleWindow<frmCopySpecial>())
            open->cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The pane's copy commands put its RTF on the clipboard unchanged and its plain text
    // with the dash as "--"; neither makes its window the current one.
    void copyCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("selectVerse");
        QTest::newRow("Copy Entire Text") << "mnuCET" << false;
        QTest::newRow("F10") << "F10" << false;
        QTest::newRow("Copy Selected Text") << "mnuCopy" << true;
        QTest::newRow("Copy Selected Text, nothing selected") << "mnuCopy" << false;
    }
    void copyCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, selectVerse);
        RichTextBox *pane = m_window->Msg2();
        const QString paneText = pane->text();
        QVERIFY2(paneText.contains(QStringLiteral("These are \u00AF guided")),
                 qPrintable(paneText));
        const bool whole = command != QLatin1String("mnuCopy");
        if (selectVerse)
            QVERIFY(pane->find(QStringLiteral("These are \u00AF guided by")) >= 0);
        else
            pane->setSelStart(0);
        const QString expectedRtf = whole ? pane->textRtf() : pane->selRtf();

        auto *other = new Velnora2();
        const auto closeOther = qScopeGuard([other] { delete other; });
        if (command != QLatin1String("F10"))
            setCurrentMainWindow(other);
        FakeClipboard board;
        if (command == QLatin1String("F10"))
            QTest::keyClick(pane, Qt::Key_F10);
        else
            m_window->popupMenu()->findChild<QAction *>(command)->trigger();

        QCOMPARE(board.setCount, 1);
        QCOMPARE(board.rtf(), expectedRtf);
        QCOMPARE(board.text(), copyPlainText(expectedRtf));
        if (command != QLatin1String("F10"))
            QCOMPARE(currentMainWindow(), other);
        if (!whole && !selectVerse) {
            QVERIFY(board.rtf().startsWith(QStringLiteral("{\\rtf1")));
            QCOMPARE(board.text(), QString());
            return;
        }
        // Both readers find the dash in the rich text; the plain text spells it out.
        const QString verse = QStringLiteral("These are \u00AF guided by");
        QVERIFY(rtfToPlainText(board.rtf()).contains(verse));
        QVERIFY2(unrtfText(board.rtf()).contains(verse), qPrintable(unrtfText(board.rtf())));
        QVERIFY(board.text().contains(QStringLiteral("These are -- guided by")));
        QVERIFY(!board.text().contains(QChar(0x00AF)));
    }

    void selectAllText()
    {
        RichTextBox *pane = m_window->Msg2();
        pane->setSelStart(0);
        m_window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuSAT"))->trigger();
        QCOMPARE(pane->selText(), pane->text());
        QCOMPARE(pane->selLength(), pane->text().size());
    }

    // Each choice of the dialog and what the clipboard then holds.
    void customCopyOptions_data()
    {
        QTest::addColumn<QString>("option"); // "opFT", "opUFT" or empty
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italics");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("family"); // of every character; empty: plain text only
        QTest::newRow("plain text") << "opUFT" << true << true << true << "Verdana"
                                    << "";
        QTest::newRow("neither option") << "" << true << false << false << "Arial"
                                        << "";
        QTest::newRow("formatted, Verdana, styles kept")
            << "opFT" << true << true << true << "Verdana"
            << "Verdana";
        QTest::newRow("formatted, styles cleared")
            << "opFT" << false << false << false << "Garamond"
            << "Garamond";
        QTest::newRow("formatted, only bold kept")
            << "opFT" << true << false << false << "Arial Narrow"
            << "Arial Narrow";
        QTest::newRow("formatted, typed font") << "opFT" << false << true << false << "DejaVu Serif"
                                               << "DejaVu Serif";
        QTest::newRow("formatted, font per settings")
            << "opFT" << true << true << true << "Font per Settings"
            << "Times New Roman";
        QTest::newRow("formatted, original font")
            << "opFT" << true << true << true << "<Original Font>"
            << "Times New Roman";
    }
    void customCopyOptions()
    {
        QFETCH(QString, option);
        QFETCH(bool, bold);
        QFETCH(bool, italics);
        QFETCH(bool, underline);
        QFETCH(QString, font);
        QFETCH(QString, family);
        RichTextBox *pane = m_window->Msg2();
        const int start = pane->find(QStringLiteral("The Heading"));
        const int end = pane->find(QStringLiteral("their Lord.")) + 11;
        QVERIFY(start >= 0 && end > start);
        pane->select(start, end - start);
        const QString selection = pane->selRtf();
        const Formats before = formatsOf(selection);
        QVERIFY(before.bold && before.italic && before.underline);

        FakeClipboard board;
        frmCopySpecial *dialog = openCustomCopy();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy Special Options"));
        if (!option.isEmpty())
            dialog->findChild<QRadioButton *>(option)->click();
        dialog->findChild<QCheckBox *>(QStringLiteral("chkBold"))->setChecked(bold);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkItalics"))->setChecked(italics);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkUnderline"))->setChecked(underline);
        auto *fontBox = dialog->findChild<QComboBox *>(QStringLiteral("copyFont"));
        fontBox->setEditText(font);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingSingleWindow<frmCopySpecial>());

        QCOMPARE(board.setCount, 1);
        const QString plain = rtfToPlainText(selection);
        QVERIFY(plain.contains(QChar(0x00AF)));
        if (family.isEmpty()) {
            // The custom copy's plain text keeps the dash as it is.
            QCOMPARE(board.rtf(), QString());
            QCOMPARE(board.text(), plain);
            return;
        }
        QCOMPARE(board.text(), QString());
        QCOMPARE(rtfToPlainText(board.rtf()), plain);
        const Formats after = formatsOf(board.rtf());
        QCOMPARE(after.families, QSet<QString>{family});
        QCOMPARE(after.bold, bold);
        QCOMPARE(after.italic, italics);
        QCOMPARE(after.underline, underline);
        QVERIFY2(unrtfText(board.rtf()).contains(QStringLiteral("These are \u00AF guided by")),
                 qPrintable(unrtfText(board.rtf())));
    }

    // The command and Cancel leave the clipboard and the settings alone.
    void customCopyTouchesNothingUntilOk()
    {
        saveReaderSettingNamed(QStringLiteral("copyFont"), QStringLiteral("Arial"));
        saveReaderSettingNamed(QStringLiteral("chkBold"), QStringLiteral("1"));
        saveReaderSettingNamed(QStringLiteral("opUFT"), QStringLiteral("False"));
        auto *other = new Velnora2();
        const auto closeOther = qScopeGuard([other] { delete other; });
        setCurrentMainWindow(other);
        FakeClipboard board;
        board.setText(QStringLiteral("what was there"));
        board.setCount = 0;
        m_window->Msg2()->selectAll();
        frmCopySpecial *dialog = openCustomCopy();
        QVERIFY(dialog);
        QCOMPARE(currentMainWindow(), other);
        QCOMPARE(board.setCount, 0);
        dialog->findChild<QRadioButton *>(QStringLiteral("opUFT"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkBold"))->setChecked(false);
        dialog->findChild<QComboBox *>(QStringLiteral("copyFont"))
            ->setEditText(QStringLiteral("Verdana"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                          Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingSingleWindow<frmCopySpecial>());
        QCOMPARE(board.setCount, 0);
        QCOMPARE(board.text(), QStringLiteral("what was there"));
        QCOMPARE(readerSettingNamed(QStringLiteral("copyFont")), QStringLiteral("Arial"));
        QCOMPARE(readerSettingNamed(QStringLiteral("chkBold")), QStringLiteral("1"));
        QCOMPARE(readerSettingNamed(QStringLiteral("opUFT")), QStringLiteral("False"));
    }

    // OK stores the six choices; the next dialog shows them. Before any OK the dialog shows
    // no choice and "<Original Font>".
    void customCopySettings()
    {
        for (const char *key :
             {"opFT", "opUFT", "chkBold", "chkItalics", "chkUnderline", "copyFont"})
            saveReaderSettingNamed(QString::fromLatin1(key), QString());
        frmCopySpecial *dialog = openCustomCopy();
        const auto radio = [&](const char *name) {
            return dialog->findChild<QRadioButton *>(QString::fromLatin1(name));
        };
        const auto check = [&](const char *name) {
            return dialog->findChild<QCheckBox *>(QString::fromLatin1(name));
        };
        auto fontBox = [&] {
            return dialog->findChild<QComboBox *>(QStringLiteral("copyFont"));
        };
        QVERIFY(!radio("opFT")->isChecked());
        QVERIFY(!radio("opUFT")->isChecked());
        QVERIFY(!check("chkBold")->isChecked());
        QVERIFY(!check("chkItalics")->isChecked());
        QVERIFY(!check("chkUnderline")->isChecked());
        QCOMPARE(fontBox()->currentText(), QStringLiteral("<Original Font>"));
        QStringList entries;
        for (int i = 0; i < fontBox()->count(); ++i)
            entries << fontBox()->itemText(i);
        QCOMPARE(entries.join(QLatin1Char('|')),
                 QStringLiteral("Font per Settings|Arial|Arial Narrow|Garamond|Microsoft Sans "
                                "Serif|Times New Roman|Verdana"));

        // The two options are one group.
        radio("opUFT")->setChecked(true);
        radio("opFT")->setChecked(true);
        QVERIFY(!radio("opUFT")->isChecked());
        check("chkItalics")->setChecked(true);
        fontBox()->setCurrentIndex(fontBox()->findText(QStringLiteral("Times New Roman")));
        dialog->ok();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QPair<const char *, const char *>> stored = {
            {"opFT", "True"},    {"opUFT", "False"},    {"chkBold", "0"},
            {"chkItalics", "1"}, {"chkUnderline", "0"}, {"copyFont", "Times New Roman"}};
        for (const auto &[key, value] : stored)
            QCOMPARE(readerSettingNamed(QString::fromLatin1(key)), QString::fromLatin1(value));

        dialog = openCustomCopy();
        QVERIFY(radio("opFT")->isChecked());
        QVERIFY(!radio("opUFT")->isChecked());
        QVERIFY(!check("chkBold")->isChecked());
        QVERIFY(check("chkItalics")->isChecked());
        QCOMPARE(fontBox()->currentText(), QStringLiteral("Times New Roman"));

        // A value that cannot be read keeps the control as designed.
        dialog->cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        saveReaderSettingNamed(QStringLiteral("opFT"), QStringLiteral("perhaps"));
        saveReaderSettingNamed(QStringLiteral("chkItalics"), QStringLiteral("2"));
        dialog = openCustomCopy();
        QVERIFY(!radio("opFT")->isChecked());
        QVERIFY(!check("chkItalics")->isChecked());
    }

    // A custom copy while the dialog is open gives the one dialog the newer selection.
    void customCopyWhileOpen()
    {
        RichTextBox *pane = m_window->Msg2();
        QVERIFY(pane->find(QStringLiteral("The Heading")) >= 0);
        frmCopySpecial *first = openCustomCopy();
        QCOMPARE(first->rtf()->text(), QStringLiteral("The Heading"));
        QVERIFY(pane->find(QStringLiteral("their Lord")) >= 0);
        QCOMPARE(openCustomCopy(), first);
        QCOMPARE(first->rtf()->text(), QStringLiteral("their Lord"));
    }

private:
    frmCopySpecial *openCustomCopy()
    {
        m_window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuCopySpecial"))->trigger();
        frmCopySpecial *dialog = existingSingleWindow<frmCopySpecial>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
};

QTEST_MAIN(CopyTest)
#include "tst_copy.moc"
