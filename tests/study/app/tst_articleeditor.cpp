#include "AppFixture.h"
#include "ArticleEditorHooks.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "FakeClipboard.h"
#include "FindHistory.h"
#include "GridClicks.h"
#include "HtmlToText.h"
#include "InstallationFolder.h"
#include "KilledWorker.h"
#include "MainWindowSearch.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "ScopedHooks.h"
#include "SettingsStore.h"
#include "SmallFileSystem.h"
#include "StudyHooks.h"
#include "StudyWindows.h"
#include "TestTools.h"
#include "TwipScale.h"
#include "VNArEditor.h"
#include "VNArEditorFiles.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "disform.h"
#include "frmFind.h"
#include "frmFind2.h"
#include "frmIndexVerses.h"
#include "frmNum19.h"
#include "frmViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QColor yellow(255, 255, 0);

template <class T = QPushButton> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void click(QWidget *window, const char *name)
{
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

VNArEditor *editor()
{
    VNArEditor *e = existingSingleWindow<VNArEditor>();
    return e && e->isVisible() ? e : nullptr;
}

// The text of an RTF file as our reader reads it.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return rtfToPlainText(QString::fromLatin1(file.readAll()));
}

// The background colour at a position of the box's text.
QColor backgroundAt(RichTextBox *box, int position)
{
    QTextCursor c(box->document());
    c.setPosition(box->documentPosition(position) + 1);
    const QBrush brush = c.charFormat().background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

void typeInto(QComboBox *list, const QString &text)
{
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
}

QStringList entries(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

frmFind *openFind(VNArEditor *e)
{
    click(e, "Command13");
    frmFind *find = existingSingleWindow<frmFind>();
    return find && find->isVisible() ? find : nullptr;
}

} // namespace

class ArticleEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensFromTheMainWindow();
    void takesTheTheme();
    void saveAndOpenRoundTrip();
    void failedSaveKeepsTheArticleChanged_data();
    void failedSaveKeepsTheArticleChanged();
    void fullDiskKeepsTheSavedArticle();
    void saveQuestion_data();
    void saveQuestion();
    void saveAsAsksBeforeOverwriting();
    void protectedPageAsksNothing();
    void openTakesTextAndRefusesTheRest();
    void openSaysWhatCannotBeKept_data();
    void openSaysWhatCannotBeKept();
    void killedSaveLeavesOneWholeArticle();
    void formattingCommands_data();
    void formattingCommands();
    void fontTypedByName_data();
    void fontTypedByName();
    void styleBoxesFollowTheSelection();
    void wordEmphasis_data();
    void wordEmphasis();
    void highlightSelectionAndRemove();
    void pasteVerse_data();
    void pasteVerse();
    void findAndReplace_data();
    void findAndReplace();
    void findNextCyclesAndEmptyTextDisables();
    void replaceAllOverTheArticle_data();
    void replaceAllOverTheArticle();
    void stoppingReplaceAll_data();
    void stoppingReplaceAll();
    void historySharedWithTheViewer();
    void escapeKeepsCancelForgets();
    void endOfProgramOffersToSave_data();
    void endOfProgramOffersToSave();
    void printsTheArticle_data();
    void printsTheArticle();
    void handsTheSelectionOn();
    void otherWindowsPasteIntoIt();
    void indexCollectionPastesIntoIt();
    void enterPressesTheDefaultButton();

private:
    VNArEditor *openEditor(const QString &text = {});
    void closeEditor();

    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
    QTemporaryDir m_files;
};

void ArticleEditorTest::initTestCase()
{
    installStudyWindows();
    m_app = new AppFixture;
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
    m_window->showNormal();
    m_window->move(40, 30);
}

void ArticleEditorTest::cleanupTestCase()
{
    delete m_app;
}

void ArticleEditorTest::init()
{
    setCurrentMainWindow(m_window);
    m_app->dialogs.clear();
}

void ArticleEditorTest::cleanup()
{
    closeEditor();
    if (frmFind *find = existingSingleWindow<frmFind>())
        find->unload();
    settle();
    m_app->dialogs.answers.clear();
    m_app->dialogs.fileNames.clear();
    m_app->dialogs.inputs.clear();
    m_app->dialogs.colors.clear();
    m_app->dialogs.printChoices.clear();
}

VNArEditor *ArticleEditorTest::openEditor(const QString &text)
{
    click(m_window, "Command7");
    VNArEditor *e = editor();
    if (e && !text.isEmpty()) {
        e->rtf()->setText(text);
        e->setChanged(true);
    }
    m_app->dialogs.clear();
    return e;
}

void ArticleEditorTest::closeEditor()
{
    if (VNArEditor *e = existingSingleWindow<VNArEditor>()) {
        e->setChanged(false);
        e->close();
    }
    settle();
}

// ---------------------------------------------------------------- window

void ArticleEditorTest::opensFromTheMainWindow()
{
    QTest::keyClick(m_window->Msg2(), Qt::Key_F7);
    VNArEditor *e = editor();
    QVERIFY(e);
    QCOMPARE(e->windowTitle(), QStringLiteral("VN Editor"));
    QCOMPARE(e->pos(), m_window->pos());
    QCOMPARE(currentMainWindow(), m_window);
    QVERIFY(!e->changed());

    // The article fills the window but for the controls above and a margin around it.
    const double dpi = e->logicalDpiX();
    for (const QSize size : {QSize(900, 600), QSize(1200, 700)}) {
        e->resize(size);
        QCOMPARE(e->rtf()->width(), e->width() - twipsToPixels(300, dpi));
        QCOMPARE(e->rtf()->height(), e->height() - twipsToPixels(1500, dpi));
    }
    for (const char *name : {"Command3", "Command1", "Command2", "Command11", "Command15",
                             "Command16", "Shape1", "Command4", "Command12", "Command17", "chkUH",
                             "Command13", "Command14", "Command10", "cmdUndo"}) {
        QWidget *c = control<QWidget>(e, name);
        QVERIFY2(e->rect().contains(c->mapTo(e, c->rect().bottomRight())), name);
    }

    // Shown again, it keeps its article and stays where the reader put it.
    e->rtf()->setText(QStringLiteral("kept"));
    e->move(200, 150);
    m_window->showMaximized();
    click(m_window, "Command7");
    QCOMPARE(editor(), e);
    QCOMPARE(e->rtf()->text(), QStringLiteral("kept"));
    QCOMPARE(e->pos(), QPoint(200, 150));
    m_window->showNormal();
}

void ArticleEditorTest::takesTheTheme()
{
    const auto publish = [](const char *background, const char *buttons) {
        saveReaderSetting(ReaderKey::txtBack, QString::fromLatin1(background));
        saveReaderSetting(ReaderKey::txtButtons, QString::fromLatin1(buttons));
        unloadSingleWindow<disform>();
        singleWindow<disform>();
    };
    publish("255", "65280");
    const auto restore = qScopeGuard([&] { publish("16777215", "14737632"); });
    VNArEditor *e = openEditor();
    frmFind *find = openFind(e);
    for (QWidget *window : {static_cast<QWidget *>(e), static_cast<QWidget *>(find)})
        QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (const char *name : {"Shape1", "Command4", "Command16", "chkUH", "cmdUndo"})
        QCOMPARE(control(e, name)->palette().color(QPalette::Button), QColor(0, 255, 0));
    QCOMPARE(control(find, "cmdReplaceAll")->palette().color(QPalette::Button), QColor(0, 255, 0));
    QCOMPARE(control<QCheckBox>(find, "ChCase")->palette().color(QPalette::Window),
             QColor(255, 0, 0));
    // The article keeps its own colours.
    QCOMPARE(e->rtf()->palette().color(QPalette::Base), QColor(255, 255, 255));

    // The alignment pictures are drawn in the buttons' text colour, also after a change to
    // dark buttons while the editor is open.
    publish("255", "1326170");
    for (const char *name : {"Command7", "Command8", "Command9"}) {
        QPushButton *button = control(e, name);
        const QColor text = button->palette().color(QPalette::ButtonText);
        QCOMPARE(text, QColor(Qt::white));
        const QImage picture = button->icon().pixmap(16, 16).toImage();
        int lines = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.alpha() == 0)
                    continue;
                ++lines;
                QCOMPARE(pixel.rgb(), text.rgb());
            }
        }
        QVERIFY(lines > 0);
    }
}

