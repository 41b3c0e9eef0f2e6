#include "AppFixture.h"
#include "DataControl.h"
#include "FakeClipboard.h"
#include "FindHistory.h"
#include "PageFixtures.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "ScopedHooks.h"
#include "SettingsStore.h"
#include "StudyHooks.h"
#include "TestClasses.h"
#include "Velnora2.h"
#include "Velnora2Pages.h"
#include "WindowRegistry.h"
#include "frmFind2.h"
#include "frmJLoc.h"
#include "frmViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

QString frontPageText(int n)
{
    return QStringLiteral("Front Matter, Page ") + QString::number(n);
}

frmViewer *openFrontMatter(Velnora2 *window)
{
    QTest::mouseClick(window->button(QStringLiteral("cmdProc")), Qt::LeftButton);
    return existingSingleWindow<frmViewer>();
}

QString history(FindHistory::List list, int position)
{
    return getSetting(FindHistory::application(), FindHistory::section(list),
                      FindHistory::key(position));
}

void storeHistory(FindHistory::List list, const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i)
        saveSetting(FindHistory::application(), FindHistory::section(list), FindHistory::key(i),
                    values[i]);
}

QStringList listEntries(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// The viewer showing a text of our own, and its find dialog.
frmFind2 *findOn(frmViewer *viewer, const QString &text)
{
    viewer->rtf()->setText(text);
    viewer->toolButton(QStringLiteral("Search"))->trigger();
    return existingSingleWindow<frmFind2>();
}

void typeFind(frmFind2 *find, const QString &text)
{
    QLineEdit *box = find->cboFind()->lineEdit();
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace

class ViewerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paging_data();
    void paging();
    void pageThatCannotBeShownIsNamed_data();
    void pageThatCannotBeShownIsNamed();
    void toolbarPagingFromTheGlossary();
    void opensCentredOnTheMainWindowOnce();
    void lockedDocument();
    void goToSelectedVerse_data();
    void goToSelectedVerse();
    void save_data();
    void save();
    void failedSaveSaysSoAndKeepsTheFile();
    void printsTheWholeDocument();
    void copyAndKeys();
    void generalNotes();
    void findSequence_data();
    void findSequence();
    void findButtonFollowsTheText();
    void findGetsTheSelection();
    void findHistoryLoading();
    void findHistorySaving();
    void findHistoryKeepsOnlyTenPositions();
    void escapeKeepsTheFindStateCancelStartsAfresh();
};

void ViewerTest::paging_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<QString>("expectedCaption");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("previous on page 1") << 1 << "Next >>"
                                        << "cmdPrevious" << 1 << "Next >>" << false;
    QTest::newRow("next from 6") << 6 << "Next >>"
                                 << "cmdNext" << 7 << "OK" << false;
    QTest::newRow("OK on page 7") << 7 << "OK"
                                  << "cmdNext" << 7 << "OK" << true;
    QTest::newRow("previous from 7") << 7 << "OK"
                                     << "cmdPrevious" << 6 << "Next >>" << false;
    QTest::newRow("next from 3") << 3 << "Next >>"
                                 << "cmdNext" << 4 << "Next >>" << false;
}

void ViewerTest::paging()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    QFETCH(int, expectedPage);
    QFETCH(QString, expectedCaption);
    QFETCH(bool, hidden);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmViewer *viewer = openFrontMatter(window);
    viewer->setpage(page);
    viewer->cmdNext()->setText(caption);
    viewer->rtf()->setText(QStringLiteral("before"));
    QTest::mouseClick(viewer->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(viewer->pageNumber(), expectedPage);
    QCOMPARE(viewer->cmdNext()->text(), expectedCaption);
    QCOMPARE(viewer->isVisible(), !hidden);
    if (hidden)
        QCOMPARE(viewer->rtf()->text(), QStringLiteral("before"));
    else
        QVERIFY(viewer->rtf()->text().contains(frontPageText(expectedPage)));
}

void ViewerTest::pageThatCannotBeShownIsNamed_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file is missing
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << "could not be opened";
    QTest::newRow("binary garbage")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12) << "is not an RTF document";
    QTest::newRow("empty") << QByteArray("") << "is not an RTF document";
}