// ---------------------------------------------------------------- files

void ArticleEditorTest::saveAndOpenRoundTrip()
{
    VNArEditor *e = openEditor();
    RichTextBox *box = e->rtf();
    QTest::keyClicks(box, QStringLiteral("Peace be upon you"));
    QTest::keyClick(box, Qt::Key_Return);
    // Characters beyond the keyboard's, as an input method types them.
    box->insertPlainText(QStringLiteral("Caf\u00e9 \u201cquoted\u201d \u0628\u0633\u0645"));
    QVERIFY(e->changed());
    box->select(0, 5);
    click(e, "Command4");
    const QString path = m_files.filePath(QStringLiteral("round.rtf"));
    m_app->dialogs.fileNames = {path};
    click(e, "Command2");
    QCOMPARE(m_app->dialogs.calls.size(), 1);
    QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::SaveFile);
    QCOMPARE(m_app->dialogs.last().title, QStringLiteral("VN Editor"));
    QVERIFY(!e->changed());
    QCOMPARE(e->files()->fileName(), path);
    const QString shown = box->text();
    QCOMPARE(fileText(path), shown);
    const ToolReading unrtf = unrtfHtml(path);
    if (!unrtf.missing.isEmpty())
        QSKIP(qPrintable(unrtf.missing));
    QVERIFY2(unrtf.failure.isEmpty(), qPrintable(unrtf.failure));
    const QString &html = unrtf.text;
    QCOMPARE(htmlToText(html.toUtf8()).simplified(), shown.simplified());

    // A further Save writes to the same file without asking.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("!"));
    m_app->dialogs.clear();
    click(e, "Command2");
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QVERIFY(fileText(path).endsWith(QLatin1Char('!')));

    closeEditor();
    e = openEditor();
    m_app->dialogs.answers = {Answer::Ok};
    m_app->dialogs.fileNames = {path};
    click(e, "Command1");
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral(
                 "Opening a New File will clear existing contents. Do you want to continue?")});
    QCOMPARE(e->rtf()->text(), shown + QLatin1Char('!'));
    QVERIFY(!e->changed());
    e->rtf()->select(0, 5);
    QCOMPARE(e->rtf()->selBold(), Qt::Checked);
    e->rtf()->select(6, 2);
    QCOMPARE(e->rtf()->selBold(), Qt::Unchecked);
}

void ArticleEditorTest::failedSaveKeepsTheArticleChanged_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("folder that does not exist") << false;
    QTest::newRow("read-only folder") << true;
}

void ArticleEditorTest::failedSaveKeepsTheArticleChanged()
{
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("missing/article.rtf"));
    if (readOnlyFolder) {
        path = dir.filePath(QStringLiteral("article.rtf"));
        if (!setFolderImmutable(dir.path(), true))
            QSKIP("the folder cannot be made unwritable here");
    }
    const auto restore = qScopeGuard([&] { setFolderImmutable(dir.path(), false); });
    VNArEditor *e = openEditor(QStringLiteral("An article worth keeping"));
    m_app->dialogs.fileNames = {path};
    click(e, "Command11");
    const QList<FakeDialogService::Call> messages = m_app->dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.startsWith(QStringLiteral("The article was not saved.")),
             qPrintable(messages.first().text));
    QCOMPARE(messages.first().icon, MessageIcon::Exclamation);
    QVERIFY(!QFile::exists(path));
    QVERIFY(e->changed());
    QVERIFY(e->files()->fileName().isEmpty());

    // Closing still offers to save it.
    m_app->dialogs.clear();
    m_app->dialogs.answers = {Answer::Cancel};
    click(e, "Command16");
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("Do you want to save changes to the file?")});
    QCOMPARE(editor(), e);
    QCOMPARE(e->rtf()->text(), QStringLiteral("An article worth keeping"));
}

// Save over an article on a full disk: the file keeps the text saved before, the reader is
// told, and the article stays changed, so that Exit still offers to save it.
void ArticleEditorTest::fullDiskKeepsTheSavedArticle()
{
    SmallFileSystem disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.filePath(QStringLiteral("article.rtf"));
    VNArEditor *e = openEditor(QStringLiteral("The text saved first"));
    m_app->dialogs.fileNames = {path};
    click(e, "Command11");
    QVERIFY(!e->changed());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    QVERIFY(saved.contains("The text saved first"));

    QVERIFY(disk.fill());
    e->rtf()->setText(QStringLiteral("A second text, not yet saved"));
    e->setChanged(true);
    m_app->dialogs.clear();
    click(e, "Command2");
    const QStringList said = m_app->dialogs.messageTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(QStringLiteral("The article was not saved.")) &&
                 said.first().contains(QStringLiteral("No space left on device")),
             qPrintable(said.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    QVERIFY(e->changed());
    file.close();

    // Exit still offers to save it, which works once there is room again.
    disk.release();
    m_app->dialogs.clear();
    m_app->dialogs.answers = {Answer::Yes};
    click(e, "Command16");
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("Do you want to save changes to the file?")});
    QVERIFY(!editor());
    QCOMPARE(fileText(path), QStringLiteral("A second text, not yet saved"));
    closeEditor();
}

void ArticleEditorTest::saveQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("saveDialogAnswered");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<bool>("open");
    const QString newQuestion = QStringLiteral(
        "Creating a New File will clear existing contents. Do you want to continue?");
    const QString save = QStringLiteral("Do you want to save changes to the file?");
    using A = QList<Answer>;
    QTest::newRow("Exit, unchanged")
        << "Exit" << false << A{} << false << QStringList{} << false << true << false;
    QTest::newRow("Exit, Cancel") << "Exit" << true << A{Answer::Cancel} << false
                                  << QStringList{save} << false << false << true;
    QTest::newRow("Esc, No") << "Esc" << true << A{Answer::No} << false << QStringList{save}
                             << false << true << false;
    QTest::newRow("close box, Yes through the save dialog")
        << "close" << true << A{Answer::Yes} << true << QStringList{save} << true << true << false;
    QTest::newRow("Exit, Yes, save dialog cancelled")
        << "Exit" << true << A{Answer::Yes} << false << QStringList{save} << false << false << true;
    QTest::newRow("New, Cancel") << "New" << true << A{Answer::Cancel} << false
                                 << QStringList{newQuestion} << false << false << true;
    QTest::newRow("New, changed, Yes") << "New" << true << A{Answer::Ok, Answer::Yes} << true
                                       << QStringList{newQuestion, save} << true << true << true;
    QTest::newRow("New, changed, No") << "New" << true << A{Answer::Ok, Answer::No} << false
                                      << QStringList{newQuestion, save} << false << true << true;
    QTest::newRow("New, changed, save dialog cancelled")
        << "New" << true << A{Answer::Ok, Answer::Yes} << false << QStringList{newQuestion, save}
        << false << false << true;
    QTest::newRow("New, unchanged") << "New" << false << A{Answer::Ok} << false
                                    << QStringList{newQuestion} << false << true << true;
}

void ArticleEditorTest::saveQuestion()
{
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, saveDialogAnswered);
    QFETCH(QStringList, questions);
    QFETCH(bool, saved);
    QFETCH(bool, emptied);
    QFETCH(bool, open);
    const QString path = m_files.filePath(QStringLiteral("question.rtf"));
    QFile::remove(path);
    VNArEditor *e = openEditor(QStringLiteral("Some words"));
    e->setChanged(changed);
    m_app->dialogs.answers = answers;
    m_app->dialogs.fileNames = {saveDialogAnswered ? path : QString()};
    const QPointer<VNArEditor> guard(e);
    if (command == QLatin1String("Exit"))
        click(e, "Command16");
    else if (command == QLatin1String("New"))
        click(e, "Command3");
    else if (command == QLatin1String("Esc"))
        QTest::keyClick(e->rtf(), Qt::Key_Escape);
    else
        e->close();
    settle();
    QCOMPARE(m_app->dialogs.messageTexts(), questions);
    for (const FakeDialogService::Call &c : m_app->dialogs.messages()) {
        if (c.text.startsWith(QStringLiteral("Do you want to save")))
            QCOMPARE(c.title, QStringLiteral("Save Changes"));
    }
    QCOMPARE(QFile::exists(path), saved);
    if (saved)
        QCOMPARE(fileText(path), QStringLiteral("Some words"));
    QCOMPARE(!guard.isNull() && guard->isVisible(), open);
    if (open) {
        QCOMPARE(guard->rtf()->text().isEmpty(), emptied);
        if (emptied) {
            QVERIFY(guard->files()->fileName().isEmpty());
            QVERIFY(!guard->changed());
        }
    }
}

void ArticleEditorTest::saveAsAsksBeforeOverwriting()
{
    const QString existing = m_files.filePath(QStringLiteral("existing.rtf"));
    const QString other = m_files.filePath(QStringLiteral("other.rtf"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 old}");
    }
    VNArEditor *e = openEditor(QStringLiteral("new words"));
    m_app->dialogs.fileNames = {existing, other};
    m_app->dialogs.answers = {Answer::No};
    click(e, "Command11");
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("Do you want to overwrite the existing file?")});
    QCOMPARE(fileText(existing), QStringLiteral("old"));
    QCOMPARE(fileText(other), QStringLiteral("new words"));
    QCOMPARE(e->files()->fileName(), other);

    m_app->dialogs.fileNames = {existing};
    m_app->dialogs.answers = {Answer::Yes};
    click(e, "Command11");
    QCOMPARE(fileText(existing), QStringLiteral("new words"));
    QCOMPARE(e->files()->fileName(), existing);
}

void ArticleEditorTest::protectedPageAsksNothing()
{
    openEditor();
    const QString page = installationPath(QStringLiteral("Files/English/File1"));
    QVERIFY(articleEditorHooks().loadEditorFile(page));
    VNArEditor *e = editor();
    QVERIFY(!e->rtf()->text().isEmpty());
    QVERIFY(e->files()->isProtected());
    QTest::keyClicks(e->rtf(), QStringLiteral("typed"));
    QVERIFY(e->changed());

    click(e, "Command1");
    QVERIFY(m_app->dialogs.calls.isEmpty());

    // New asks only its own question, and the empty article is the reader's again.
    m_app->dialogs.answers = {Answer::Ok};
    click(e, "Command3");
    QCOMPARE(m_app->dialogs.messages().size(), 1);
    QVERIFY(e->rtf()->text().isEmpty());
    QVERIFY(!e->files()->isProtected());

    QVERIFY(articleEditorHooks().loadEditorFile(page));
    QTest::keyClicks(e->rtf(), QStringLiteral("typed"));
    m_app->dialogs.clear();
    click(e, "Command16");
    settle();
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QVERIFY(!editor());
}

void ArticleEditorTest::openTakesTextAndRefusesTheRest()
{
    const QString text = m_files.filePath(QStringLiteral("notes.txt"));
    const QString binary = m_files.filePath(QStringLiteral("picture.png"));
    {
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("First line\nSecond \xc3\xa9");
        QFile b(binary);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    VNArEditor *e = openEditor(QStringLiteral("The article"));
    e->setChanged(false);
    m_app->dialogs.answers = {Answer::Ok};
    m_app->dialogs.fileNames = {binary};
    click(e, "Command1");
    QCOMPARE(m_app->dialogs.messages().size(), 2);
    QVERIFY(m_app->dialogs.messages().last().text.contains(
        QStringLiteral("is neither an RTF document nor plain text")));
    QCOMPARE(e->rtf()->text(), QStringLiteral("The article"));

    m_app->dialogs.clear();
    m_app->dialogs.answers = {Answer::Ok};
    m_app->dialogs.fileNames = {text};
    click(e, "Command1");
    QCOMPARE(m_app->dialogs.messages().size(), 1);
    QCOMPARE(e->rtf()->text(), QStringLiteral("First line\r\nSecond \u00e9"));
    // Saving goes through the dialog, so that the text file is not turned into RTF unasked.
    QVERIFY(e->files()->fileName().isEmpty());
    m_app->dialogs.clear();
    click(e, "Command2");
    QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::SaveFile);
}

void ArticleEditorTest::openSaysWhatCannotBeKept_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("lost");
    QTest::newRow("nothing lost") << QByteArray("\\b Bold\\b0  and plain\\par") << QString();
    QTest::newRow("a table") << QByteArray("\\trowd\\cellx2000\\cellx4000\\intbl one\\cell "
                                           "two\\cell\\row after\\par")
                             << QStringLiteral("tables, shown as lines of text separated by tabs");
    QTest::newRow("a table and a picture")
        << QByteArray("\\trowd\\cellx2000\\intbl one\\cell\\row "
                      "{\\*\\shppict{\\pict\\pngblip 89504e470d0a}}after\\par")
        << QStringLiteral("tables, shown as lines of text separated by tabs; pictures or "
                          "embedded objects, left out");
}

void ArticleEditorTest::openSaysWhatCannotBeKept()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, lost);
    const QString path = m_files.filePath(QStringLiteral("report.rtf"));
    const QByteArray content = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + body + "}";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    VNArEditor *e = openEditor(QStringLiteral("The article"));
    e->setChanged(false);
    m_app->dialogs.answers = {Answer::Ok};
    m_app->dialogs.fileNames = {path};
    click(e, "Command1");
    QStringList expected{QStringLiteral("Opening a New File will clear existing contents. Do you "
                                        "want to continue?")};
    if (!lost.isEmpty())
        expected << QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
                        QStringLiteral(" holds what the editor cannot keep: ") + lost +
                        QStringLiteral(". It is opened without its file name, so that saving "
                                       "asks for one and the file stays as it is.");
    QCOMPARE(m_app->dialogs.messageTexts(), expected);
    QVERIFY(e->rtf()->text().contains(QStringLiteral("after")) ||
            e->rtf()->text().contains(QStringLiteral("plain")));
    QCOMPARE(e->files()->fileName(), lost.isEmpty() ? path : QString());

    // Save writes over the file only when it lost nothing.
    QTest::keyClicks(e->rtf(), QStringLiteral("typed "));
    m_app->dialogs.clear();
    m_app->dialogs.fileNames = {QString()};
    click(e, "Command2");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (lost.isEmpty()) {
        QVERIFY(m_app->dialogs.calls.isEmpty());
        QVERIFY(file.readAll().contains("typed"));
    } else {
        QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::SaveFile);
        QCOMPARE(file.readAll(), content);
        QVERIFY(e->changed());
    }
}