// Paging reaches a page file that is gone or holds no RTF: the page shown stays, and the
// reader is told which file could not be shown and why.
void ViewerTest::pageThatCannotBeShownIsNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    const QString page = englishPage(QStringLiteral("File3"));
    QVERIFY(QFile::remove(page));
    if (!content.isNull()) {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    // The integrity test of the front matter counts a page it cannot check as passing.
    QVERIFY(execLanguage(QStringLiteral("delete from SuraTable where Title='File3'")));
    frmViewer *viewer = openFrontMatter(window);
    QVERIFY(viewer && viewer->isVisible());
    QTest::mouseClick(viewer->cmdNext(), Qt::LeftButton);
    QVERIFY(viewer->rtf()->text().contains(frontPageText(2)));
    QVERIFY(app.dialogs.messages().isEmpty());
    QTest::mouseClick(viewer->cmdNext(), Qt::LeftButton);
    QCOMPARE(viewer->pageNumber(), 3);
    const QList<FakeDialogService::Call> messages = app.dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.contains(QDir::toNativeSeparators(page)) &&
                 messages.first().text.contains(reason),
             qPrintable(messages.first().text));
    QVERIFY(viewer->rtf()->text().contains(frontPageText(2)));
    QTest::mouseClick(viewer->cmdNext(), Qt::LeftButton);
    QVERIFY(viewer->rtf()->text().contains(frontPageText(4)));
}

void ViewerTest::opensCentredOnTheMainWindowOnce()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    placeAwayFromTheMiddle(window);
    frmViewer *viewer = openFrontMatter(window);
    checkCentredOnceThenKept(viewer, window, [&] {
        QTest::keyClick(viewer->rtf(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        openFrontMatter(window);
    });
}

void ViewerTest::toolbarPagingFromTheGlossary()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QTest::mouseClick(window->button(QStringLiteral("Command1")), Qt::LeftButton);
    frmViewer *viewer = existingSingleWindow<frmViewer>();
    viewer->setpage(3);
    viewer->toolButton(QStringLiteral("Forward"))->trigger();
    QVERIFY(viewer->rtf()->text().contains(frontPageText(4)));
    viewer->toolButton(QStringLiteral("Back"))->trigger();
    QVERIFY(viewer->rtf()->text().contains(frontPageText(3)));
    QVERIFY(!viewer->cmdNext()->isVisible());
}

void ViewerTest::lockedDocument()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    FakeClipboard clipboard;
    frmViewer *viewer = openFrontMatter(window);
    const QString text = viewer->rtf()->text();
    clipboard.setText(QStringLiteral("pasted"));
    viewer->findChild<QAction *>(QStringLiteral("mnuPaste"))->trigger();
    QTest::keyClicks(viewer->rtf(), QStringLiteral("typed"));
    QCOMPARE(viewer->rtf()->text(), text);

    viewer->loadfileprotected2(englishPage(QStringLiteral("File2")), QStringLiteral("Page two"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Page two"));
    QVERIFY(viewer->rtf()->text().contains(frontPageText(2)));
    // A page that cannot be read leaves text and caption as they were.
    viewer->loadfileprotected2(englishPage(QStringLiteral("File9")), QString());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Page two"));
    QVERIFY(viewer->rtf()->text().contains(frontPageText(2)));
}

void ViewerTest::goToSelectedVerse_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("shown"); // the verse shown afterwards
    QTest::addColumn<QString>("message");
    const QString location =
        QStringLiteral("Please select a valid location first in 'sura:verse' format.");
    const QString noVerse = QStringLiteral("Sura and/or Verse does not exist.");
    QTest::newRow("plain") << "2:255"
                           << "2:255"
                           << "";
    QTest::newRow("verse tag") << "[2:255]"
                               << "2:255"
                               << "";
    QTest::newRow("words around") << "see (3:7) here"
                                  << "3:7"
                                  << "";
    QTest::newRow("no colon") << "2 255"
                              << "1:1" << location;
    QTest::newRow("two tags run together") << "2:255] text [2:256"
                                           << "1:1" << noVerse;
    QTest::newRow("very long number")
        << QStringLiteral("2:") + QString(40, u'9') << "1:1" << noVerse;
}

void ViewerTest::goToSelectedVerse()
{
    QFETCH(QString, selection);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QCOMPARE(shownVerse(window), QStringLiteral("1:1"));
    frmViewer *viewer = openFrontMatter(window);
    viewer->rtf()->setText(QStringLiteral("Read ") + selection + QStringLiteral(" again."));
    viewer->rtf()->select(5, int(selection.size()));
    viewer->findChild<QAction *>(QStringLiteral("mnuGoToVerse"))->trigger();
    QCOMPARE(shownVerse(window), shown);
    QCOMPARE(app.dialogs.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (message != QStringLiteral("Please select a valid location first in 'sura:verse' format."))
        QCOMPARE(window->prevSura() + QLatin1Char(':') + window->prevVerse(),
                 QStringLiteral("1:1"));
}

void ViewerTest::save_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("answer"); // the overwrite question's answer
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("written");
    QTest::newRow("new file") << false << "" << false << true;
    QTest::newRow("overwrite, yes") << true << "Yes" << false << true;
    QTest::newRow("overwrite, no") << true << "No" << false << false;
    QTest::newRow("cancelled") << true << "" << true << false;
}