// A second process saves two articles in turn to one file; killed at any moment, it leaves
// one of them whole in the file. Qt's atomic save links its finished temporary file to a name
// beside the target before it renames it into place: a kill between the two leaves that
// link, a whole copy too, and nothing else.
void ArticleEditorTest::killedSaveLeavesOneWholeArticle()
{
    const auto wholeArticle = [](const QString &path) {
        RichTextBox saved;
        QString message;
        if (!saved.loadFile(path, &message) || !message.isEmpty())
            return QStringLiteral("unreadable: ") + message;
        const QStringList lines = saved.text().split(QStringLiteral("\r\n"));
        const QString mark = lines.first().left(1);
        if ((mark != QLatin1String("A") && mark != QLatin1String("B")) || lines.size() != 4000 ||
            lines.filter(mark + QStringLiteral(" line ")).size() != 4000 ||
            lines.last() != mark + QStringLiteral(" line 4000 of the article"))
            return QStringLiteral("not whole: %1 lines, the last %2")
                .arg(lines.size())
                .arg(lines.last());
        return QString();
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("article.rtf"));
    const QRegularExpression savedLink(QStringLiteral("^article\\.rtf\\.[A-Za-z0-9]{6}$"));
    for (int round = 0; round < 6; ++round) {
        const QString failure = killAtRandomAfterReady(QStringLiteral(ARTICLE_SAVER), {path});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString article = wholeArticle(path);
        QVERIFY2(article.isEmpty(), qPrintable(article));
        const QStringList beside =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(beside.size() <= 2, qPrintable(beside.join(u' ')));
        for (const QString &name : beside) {
            if (name == QLatin1String("article.rtf"))
                continue;
            QVERIFY2(savedLink.match(name).hasMatch(), qPrintable(name));
            const QString copy = wholeArticle(dir.filePath(name));
            QVERIFY2(copy.isEmpty(), qPrintable(copy));
            QVERIFY(QFile::remove(dir.filePath(name)));
        }
    }
}

// ---------------------------------------------------------------- formatting

void ArticleEditorTest::formattingCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("font") << "font";
    QTest::newRow("size") << "size";
    QTest::newRow("bold") << "Command4";
    QTest::newRow("italic") << "Command5";
    QTest::newRow("underline") << "Command6";
    QTest::newRow("centre") << "Command8";
    QTest::newRow("right") << "Command9";
    QTest::newRow("colour") << "colour";
    QTest::newRow("colour cancelled") << "cancelled";
}

void ArticleEditorTest::formattingCommands()
{
    QFETCH(QString, command);
    VNArEditor *e = openEditor(QStringLiteral("one two three"));
    RichTextBox *box = e->rtf();
    const QString fontBefore = box->selFontName();
    e->setChanged(false);
    box->select(4, 3);
    if (command == QLatin1String("font")) {
        typeInto(control<QComboBox>(e, "Combo1"), QStringLiteral("Courier New"));
        QTest::keyClick(control<QComboBox>(e, "Combo1")->lineEdit(), Qt::Key_Return);
    } else if (command == QLatin1String("size")) {
        typeInto(control<QComboBox>(e, "Combo2"), QStringLiteral("14"));
        QTest::keyClick(control<QComboBox>(e, "Combo2")->lineEdit(), Qt::Key_Return);
    } else if (command == QLatin1String("colour") || command == QLatin1String("cancelled")) {
        m_app->dialogs.colors = {command == QLatin1String("colour") ? 0x0000FF : -1};
        click(e, "Shape1");
        QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::ColorPicker);
        QVERIFY(m_app->dialogs.last().title.isEmpty());
    } else {
        click(e, command.toLatin1().constData());
    }

    // The selection has the format; the text around it does not; the focus is back.
    box->select(4, 3);
    QCOMPARE(box->selFontName(),
             command == QLatin1String("font") ? QStringLiteral("Courier New") : fontBefore);
    QCOMPARE(box->selFontSize() == 14, command == QLatin1String("size"));
    QCOMPARE(box->selBold() == Qt::Checked, command == QLatin1String("Command4"));
    QCOMPARE(box->selItalic() == Qt::Checked, command == QLatin1String("Command5"));
    QCOMPARE(box->selUnderline() == Qt::Checked, command == QLatin1String("Command6"));
    const Qt::Alignment alignment = command == QLatin1String("Command8")   ? Qt::AlignHCenter
                                    : command == QLatin1String("Command9") ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
    QCOMPARE(box->selAlignment(), alignment);
    QCOMPARE(box->selColor() == QColor(255, 0, 0), command == QLatin1String("colour"));
    QCOMPARE(e->changed(), command != QLatin1String("cancelled"));
    box->select(0, 3);
    QCOMPARE(box->selBold(), Qt::Unchecked);
    QCOMPARE(box->selFontName(), fontBefore);
    QVERIFY(box->selColor() != QColor(255, 0, 0));
    QCOMPARE(e->focusWidget(), box);
}

void ArticleEditorTest::fontTypedByName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("applied"); // empty: refused
    QTest::newRow("an installed font that the list lacks") << "Amiri"
                                                           << "Amiri";
    QTest::newRow("its name in any letter case") << "amiri"
                                                 << "Amiri";
    QTest::newRow("an entry of the list") << "times new roman"
                                          << "Times New Roman";
    QTest::newRow("unknown") << "No Such Font 42"
                             << "";
}

void ArticleEditorTest::fontTypedByName()
{
    QFETCH(QString, typed);
    QFETCH(QString, applied);
    VNArEditor *e = openEditor(QStringLiteral("one two three"));
    RichTextBox *box = e->rtf();
    const QString fontBefore = box->selFontName();
    e->setChanged(false);
    box->select(4, 3);
    auto *fonts = control<QComboBox>(e, "Combo1");
    fonts->setFocus();
    typeInto(fonts, typed);
    QTest::keyClick(fonts->lineEdit(), Qt::Key_Return);
    box->select(4, 3);
    if (applied.isEmpty()) {
        QCOMPARE(m_app->dialogs.messageTexts(),
                 QStringList{"The font \"No Such Font 42\" is not installed on this computer. "
                             "Please enter or select another font."});
        QCOMPARE(box->selFontName(), fontBefore);
        QVERIFY(!e->changed());
        QCOMPARE(e->focusWidget(), fonts);
        return;
    }
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QCOMPARE(box->selFontName(), applied);
    QCOMPARE(fonts->currentText(), applied);
    QVERIFY(e->changed());
    QCOMPARE(e->focusWidget(), box);
    box->select(0, 3);
    QCOMPARE(box->selFontName(), fontBefore);
}

void ArticleEditorTest::styleBoxesFollowTheSelection()
{
    VNArEditor *e = openEditor();
    RichTextBox *box = e->rtf();
    box->setTextRtf(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 plain "
                                   "\\b bold\\b0  more\\par}"));
    auto *b = control(e, "Command4");
    // A mouse selection over plain and bold text ticks "B" without making it all bold.
    const QPoint from = box->cursorRect(QTextCursor(box->document())).center();
    QTextCursor end(box->document());
    end.setPosition(box->documentPosition(10));
    const QPoint to = box->cursorRect(end).center();
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(box->viewport(), to);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, to);
    QVERIFY(box->selLength() > 6);
    QVERIFY(b->isChecked());
    QCOMPARE(box->selBold(), Qt::PartiallyChecked);
    QVERIFY(!control(e, "Command5")->isChecked());

    // Ctrl+B turns the style over: on unless it was on throughout, then off again.
    QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(box->selBold(), Qt::Checked);
    QVERIFY(b->isChecked());
    QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(box->selBold(), Qt::Unchecked);
    QVERIFY(!b->isChecked());

    // Moving the caret by keyboard shows the style there too.
    box->select(7, 0);
    QTest::keyClick(box, Qt::Key_End);
    QVERIFY(!b->isChecked());
}

void ArticleEditorTest::wordEmphasis_data()
{
    QTest::addColumn<QString>("opHM0");
    QTest::addColumn<QString>("frmHU");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("highlighted");
    const QString plain = QStringLiteral("A new day\r\nNew ways par\r\n");
    QTest::newRow("capitals and colour")
        << "1"
        << "1" << std::optional<QString>(QStringLiteral("new")) << "A NEW day\r\nNEW ways par\r\n"
        << true << true;
    QTest::newRow("capitals only")
        << "1"
        << "0" << std::optional<QString>(QStringLiteral("new")) << "A NEW day\r\nNEW ways par\r\n"
        << true << false;
    QTest::newRow("colour only") << "0"
                                 << "1" << std::optional<QString>(QStringLiteral("new")) << plain
                                 << false << true;
    QTest::newRow("a control word's letters")
        << "1"
        << "1" << std::optional<QString>(QStringLiteral("par")) << "A new day\r\nNew ways PAR\r\n"
        << false << false;
    QTest::newRow("cancelled") << "1"
                               << "1" << std::optional<QString>() << plain << false << false;
    QTest::newRow("empty") << "1"
                           << "1" << std::optional<QString>(QString()) << plain << false << false;
}

void ArticleEditorTest::wordEmphasis()
{
    QFETCH(QString, opHM0);
    QFETCH(QString, frmHU);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, shown);
    QFETCH(bool, bold);
    QFETCH(bool, highlighted);
    saveReaderSetting(ReaderKey::opHM0, opHM0);
    saveReaderSetting(ReaderKey::frmHU, frmHU);
    const auto restore = qScopeGuard([] {
        saveReaderSetting(ReaderKey::opHM0, QStringLiteral("0"));
        saveReaderSetting(ReaderKey::frmHU, QStringLiteral("1"));
    });
    VNArEditor *e = openEditor();
    RichTextBox *box = e->rtf();
    box->setTextRtf(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Times New Roman;}}"
                                   "\\f0\\fs24 A new day\\par New ways par\\par}"));
    e->setChanged(false);
    m_app->dialogs.inputs = {answer};
    click(e, "Command12");
    QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::InputBox);
    QCOMPARE(m_app->dialogs.last().text, QStringLiteral("Enter the text to be highlighted: "));
    QCOMPARE(m_app->dialogs.last().title, QStringLiteral("Highlight Text"));

    QCOMPARE(box->text(), shown);
    QCOMPARE(box->selFontName(), QStringLiteral("Times New Roman"));
    box->select(2, 3);
    QCOMPARE(box->selBold() == Qt::Checked, bold);
    QCOMPARE(backgroundAt(box, 2) == yellow, highlighted);
    QCOMPARE(backgroundAt(box, 12) == yellow, highlighted);
    QVERIFY(!backgroundAt(box, 0).isValid());
    QCOMPARE(e->changed(), answer && !answer->isEmpty());
}

void ArticleEditorTest::highlightSelectionAndRemove()
{
    VNArEditor *e = openEditor(QStringLiteral("mark these words here"));
    RichTextBox *box = e->rtf();
    box->select(5, 11);
    click(e, "Command17");
    QCOMPARE(backgroundAt(box, 5), yellow);
    QCOMPARE(backgroundAt(box, 15), yellow);
    QVERIFY(!backgroundAt(box, 17).isValid());
    QVERIFY(box->textRtf().contains(QStringLiteral("\\highlight")));
    QCOMPARE(box->text(), QStringLiteral("mark these words here"));

    click(e, "chkUH");
    QVERIFY(!backgroundAt(box, 5).isValid());
    QVERIFY(!box->textRtf().contains(QStringLiteral("\\highlight1")));
    QCOMPARE(box->text(), QStringLiteral("mark these words here"));
}

void ArticleEditorTest::pasteVerse_data()
{
    QTest::addColumn<QString>("sura");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("spaces");
    QTest::addColumn<QString>("startsWith");
    QTest::addColumn<int>("emptyBeforeFootnote");
    QTest::addColumn<QString>("endsWith");
    QTest::newRow("with a note, four spaces")
        << "2"
        << "3"
        << "Compare 3:7"
        << "4"
        << "before [2:3] Every soul" << 3 << "Compare 3:7\r\n after";
    QTest::newRow("without a note, two spaces")
        << "2"
        << "3"
        << ""
        << "2"
        << "before [2:3] Every soul" << 0 << "Omnipotent.\r\n\r\n after";
    QTest::newRow("a verse without footnote")
        << "2"
        << "5"
        << ""
        << "4"
        << "before [2:5] The guilty" << -1 << "law of GOD.\r\n\r\n after";
    QTest::newRow("grey words") << ""
                                << ""
                                << ""
                                << "4"
                                << "" << -1 << "";
    QTest::newRow("no such verse") << "2"
                                   << "999"
                                   << ""
                                   << "4"
                                   << "" << -1 << "";
}

void ArticleEditorTest::pasteVerse()
{
    QFETCH(QString, sura);
    QFETCH(QString, verse);
    QFETCH(QString, note);
    QFETCH(QString, spaces);
    QFETCH(QString, startsWith);
    QFETCH(int, emptyBeforeFootnote);
    QFETCH(QString, endsWith);
    QVERIFY(
        execLanguage(QStringLiteral("UPDATE Lumtex SET YourNotes=?1 WHERE sura=?2 AND verse=?3"),
                     {note, sura.toInt(), verse.toInt()}));
    saveReaderSetting(ReaderKey::txtFSpaces, spaces);
    const auto restore = qScopeGuard([] { saveReaderSetting(ReaderKey::txtFSpaces, QString()); });
    VNArEditor *e = openEditor(QStringLiteral("before X after"));
    RichTextBox *box = e->rtf();
    box->select(7, 1);
    QTest::keyClicks(control<QLineEdit>(e, "Text1"), sura);
    QTest::keyClicks(control<QLineEdit>(e, "Text2"), verse);
    click(e, "Command10");
    const QString text = box->text();
    if (startsWith.isEmpty()) {
        QCOMPARE(m_app->dialogs.messageTexts(),
                 QStringList{QStringLiteral("Sura and/or Verse does not exist.")});
        QCOMPARE(text, QStringLiteral("before X after"));
        return;
    }
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QVERIFY2(text.startsWith(startsWith), qPrintable(text.left(60)));
    QVERIFY2(text.endsWith(endsWith), qPrintable(text.right(60)));
    const int footnote = text.indexOf(QStringLiteral("*2:3 "));
    if (emptyBeforeFootnote >= 0) {
        QVERIFY(footnote > 0);
        const QString before = text.left(footnote);
        QCOMPARE(before.size() - QString(before).remove(QStringLiteral("\r\n")).size(),
                 2 * (emptyBeforeFootnote + 1));
    }
    QVERIFY(!text.contains(QLatin1Char('\\')));
    QVERIFY(e->changed());
}

// ---------------------------------------------------------------- find and replace