void ViewerTest::save()
{
    QFETCH(bool, exists);
    QFETCH(QString, answer);
    QFETCH(bool, cancelled);
    QFETCH(bool, written);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmViewer *viewer = openFrontMatter(window);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("page.rtf"));
    if (exists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    app.dialogs.fileNames = {cancelled ? QString() : dir.filePath(QStringLiteral("page"))};
    if (!answer.isEmpty())
        app.dialogs.answers = {answer == QLatin1String("Yes") ? Answer::Yes : Answer::No};
    viewer->toolButton(QStringLiteral("Save"))->trigger();
    const auto saveDialog = app.dialogs.calls.first();
    QCOMPARE(saveDialog.kind, FakeDialogService::Kind::SaveFile);
    QCOMPARE(saveDialog.title, QStringLiteral("Save As"));
    QCOMPARE(saveDialog.initialPath, QDir::home().filePath(QStringLiteral("Proclamation")));
    QCOMPARE(app.dialogs.messages().size(), answer.isEmpty() ? 0 : 1);

    QFile file(target);
    if (written) {
        RichTextBox readBack;
        QVERIFY(readBack.loadFile(target));
        QCOMPARE(readBack.text(), viewer->rtf()->text());
    } else if (exists) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

    // The next dialog starts on the last name, or empty after a refused overwrite.
    app.dialogs.clear();
    app.dialogs.fileNames = {QString()};
    viewer->toolButton(QStringLiteral("Save"))->trigger();
    const QString expected = cancelled ? QDir::home().filePath(QStringLiteral("Proclamation"))
                             : answer == QLatin1String("No") ? QString()
                                                             : target;
    QCOMPARE(app.dialogs.calls.first().initialPath, expected);
}

void ViewerTest::failedSaveSaysSoAndKeepsTheFile()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmViewer *viewer = openFrontMatter(window);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("page.rtf"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    if (!setFolderImmutable(dir.path(), true))
        QSKIP("the folder cannot be made unwritable here");
    const auto restore = qScopeGuard([&] { setFolderImmutable(dir.path(), false); });
    app.dialogs.fileNames = {target};
    app.dialogs.answers = {Answer::Yes};
    viewer->toolButton(QStringLiteral("Save"))->trigger();
    const QStringList texts = app.dialogs.messageTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.last().startsWith(QStringLiteral("The page could not be saved.")));
    QCOMPARE(app.dialogs.last().icon, MessageIcon::Exclamation);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
}

void ViewerTest::printsTheWholeDocument()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QTest::mouseClick(window->button(QStringLiteral("Command6")), Qt::LeftButton);
    frmViewer *viewer = existingSingleWindow<frmViewer>();
    QTemporaryDir out;
    app.dialogs.printToPdf = out.filePath(QStringLiteral("index.pdf"));

    app.dialogs.answers = {Answer::Cancel};
    viewer->toolButton(QStringLiteral("Print"))->trigger();
    QCOMPARE(app.dialogs.calls.size(), 1);
    QCOMPARE(app.dialogs.last().text, QStringLiteral("Are you sure you want to print?"));
    QCOMPARE(app.dialogs.last().buttons, MessageButtons::OkCancel);

    app.dialogs.answers = {Answer::Ok};
    app.dialogs.printChoices = {PrintChoice{false, false}};
    viewer->toolButton(QStringLiteral("Print"))->trigger();
    QCOMPARE(app.dialogs.last().kind, FakeDialogService::Kind::Print);
    QVERIFY(!QFile::exists(app.dialogs.printToPdf));

    // Only the top of the document is in view, and a word is selected: both print whole.
    viewer->rtf()->select(0, 5);
    app.dialogs.answers = {Answer::Ok};
    app.dialogs.printChoices = {PrintChoice{true, false}};
    viewer->toolButton(QStringLiteral("Print"))->trigger();
    const ToolReading pdf = pdfText(app.dialogs.printToPdf);
    if (!pdf.missing.isEmpty())
        QSKIP(qPrintable(pdf.missing));
    QVERIFY2(pdf.failure.isEmpty(), qPrintable(pdf.failure));
    const QString &text = pdf.text;
    QVERIFY2(text.count(u'\f') > 3, "the index prints on several pages");
    const QStringList lines =
        viewer->rtf()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString printed = text.simplified();
    QVERIFY(printed.startsWith(QStringLiteral("Index")));
    QVERIFY(printed.contains(lines.at(1).simplified().left(30)));
    QVERIFY(printed.contains(lines.last().simplified().left(30)));
}