void ArticleEditorTest::findAndReplace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Replace All, letter case ignored")
        << "God god GOD"
        << "god"
        << "Lord" << false << "all"
        << "Lord Lord Lord" << QStringList{QStringLiteral("3 items replaced")};
    QTest::newRow("Replace All, match case")
        << "God god GOD"
        << "god"
        << "Lord" << true << "all"
        << "God Lord GOD" << QStringList{QStringLiteral("1 item replaced")};
    QTest::newRow("Replace All after Find Next covers the whole text")
        << "a b a c a"
        << "a"
        << "x" << false << "next,next,all"
        << "x b x c x" << QStringList{QStringLiteral("3 items replaced")};
    QTest::newRow("replacement containing the term")
        << "a b a"
        << "a"
        << "aa" << false << "all"
        << "aa b aa" << QStringList{QStringLiteral("2 items replaced")};
    QTest::newRow("replaced by nothing") << "a-a"
                                         << "a"
                                         << "" << false << "all"
                                         << "-" << QStringList{QStringLiteral("2 items replaced")};
    QTest::newRow("not found") << "abc"
                               << "x"
                               << "y" << false << "all"
                               << "abc"
                               << QStringList{QStringLiteral("Text not found."),
                                              QStringLiteral("0 items replaced")};
    QTest::newRow("Replace of a match in other letter case") << "One God"
                                                             << "god"
                                                             << "Lord" << false << "next,replace"
                                                             << "One Lord" << QStringList{};
    QTest::newRow("Replace finds the match first") << "One God, one god"
                                                   << "god"
                                                   << "Lord" << true << "replace"
                                                   << "One God, one Lord" << QStringList{};
    QTest::newRow("Replace, then Find Next goes on behind the replacement")
        << "a a"
        << "a"
        << "aa" << false << "replace,replace,replace"
        << "aa aa" << QStringList{QStringLiteral("End of search reached.")};
}

void ArticleEditorTest::findAndReplace()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(QString, steps);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    VNArEditor *e = openEditor(text);
    frmFind *dialog = openFind(e);
    QVERIFY(dialog);
    typeInto(dialog->cboFind(), find);
    typeInto(dialog->cboReplace(), replacement);
    control<QCheckBox>(dialog, "ChCase")->setChecked(matchCase);
    for (const QString &step : steps.split(QLatin1Char(','))) {
        const char *button = step == QLatin1String("next")      ? "cmdFindNext"
                             : step == QLatin1String("replace") ? "cmdReplace"
                                                                : "cmdReplaceAll";
        click(dialog, button);
    }
    QCOMPARE(e->rtf()->text(), result);
    QCOMPARE(m_app->dialogs.messageTexts(), messages);
    for (const FakeDialogService::Call &c : m_app->dialogs.messages())
        QCOMPARE(c.icon, MessageIcon::Information);
    QCOMPARE(entries(dialog->cboFind()).contains(find), true);
    QCOMPARE(entries(dialog->cboReplace()).contains(replacement),
             steps.contains(QLatin1String("replace")) || steps.contains(QLatin1String("all")));
}

void ArticleEditorTest::findNextCyclesAndEmptyTextDisables()
{
    VNArEditor *e = openEditor(QStringLiteral("x y x"));
    frmFind *dialog = openFind(e);
    auto *next = control(dialog, "cmdFindNext");
    for (const char *name : {"cmdFindNext", "cmdReplace", "cmdReplaceAll"})
        QVERIFY(!control(dialog, name)->isEnabled());
    typeInto(dialog->cboFind(), QStringLiteral("   "));
    QVERIFY(!next->isEnabled());
    typeInto(dialog->cboFind(), QStringLiteral("x"));
    QVERIFY(next->isEnabled());
    QVERIFY(control(dialog, "cmdReplaceAll")->isEnabled());

    const QList<int> expected = {0, 4, -1, 0};
    for (int position : expected) {
        m_app->dialogs.clear();
        click(dialog, "cmdFindNext");
        if (position < 0) {
            QCOMPARE(m_app->dialogs.messageTexts(),
                     QStringList{QStringLiteral("End of search reached.")});
            QCOMPARE(dialog->searchStart(), 0);
            QVERIFY(!control(dialog, "cmdReplace")->isEnabled());
        } else {
            QVERIFY(m_app->dialogs.calls.isEmpty());
            QCOMPARE(e->rtf()->selStart(), position);
            QCOMPARE(e->rtf()->selText(), QStringLiteral("x"));
            QVERIFY(control(dialog, "cmdReplace")->isEnabled());
        }
    }
    // The "." buttons take the article's selection.
    e->rtf()->select(2, 1);
    click(dialog, "cmdSelection1");
    QCOMPARE(dialog->cboReplace()->currentText(), QStringLiteral("y"));
}

void ArticleEditorTest::stoppingReplaceAll_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void ArticleEditorTest::replaceAllOverTheArticle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("over paragraphs, letter case ignored")
        << "The cat\r\nthe hat\r\n\r\nTHE end"
        << "the"
        << "a" << false << false << "a cat\r\na hat\r\n\r\na end"
        << "3 items replaced";
    QTest::newRow("match case") << "The cat\r\nthe hat"
                                << "the"
                                << "a" << true << false << "The cat\r\na hat"
                                << "1 item replaced";
    QTest::newRow("a whole word right behind a replacement") << ".x.x"
                                                             << ".x"
                                                             << "." << false << true << ".."
                                                             << "2 items replaced";
    QTest::newRow("a word inside a longer one is left")
        << "cat concat\r\ncat."
        << "cat"
        << "dog" << false << true << "dog concat\r\ndog."
        << "2 items replaced";
    QTest::newRow("a replacement holding the term") << "aaaa"
                                                    << "a"
                                                    << "aa" << false << false << "aaaaaaaa"
                                                    << "4 items replaced";
    QTest::newRow("replaced by nothing") << "a-a\r\na"
                                         << "a"
                                         << "" << false << false << "-\r\n"
                                         << "3 items replaced";
    // A whole book's worth of matches.
    QTest::newRow("sixty thousand, each kind of letter case")
        << QStringLiteral("the The tHe cat\r\n").repeated(20000) << "the"
        << "a" << false << false << QStringLiteral("a a a cat\r\n").repeated(20000)
        << "60000 items replaced";
    QTest::newRow("twenty thousand of them in their letter case")
        << QStringLiteral("the The tHe cat\r\n").repeated(20000) << "The"
        << "A" << true << true << QStringLiteral("the A tHe cat\r\n").repeated(20000)
        << "20000 items replaced";
}

void ArticleEditorTest::replaceAllOverTheArticle()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QString, result);
    QFETCH(QString, message);
    VNArEditor *e = openEditor(text);
    frmFind *dialog = openFind(e);
    typeInto(dialog->cboFind(), find);
    typeInto(dialog->cboReplace(), replacement);
    control<QCheckBox>(dialog, "ChCase")->setChecked(matchCase);
    control<QCheckBox>(dialog, "ChWord")->setChecked(wholeWord);
    click(dialog, "cmdReplaceAll");
    QCOMPARE(e->rtf()->text(), result);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{message});
    QCOMPARE(e->rtf()->selStart(), 0);
    QCOMPARE(e->rtf()->selLength(), 0);
    QVERIFY(!dialog->busy());
    // The whole run is one step to undo.
    e->undo();
    QCOMPARE(e->rtf()->text(), text);
}

void ArticleEditorTest::stoppingReplaceAll()
{
    QFETCH(bool, closeBox);
    // Long enough that the stop arrives while the run lets events through.
    const int lines = 20000;
    const int words = lines * 10;
    VNArEditor *e = openEditor(QStringLiteral("a a a a a a a a a a\r\n").repeated(lines));
    frmFind *dialog = openFind(e);
    typeInto(dialog->cboFind(), QStringLiteral("a"));
    typeInto(dialog->cboReplace(), QStringLiteral("b"));
    QTimer::singleShot(0, dialog, [&] {
        if (closeBox)
            dialog->close();
        else
            click(dialog, "cmdCancel");
    });
    click(dialog, "cmdReplaceAll");
    settle();

    QCOMPARE(existingSingleWindow<frmFind>(), dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->busy());
    const int replaced = int(e->rtf()->text().count(QLatin1Char('b')));
    QVERIFY2(replaced > 0 && replaced < words, qPrintable(QString::number(replaced)));
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QString::number(replaced) + QStringLiteral(" items replaced")});
    QCOMPARE(e->rtf()->selStart(), 0);

    // Afterwards Cancel closes it as always.
    click(dialog, "cmdCancel");
    settle();
    QVERIFY(!existingSingleWindow<frmFind>());
}

void ArticleEditorTest::historySharedWithTheViewer()
{
    // Each dialog reads the store when it is made: none of them may be loaded yet.
    if (frmFind2 *loaded = existingSingleWindow<frmFind2>())
        loaded->unload();
    settle();
    for (const FindHistory::List list : {FindHistory::List::Find, FindHistory::List::Replace}) {
        for (int i = 0; i < FindHistory::storedEntries; ++i)
            saveSetting(FindHistory::application(), FindHistory::section(list), FindHistory::key(i),
                        QString());
    }
    VNArEditor *e = openEditor(QStringLiteral("mercy and grace, Mercy"));
    frmFind *dialog = openFind(e);
    typeInto(dialog->cboFind(), QStringLiteral("mercy"));
    click(dialog, "cmdFindNext");
    typeInto(dialog->cboFind(), QStringLiteral("MERCY"));
    click(dialog, "cmdFindNext");
    typeInto(dialog->cboFind(), QStringLiteral("grace"));
    typeInto(dialog->cboReplace(), QStringLiteral("peace"));
    click(dialog, "cmdReplaceAll");
    QCOMPARE(entries(dialog->cboFind()), (QStringList{"mercy", "grace"}));
    click(dialog, "cmdCancel");
    settle();

    // The viewer's find dialog offers what the editor's stored, and stores its own.
    frmViewer *viewer = singleWindow<frmViewer>();
    viewer->rtf()->setText(QStringLiteral("truth is here"));
    showOwned(viewer, m_window);
    viewer->findText();
    frmFind2 *viewerFind = existingSingleWindow<frmFind2>();
    QVERIFY(viewerFind);
    QCOMPARE(entries(viewerFind->cboFind()), (QStringList{"mercy", "grace"}));
    QCOMPARE(entries(viewerFind->cboReplace()), QStringList{"peace"});
    viewerFind->cboFind()->setEditText(QStringLiteral("truth"));
    viewerFind->findNext();
    viewerFind->unload();
    settle();
    viewer->close();
    settle();

    dialog = openFind(e);
    QCOMPARE(entries(dialog->cboFind()), (QStringList{"mercy", "grace", "truth"}));
    QCOMPARE(entries(dialog->cboReplace()), QStringList{"peace"});
    QVERIFY(dialog->cboFind()->currentText().isEmpty());
}

void ArticleEditorTest::escapeKeepsCancelForgets()
{
    VNArEditor *e = openEditor(QStringLiteral("one two one"));
    frmFind *dialog = openFind(e);
    typeInto(dialog->cboFind(), QStringLiteral("one"));
    click(dialog, "cmdFindNext");
    QCOMPARE(dialog->searchStart(), 3);
    QTest::keyClick(dialog->cboFind(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(openFind(e), dialog);
    QCOMPARE(dialog->searchStart(), 3);
    QCOMPARE(dialog->cboFind()->currentText(), QStringLiteral("one"));

    click(dialog, "cmdCancel");
    settle();
    QVERIFY(!existingSingleWindow<frmFind>());
    dialog = openFind(e);
    QCOMPARE(dialog->searchStart(), 0);
    QVERIFY(entries(dialog->cboFind()).contains(QStringLiteral("one")));

    // The dialog searches the article only, and goes with it.
    closeEditor();
    QVERIFY(!existingSingleWindow<frmFind>());
}

// ---------------------------------------------------------------- end, print, hand-offs

void ArticleEditorTest::endOfProgramOffersToSave_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("saveDialogAnswered");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("saved");
    using A = QList<Answer>;
    QTest::newRow("unchanged") << false << A{} << false << true << false;
    QTest::newRow("Cancel stays") << true << A{Answer::Cancel} << false << false << false;
    QTest::newRow("No ends") << true << A{Answer::No} << false << true << false;
    QTest::newRow("Yes saves and ends") << true << A{Answer::Yes} << true << true << true;
    QTest::newRow("Yes, save dialog cancelled, stays")
        << true << A{Answer::Yes} << false << false << false;
}

void ArticleEditorTest::endOfProgramOffersToSave()
{
    QFETCH(bool, changed);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, saveDialogAnswered);
    QFETCH(bool, ends);
    QFETCH(bool, saved);
    const QString path = m_files.filePath(QStringLiteral("at-end.rtf"));
    QFile::remove(path);
    VNArEditor *e = openEditor(QStringLiteral("Unsaved thoughts"));
    e->setChanged(changed);
    const int endings = m_app->endings();
    // The exit question of the last main window, then the editor's own.
    m_app->dialogs.answers = QList<Answer>{Answer::Yes} + answers;
    m_app->dialogs.fileNames = {saveDialogAnswered ? path : QString()};
    QTest::keyClick(m_window->Msg2(), Qt::Key_Escape);
    QCOMPARE(m_app->endings(), endings + (ends ? 1 : 0));
    QCOMPARE(m_app->dialogs.messages().size(), 1 + (changed ? 1 : 0));
    if (changed)
        QCOMPARE(m_app->dialogs.messages().last().title, QStringLiteral("Save Changes"));
    QCOMPARE(QFile::exists(path), saved);
    QCOMPARE(editor(), e);
    QCOMPARE(e->rtf()->text(), QStringLiteral("Unsaved thoughts"));
    QVERIFY(m_window->isVisible());
}

void ArticleEditorTest::printsTheArticle_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("selectionOnly");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("notPrinted");
    QTest::newRow("the whole article")
        << false << true << false << QStringList{"Alpha line", "Omega line"} << QStringList{};
    QTest::newRow("the selection")
        << true << true << true << QStringList{"Omega line"} << QStringList{"Alpha"};
    QTest::newRow("a selection, All chosen")
        << true << true << false << QStringList{"Alpha line", "Omega line"} << QStringList{};
    QTest::newRow("cancelled") << true << false << false << QStringList{} << QStringList{};
}

void ArticleEditorTest::printsTheArticle()
{
    QFETCH(bool, selection);
    QFETCH(bool, accepted);
    QFETCH(bool, selectionOnly);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, notPrinted);
    VNArEditor *e = openEditor(QStringLiteral("Alpha line\r\nOmega line"));
    if (selection)
        e->rtf()->select(12, 10);
    const QString pdf = m_files.filePath(QStringLiteral("print.pdf"));
    QFile::remove(pdf);
    m_app->dialogs.printToPdf = pdf;
    m_app->dialogs.printChoices = {PrintChoice{accepted, selectionOnly}};
    click(e, "Command15");
    QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::Print);
    QCOMPARE(m_app->dialogs.last().title, QStringLiteral("Print"));
    QCOMPARE(m_app->dialogs.last().selectionPreset, selection);
    QVERIFY(m_app->dialogs.messages().isEmpty());
    QCOMPARE(QFile::exists(pdf), accepted);
    if (!accepted)
        return;
    const ToolReading reading = pdfText(pdf);
    if (!reading.missing.isEmpty())
        QSKIP(qPrintable(reading.missing));
    QVERIFY2(reading.failure.isEmpty(), qPrintable(reading.failure));
    const QString &text = reading.text;
    for (const QString &line : printed)
        QVERIFY2(text.contains(line), qPrintable(text));
    for (const QString &line : notPrinted)
        QVERIFY2(!text.contains(line), qPrintable(text));
}