void ViewerTest::copyAndKeys()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    FakeClipboard clipboard;
    frmViewer *viewer = openFrontMatter(window);
    viewer->rtf()->setTextRtf(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Peace "
                                             "\\'af upon you\\par Second line\\par}"));
    viewer->rtf()->select(0, 5);
    viewer->findChild<QAction *>(QStringLiteral("mnuCopySelected"))->trigger();
    QCOMPARE(clipboard.text(), QStringLiteral("Peace"));
    QVERIFY(clipboard.rtf().startsWith(QStringLiteral("{\\rtf")));

    QTest::keyClick(viewer->rtf(), Qt::Key_F10);
    QVERIFY(clipboard.text().startsWith(QStringLiteral("Peace -- upon you\r\nSecond line")));
    QVERIFY(clipboard.rtf().contains(QStringLiteral("Second line")));

    viewer->findChild<QAction *>(QStringLiteral("mnuSelectAll"))->trigger();
    QCOMPARE(viewer->rtf()->selLength(), int(viewer->rtf()->text().size()));

    QTest::keyClick(viewer->rtf(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(existingSingleWindow<frmViewer>(), viewer);
}

void ViewerTest::generalNotes()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    ScopedHooks<StudyHooks> hooks;
    frmViewer *viewer = openFrontMatter(window);
    hooks->showGeneralNotes = {};
    viewer->toolButton(QStringLiteral("Home"))->trigger();
    QCOMPARE(app.dialogs.messageTexts(),
             QStringList{QStringLiteral("This tool is not available yet.")});
    QWidget *owner = nullptr;
    hooks->showGeneralNotes = [&](QWidget *o) {
        owner = o;
    };
    viewer->toolButton(QStringLiteral("Home"))->trigger();
    QCOMPARE(owner, window);
}

void ViewerTest::findSequence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QList<int>>("hits"); // then the end of the search, then the first again
    QTest::newRow("any case") << "ab Ab ab"
                              << "ab" << false << false << QList<int>{0, 3, 6};
    QTest::newRow("match case") << "ab Ab ab"
                                << "ab" << true << false << QList<int>{0, 6};
    QTest::newRow("whole word") << "abc ab"
                                << "ab" << false << true << QList<int>{4};
    QTest::newRow("across a paragraph end") << "one\r\ntwo one"
                                            << "one" << false << false << QList<int>{0, 9};
}

void ViewerTest::findSequence()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QList<int>, hits);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmViewer *viewer = openFrontMatter(window);
    frmFind2 *dialog = findOn(viewer, text);
    QVERIFY(dialog && dialog->isVisible());
    typeFind(dialog, find);
    dialog->findChild<QCheckBox *>(QStringLiteral("ChCase"))->setChecked(matchCase);
    dialog->findChild<QCheckBox *>(QStringLiteral("ChWord"))->setChecked(wholeWord);
    for (const int hit : hits) {
        QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
        QCOMPARE(viewer->rtf()->selStart(), hit);
        QCOMPARE(viewer->rtf()->selText(), text.mid(hit, find.size()));
    }
    QVERIFY(app.dialogs.calls.isEmpty());
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(app.dialogs.messageTexts(), QStringList{QStringLiteral("End of search reached.")});
    QCOMPARE(app.dialogs.last().icon, MessageIcon::Information);
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(viewer->rtf()->selStart(), hits.first());
    // The viewer paints again after every search.
    QVERIFY(viewer->updatesEnabled());
}

void ViewerTest::findButtonFollowsTheText()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmFind2 *dialog = findOn(openFrontMatter(window), QStringLiteral("a b a"));
    QVERIFY(!dialog->cmdFindNext()->isEnabled());
    typeFind(dialog, QStringLiteral("a"));
    QVERIFY(dialog->cmdFindNext()->isEnabled());
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(dialog->searchStart(), 1);
    // Editing the text starts the search from the top again.
    QTest::keyClicks(dialog->cboFind()->lineEdit(), QStringLiteral(" "));
    QCOMPARE(dialog->searchStart(), 0);
    typeFind(dialog, QStringLiteral("   "));
    QVERIFY(!dialog->cmdFindNext()->isEnabled());
}