void ArticleEditorTest::handsTheSelectionOn()
{
    FakeClipboard clipboard;
    VNArEditor *e = openEditor(QStringLiteral("see 2:5 and mercy seat and 1919"));
    RichTextBox *box = e->rtf();
    QMenu *menu = e->popupMenu();
    QStringList captions;
    for (QAction *a : menu->actions())
        captions.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions.join(QLatin1Char('|')),
             QStringLiteral("&Select All Text|-|&Copy Selected Text|&Copy All Text|-|&Paste|-|"
                            "&Go to Verse selected by the Cursor|&Search Selected Word/Phrase|"
                            "Get &Dictionary Meaning from Merriam-Webster"));
    auto trigger = [menu](const char *name) {
        menu->findChild<QAction *>(QString::fromLatin1(name))->trigger();
    };

    box->select(0, 7);
    trigger("mnuGoToVerse");
    const Recordset *rows = m_window->verseRows();
    QCOMPARE(rows->text(QStringLiteral("sura")), QStringLiteral("2"));
    QCOMPARE(rows->text(QStringLiteral("verse")), QStringLiteral("5"));
    box->select(12, 5);
    trigger("mnuGoToVerse");
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{
                 QStringLiteral("Please select a valid location first in 'sura:verse' format.")});

    QString searched;
    ScopedHooks<MainWindowSearch> search;
    search->searchSelectedText = [&](Velnora2 *owner, const QString &text) {
        QCOMPARE(owner, m_window);
        searched = text;
    };
    box->select(12, 10);
    trigger("mnuSearchSelected");
    QCOMPARE(searched, QStringLiteral("mercy seat"));

    // The dictionary's page opens in the reader's own browser program.
    trigger("mnuDict");
    settle();
    QCOMPARE(m_app->urls.opened.last(),
             QUrl(QStringLiteral("https://www.merriam-webster.com/dictionary/mercy%20seat")));

    trigger("mnuCopySelected");
    QCOMPARE(rtfToPlainText(clipboard.rtf()), QStringLiteral("mercy seat"));
    QCOMPARE(clipboard.text(), QStringLiteral("mercy seat"));
    QTest::keyClick(box, Qt::Key_F10);
    QCOMPARE(clipboard.text(), box->text());

    // Paste takes the copy formatted, at the caret.
    clipboard.setRtfAndText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b Bold "
                                           "quote\\b0}"),
                            QStringLiteral("Bold quote"));
    box->select(0, 3);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(box->text().startsWith(QStringLiteral("Bold quote 2:5")), qPrintable(box->text()));
    box->select(0, 4);
    QCOMPARE(box->selBold(), Qt::Checked);

    // "Divide Selected Num": the default division window divides the selection by 19.
    m_app->dialogs.clear();
    box->select(int(box->text().size()) - 4, 4);
    click(e, "Command14");
    frmNum19 *division = existingSingleWindow<frmNum19>();
    QVERIFY(division && division->isVisible());
    QCOMPARE(division->rtf()->text(), QStringLiteral("1919"));
    QVERIFY(control<RichTextBox>(division, "rtf1")
                ->text()
                .startsWith(QStringLiteral("This number IS a multiple")));
    QVERIFY(m_app->dialogs.messages().isEmpty());
    division->close();
    settle();
}

void ArticleEditorTest::otherWindowsPasteIntoIt()
{
    QWidget caller;
    caller.resize(300, 200);
    caller.move(120, 90);
    caller.show();
    const QString quote = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b [2:5] "
                                         "The verse\\b0\\par}");
    articleEditorHooks().pasteIntoEditor(&caller, {quote});
    VNArEditor *e = editor();
    QVERIFY(e);
    // It takes the caller's top; wider than this screen, it keeps its left edge on it.
    QCOMPARE(e->y(), caller.y());
    QVERIFY(e->width() > e->screen()->availableGeometry().width() - caller.x());
    QCOMPARE(e->x(), e->screen()->availableGeometry().left());
    QCOMPARE(e->rtf()->text(), QStringLiteral("\r\n[2:5] The verse\r\n"));
    e->rtf()->select(2, 5);
    QCOMPARE(e->rtf()->selBold(), Qt::Checked);
    QVERIFY(e->changed());

    // A second paste follows the first; a caller that is maximised leaves the editor where
    // it stands.
    e->move(10, 10);
    caller.showMaximized();
    e->rtf()->moveCursor(QTextCursor::End);
    articleEditorHooks().pasteIntoEditor(
        &caller, {QStringLiteral("plain one\r\n"), QStringLiteral("plain two")});
    QCOMPARE(e->pos(), QPoint(10, 10));
    QCOMPARE(e->rtf()->text(), QStringLiteral("\r\n[2:5] The verse\r\n\r\nplain one\r\nplain two"));

    QVERIFY(articleEditorHooks().insertIntoEditor(nullptr, {QStringLiteral(" end")}));
    QVERIFY(e->rtf()->text().endsWith(QStringLiteral("plain two end")));
    articleEditorHooks().replaceEditorText(QStringLiteral("A page's text"));
    QCOMPARE(e->rtf()->text(), QStringLiteral("A page's text"));
    QVERIFY(!articleEditorHooks().loadEditorFile(m_files.filePath(QStringLiteral("none.rtf"))));
    QCOMPARE(e->rtf()->text(), QStringLiteral("A page's text"));
    QCOMPARE(m_app->dialogs.messages().size(), 1);
}

void ArticleEditorTest::indexCollectionPastesIntoIt()
{
    QAction *open = m_window->menuBar()->findChild<QAction *>(QStringLiteral("mnuIndexTopics"));
    QVERIFY(open);
    open->trigger();
    frmIndexVerses *index = existingSingleWindow<frmIndexVerses>();
    QVERIFY(index && index->isVisible());
    DataGrid *grid = index->DataGrid1();
    QVERIFY(clickGridRow(grid, gridRow(grid, QStringLiteral("Mercy"))));
    click(index, "Command5");
    VNArEditor *e = editor();
    QVERIFY(e);
    const QString text = e->rtf()->text();
    QVERIFY2(text.startsWith(QStringLiteral("\r\n [")), qPrintable(text.left(40)));
    const qsizetype verses =
        languageValue(QStringLiteral("Select count(*) from Articles where Ind='Y' and "
                                     "Articles='Mercy' and Sura>0"))
            .toLongLong();
    QVERIFY(verses > 1);
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\[\\d+:\\d+\\]"))), verses);
    QVERIFY(!text.contains(QLatin1Char('\\')));
    QVERIFY(e->changed());
}

// "Color" is the window's default button: Enter with no control to take it opens the colour
// picker; a focused button is pressed itself; the article keeps its line breaks.
void ArticleEditorTest::enterPressesTheDefaultButton()
{
    VNArEditor *e = openEditor(QStringLiteral("one two"));
    e->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e));
    m_app->dialogs.colors = {-1};
    if (QWidget *focus = e->focusWidget())
        focus->clearFocus();
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(m_app->dialogs.calls.size(), 1);
    QCOMPARE(m_app->dialogs.last().kind, FakeDialogService::Kind::ColorPicker);

    m_app->dialogs.clear();
    e->rtf()->select(0, 3);
    auto *bold = control<QPushButton>(e, "Command4");
    bold->setFocus();
    QTest::keyClick(bold, Qt::Key_Return);
    QVERIFY(bold->isChecked());
    QVERIFY(m_app->dialogs.calls.isEmpty());

    e->rtf()->setFocus();
    e->rtf()->select(7, 0);
    QTest::keyClick(e->rtf(), Qt::Key_Return);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QCOMPARE(e->rtf()->text(), QStringLiteral("one two\r\n"));
}

QTEST_MAIN(ArticleEditorTest)
#include "tst_articleeditor.moc"