void ViewerTest::findGetsTheSelection()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmViewer *viewer = openFrontMatter(window);
    frmFind2 *dialog = findOn(viewer, QStringLiteral("find the mercy here"));
    viewer->rtf()->select(9, 5);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdSelection0")),
                      Qt::LeftButton);
    QCOMPARE(dialog->cboFind()->currentText(), QStringLiteral("mercy"));
    QVERIFY(dialog->cmdFindNext()->isEnabled());
}

void ViewerTest::findHistoryLoading()
{
    AppFixture app;
    storeHistory(FindHistory::List::Find, {QStringLiteral("x"), QString(), QStringLiteral("y"),
                                           QStringLiteral("X"), QStringLiteral("z")});
    storeHistory(FindHistory::List::Replace, {QString(), QStringLiteral("r")});
    Velnora2 *window = app.openFirstMainWindow();
    frmFind2 *dialog = findOn(openFrontMatter(window), QStringLiteral("text"));
    QCOMPARE(listEntries(dialog->cboFind()),
             (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    QCOMPARE(listEntries(dialog->cboReplace()), QStringList{QStringLiteral("r")});
    QCOMPARE(dialog->cboFind()->currentText(), QString());
    // A text differing only in letter case is not appended again.
    typeFind(dialog, QStringLiteral("Y"));
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(dialog->cboFind()->count(), 3);
    typeFind(dialog, QStringLiteral("text"));
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(dialog->cboFind()->itemText(3), QStringLiteral("text"));
    QCOMPARE(dialog->cboFind()->currentText(), QStringLiteral("text"));
}

void ViewerTest::findHistorySaving()
{
    AppFixture app;
    // A gap at position 1: the later values move up, the highest key keeps its old value.
    storeHistory(FindHistory::List::Find,
                 {QStringLiteral("x"), QString(), QStringLiteral("y"), QStringLiteral("z")});
    storeHistory(FindHistory::List::Replace, {QStringLiteral("r0"), QStringLiteral("r1")});
    Velnora2 *window = app.openFirstMainWindow();
    frmFind2 *dialog = findOn(openFrontMatter(window), QStringLiteral("words here"));
    typeFind(dialog, QStringLiteral("here"));
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
    settle();
    QVERIFY(!existingSingleWindow<frmFind2>());
    using L = FindHistory::List;
    QCOMPARE(history(L::Find, 0), QStringLiteral("x"));
    QCOMPARE(history(L::Find, 1), QStringLiteral("y"));
    QCOMPARE(history(L::Find, 2), QStringLiteral("z"));
    QCOMPARE(history(L::Find, 3), QStringLiteral("here"));
    QCOMPARE(history(L::Replace, 0), QStringLiteral("r0"));
    QCOMPARE(history(L::Replace, 1), QStringLiteral("r1"));
    // The list an article editor's dialog loads next is this one.
    QCOMPARE(FindHistory::load(L::Find),
             (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                          QStringLiteral("here")}));
}

void ViewerTest::findHistoryKeepsOnlyTenPositions()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QString text;
    for (int i = 0; i < 11; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    frmFind2 *dialog = findOn(openFrontMatter(window), text);
    for (int i = 0; i < 11; ++i) {
        typeFind(dialog, QStringLiteral("word%1").arg(i));
        QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    }
    QCOMPARE(dialog->cboFind()->count(), 11);
    dialog->close();
    QStringList stored = FindHistory::load(FindHistory::List::Find);
    QCOMPARE(stored.size(), 10);
    QCOMPARE(stored.last(), QStringLiteral("word9"));
}

void ViewerTest::escapeKeepsTheFindStateCancelStartsAfresh()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmViewer *viewer = openFrontMatter(window);
    frmFind2 *dialog = findOn(viewer, QStringLiteral("a a a"));
    typeFind(dialog, QStringLiteral("a"));
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(history(FindHistory::List::Find, 0), QString());
    viewer->toolButton(QStringLiteral("Search"))->trigger();
    QCOMPARE(existingSingleWindow<frmFind2>(), dialog);
    QCOMPARE(dialog->searchStart(), 1);
    QTest::mouseClick(dialog->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(viewer->rtf()->selStart(), 2);

    dialog->close();
    settle();
    viewer->toolButton(QStringLiteral("Search"))->trigger();
    frmFind2 *fresh = existingSingleWindow<frmFind2>();
    QCOMPARE(fresh->searchStart(), 0);
    QCOMPARE(listEntries(fresh->cboFind()), QStringList{QStringLiteral("a")});
}

int runViewerTests(int argc, char **argv)
{
    ViewerTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_viewer.moc"
