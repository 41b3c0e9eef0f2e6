// The counting tools' windows driven as their reader uses them: the gematrical calculator
// and its help, the long-number division with its stored numbers, and the word occurrence
// counter on a built copy of the demo installation.

#include "AppFixture.h"
#include "BuildRun.h"
#include "DataControl.h"
#include "DisplayValues.h"
#include "FakeClipboard.h"
#include "FileListBox.h"
#include "HtmlView.h"
#include "InstallationFolder.h"
#include "LongDivision.h"
#include "ReaderSettings.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "SearchText.h"
#include "SettingsStore.h"
#include "SmallFileSystem.h"
#include "StudyHooks.h"
#include "StudyWindows.h"
#include "TestTools.h"
#include "ThemedWindows.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"
#include "frmGem.h"
#include "frmGemHelp.h"
#include "frmNOO.h"
#include "frmNum19.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

using namespace velnora;
using namespace velnora::test;
using namespace Qt::StringLiterals;

namespace {

const QString bismillah = u"بسم الله الرحمن الرحيم"_s;

template <class T> T *child(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

// Types text as a keyboard with that layout would, letter by letter.
void type(QWidget *box, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void click(QWidget *window, const QString &name)
{
    QWidget *control = child<QWidget>(window, name);
    // A check box or option button takes clicks on its box and caption, not on the empty
    // width a layout gives it.
    if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control))
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    else
        QTest::mouseClick(control, Qt::LeftButton);
}

// The division windows open now, in the order they were made.
QList<frmNum19 *> divisionWindows()
{
    QList<frmNum19 *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *division = qobject_cast<frmNum19 *>(w); division && division->isVisible())
            windows.append(division);
    }
    return windows;
}

void clickListEntry(FileListBox *list, const QString &name)
{
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(name));
    const QRect place = list->visualItemRect(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The rows of a verse table straight from the database file: sura and words.
QList<QPair<int, QString>> tableRows(const QString &table)
{
    QList<QPair<int, QString>> rows;
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    const QByteArray sql = "SELECT Sura, Words FROM " + table.toLatin1();
    if (sqlite3_open_v2(installationPath(u"English.ttb"_s).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(stmt, 1));
            rows.append(
                {sqlite3_column_int(stmt, 0),
                 text ? QString::fromUtf16(text, sqlite3_column_bytes16(stmt, 1) / 2) : QString()});
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

bool execOnDatabase(const QString &sql)
{
    sqlite3 *db = nullptr;
    const bool ok =
        sqlite3_open(installationPath(u"English.ttb"_s).toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The count made another way: every place where the text starts, found by a regular
// expression that looks ahead, so overlapping places count too.
qint64 expectedCount(const QString &table, const QString &text, const QList<int> &suras)
{
    const QRegularExpression at(u"(?="_s + QRegularExpression::escape(text) + u")"_s);
    qint64 count = 0;
    for (const auto &[sura, words] : tableRows(table)) {
        if (suras.isEmpty() || suras.contains(sura)) {
            for (auto it = at.globalMatch(words); it.hasNext(); it.next())
                ++count;
        }
    }
    return count;
}

} // namespace

class TestCountingWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void calculatorShowsArabic();
    void calculatorFitsASmallScreen();
    void calculatorCounts_data();
    void calculatorCounts();
    void divisibilityOfEditedBoxes_data();
    void divisibilityOfEditedBoxes();
    void onScreenKeyboard();
    void keysReadableInADarkTheme();
    void occurrencesOfALetter();
    void valueStringsOpenDivisionWindows();
    void transliteration();
    void calculatorSettings();
    void helpWindow();

    void division_data();
    void division();
    void refusedDivisionKeepsTheReport();
    void storedNumbers();
    void storedNumberOnAFullDisk();
    void storedNumberThatCannotBeRead();
    void pasteAndCopy();
    void detailsOfStoredNumbers();
    void calculatorF1OpensTheTutorial();
    void defaultInstanceAndHooks();
    void longNumbers();

    void themeColours_data();
    void themeColours();

    void wordCountsOnTheDemo_data();
    void wordCountsOnTheDemo();
    void wordCountLetterCaseAndWords();
    void wordCountScopeRules();
    void wordCountOddSearchTexts();

private:
    frmGem *calculator();
    frmNOO *counter();
    void build();

    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<FakeClipboard> m_clipboard;
    Velnora2 *m_main = nullptr;
};

void TestCountingWindows::init()
{
    m_app = std::make_unique<AppFixture>();
    m_clipboard = std::make_unique<FakeClipboard>();
    m_main = m_app->openFirstMainWindow();
    installStudyWindows();
}

void TestCountingWindows::cleanup()
{
    m_clipboard.reset();
    m_app.reset();
}

frmGem *TestCountingWindows::calculator()
{
    studyHooks().openCalculator(m_main);
    frmGem *window = existingSingleWindow<frmGem>();
    if (!window || !window->isVisible() || !QTest::qWaitForWindowActive(window))
        qFatal("the calculator did not open");
    return window;
}

frmNOO *TestCountingWindows::counter()
{
    studyHooks().openWordCount(m_main);
    frmNOO *window = existingSingleWindow<frmNOO>();
    if (!window || !window->isVisible())
        qFatal("the counter did not open");
    return window;
}

void TestCountingWindows::build()
{
    QCOMPARE(runBuild(), BuildOutcome::Finished);
    QVERIFY(!tableRows(u"Q1"_s).isEmpty());
}

void TestCountingWindows::calculatorShowsArabic()
{
    frmGem *gem = calculator();
    QCOMPARE(gem->windowTitle(), u"Gematrical Value Calculator"_s);
    QCOMPARE(ownerAsTold(gem), m_main->windowHandle());
    auto *rtf = child<QLineEdit>(gem, u"rtf"_s);
    auto *key = child<QLabel>(gem, u"Char(0)"_s);
    for (QWidget *box : {static_cast<QWidget *>(rtf), child<QWidget>(gem, u"rText"_s),
                         static_cast<QWidget *>(key)}) {
        // The font that is actually used has every letter of the table.
        QCOMPARE(QFontInfo(box->font()).family(), u"Amiri"_s);
        const QFontMetrics metrics(box->font());
        for (QChar letter : u"ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي"_s)
            QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
    }
    QCOMPARE(key->text(), u"ل"_s);
    QCOMPARE(child<QLabel>(gem, u"Char(35)"_s)->text(), u"ز"_s);
    QCOMPARE(child<QLabel>(gem, u"Char(36)"_s)->text(), u"Space"_s);
    QCOMPARE(child<QLabel>(gem, u"Char(37)"_s)->text(), u"Clear All"_s);
    // Right-aligned as it stands, not swapped to the left for the right-to-left text.
    QCOMPARE(rtf->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
             Qt::AlignRight | Qt::AlignAbsolute);
}

void TestCountingWindows::calculatorFitsASmallScreen()
{
    // A 1024 x 768 screen, less a title bar and borders of a window manager.
    const QSize room(1024 - 10, 768 - 40);
    frmGem *gem = calculator();
    const QSize smallest = gem->minimumSizeHint().expandedTo(gem->minimumSize());
    QVERIFY2(smallest.width() <= room.width() && smallest.height() <= room.height(),
             qPrintable(u"%1 x %2"_s.arg(smallest.width()).arg(smallest.height())));
    gem->resize(smallest);
    QCoreApplication::processEvents();
    // Nothing is cut at that size: every control lies inside and shows its whole caption.
    for (QWidget *control : gem->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->isWindow())
            continue;
        const QRect inWindow(control->mapTo(gem, QPoint(0, 0)), control->size());
        QVERIFY2(gem->rect().contains(inWindow), qPrintable(control->objectName()));
        if (auto *button = qobject_cast<QPushButton *>(control))
            QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                     qPrintable(button->text()));
    }
}

void TestCountingWindows::calculatorCounts_data()
{
    QTest::addColumn<bool>("selectionOnly");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("lettersTest");
    QTest::addColumn<QString>("totalTest");

    QTest::newRow("entire expression") << false << 0 << 0 << u" 19"_s << u" 4"_s << u" 786"_s
                                       << u"The No. of Letters is a Multiple of 19 (19x1)"_s
                                       << u"The Total Gematrical Value is NOT a Multiple of 19"_s;
    QTest::newRow("the selected word") << true << 4 << 4 << u" 4"_s << u" 1"_s << u" 66"_s
                                       << u"The No. of Letters is NOT a Multiple of 19"_s
                                       << u"The Total Gematrical Value is NOT a Multiple of 19"_s;
    QTest::newRow("selection chosen, nothing selected")
        << true << 0 << 0 << u"0"_s << u"0"_s << u"0"_s
        << u"The No. of Letters is a Multiple of 19 (19x0)"_s
        << u"The Total Gematrical Value is a Multiple of 19 (19x0)"_s;
}

void TestCountingWindows::calculatorCounts()
{
    QFETCH(bool, selectionOnly);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, letters);
    QFETCH(QString, words);
    QFETCH(QString, total);
    QFETCH(QString, lettersTest);
    QFETCH(QString, totalTest);

    frmGem *gem = calculator();
    auto *rtf = child<QLineEdit>(gem, u"rtf"_s);
    rtf->setFocus();
    type(rtf, bismillah);
    QCOMPARE(rtf->text(), bismillah);
    if (selectionOnly)
        click(gem, u"Option1"_s);
    if (selectionLength > 0)
        rtf->setSelection(selectionStart, selectionLength);
    // The buttons take the focus from the box; the commands still see its selection.
    click(gem, u"Command2"_s);
    click(gem, u"Command3"_s);
    click(gem, u"Command1"_s);
    QCOMPARE(child<QLineEdit>(gem, u"Text1"_s)->text(), letters);
    QCOMPARE(child<QLineEdit>(gem, u"Text2"_s)->text(), words);
    QCOMPARE(child<QLineEdit>(gem, u"Text3"_s)->text(), total);

    click(gem, u"Command7"_s);
    click(gem, u"Command9"_s);
    QCOMPARE(m_app->dialogs.messageTexts(), (QStringList{lettersTest, totalTest}));
    QCOMPARE(m_app->dialogs.messages().first().icon, MessageIcon::Information);
}

void TestCountingWindows::divisibilityOfEditedBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << u"Text2"_s << u"Command8"_s << QString()
                           << u"The No. of Words is a Multiple of 19 (19x0)"_s;
    QTest::newRow("38") << u"Text2"_s << u"Command8"_s << u"38"_s
                        << u"The No. of Words is a Multiple of 19 (19x2)"_s;
    QTest::newRow("20") << u"Text1"_s << u"Command7"_s << u"20"_s
                        << u"The No. of Letters is NOT a Multiple of 19"_s;
    QTest::newRow("a long number")
        << u"Text3"_s << u"Command9"_s << u"19000000000000000000000000000000000019"_s
        << u"The Total Gematrical Value is a Multiple of 19 (19x1000000000000000000000000000000000001)"_s;
}

void TestCountingWindows::divisibilityOfEditedBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    frmGem *gem = calculator();
    QTest::keyClicks(child<QLineEdit>(gem, box), typed);
    click(gem, button);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{message});
}

void TestCountingWindows::onScreenKeyboard()
{
    frmGem *gem = calculator();
    auto *rtf = child<QLineEdit>(gem, u"rtf"_s);
    auto *rText = child<QLineEdit>(gem, u"rText"_s);
    // ب and ا on the first row, س on the second, م on the first, between them a blank.
    click(gem, u"Char(6)"_s);  // ب
    click(gem, u"Char(15)"_s); // س
    click(gem, u"Char(1)"_s);  // م
    QCOMPARE(rText->text(), u"م"_s);
    click(gem, u"Char(36)"_s); // Space
    QCOMPARE(rText->text(), u" "_s);
    click(gem, u"Char(7)"_s); // ا
    QCOMPARE(rtf->text(), u"بسم ا"_s);
    QCOMPARE(rText->text(), u"ا"_s);
    QVERIFY(rtf->hasFocus());

    click(gem, u"chkType"_s);
    click(gem, u"Char(8)"_s);
    QCOMPARE(rtf->text(), u"بسم ا"_s);
    click(gem, u"Char(37)"_s);
    QCOMPARE(rtf->text(), u"بسم ا"_s);

    click(gem, u"chkType"_s);
    click(gem, u"Char(37)"_s); // Clear All
    QVERIFY(rtf->text().isEmpty());
    QVERIFY(rText->text().isEmpty());
    QVERIFY(rtf->hasFocus());
}

// The keys keep their light faces in a dark theme; their letters must stay dark on them.
void TestCountingWindows::keysReadableInADarkTheme()
{
    DisplayValues theme = displayValues();
    theme.background = u"3680288"_s; // a dark blue grey
    publishDisplayValues(theme);
    frmGem *gem = calculator();
    const QList<QLabel *> keys =
        gem->findChildren<QLabel *>(QRegularExpression(u"^Char\\(\\d+\\)$"_s));
    QCOMPARE(keys.size(), 38);
    for (QLabel *key : keys) {
        const QPalette p = key->palette();
        QVERIFY2(qAbs(qGray(p.color(QPalette::WindowText).rgb()) -
                      qGray(p.color(QPalette::Window).rgb())) > 100,
                 qPrintable(key->objectName()));
    }
    // What the reader sees on the first key: the dark strokes of its letter.
    QLabel *first = child<QLabel>(gem, u"Char(0)"_s);
    const QImage image = first->grab().toImage();
    int strokes = 0;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            strokes += QColor(image.pixel(x, y)).lightness() < 100 ? 1 : 0;
    QVERIFY(strokes > 10);
}

void TestCountingWindows::occurrencesOfALetter()
{
    frmGem *gem = calculator();
    child<QLineEdit>(gem, u"rtf"_s)->setText(bismillah);
    auto *rText = child<QLineEdit>(gem, u"rText"_s);
    rText->setText(u"ل"_s);
    click(gem, u"Command4"_s);
    rText->setText(u"لل"_s);
    click(gem, u"Command4"_s);
    QCOMPARE(m_app->dialogs.messageTexts(),
             (QStringList{u"The Number of Occurrences of Specified Letter is:  4"_s,
                          u"The Number of Occurrences of Specified Letter is:  0"_s}));
}

void TestCountingWindows::valueStringsOpenDivisionWindows()
{
    frmGem *gem = calculator();
    child<QLineEdit>(gem, u"rtf"_s)->setText(bismillah);
    click(gem, u"Command5"_s);
    click(gem, u"Check1"_s);
    click(gem, u"Command5"_s);
    click(gem, u"Command6"_s);

    // One new window per value string, each with its string.
    QHash<QString, frmNum19 *> windows;
    for (frmNum19 *w : divisionWindows())
        windows.insert(w->rtf()->text(), w);
    const QString wordWise = u" 102 66 329 289"_s;
    const QString numbered = u" 1  102 2  66 3  329 4  289"_s;
    const QString letterWise =
        u" 1  2 60 40 2  1 30 30 5 3  1 30 200 8 40 50 4  1 30 200 8 10 40"_s;
    QCOMPARE(windows.size(), 3);
    QVERIFY(windows.contains(wordWise));
    QVERIFY(windows.contains(numbered));
    QVERIFY(windows.contains(letterWise));
    for (frmNum19 *w : windows) {
        QCOMPARE(ownerAsTold(w), m_main->windowHandle());
        // Nothing is divided until the reader asks.
        QVERIFY(child<RichTextBox>(w, u"rtf1"_s)->text().isEmpty());
    }
    QVERIFY(!existingSingleWindow<frmNum19>());

    click(windows.value(numbered), u"Command1"_s);
    QVERIFY(child<RichTextBox>(windows.value(numbered), u"rtf1"_s)
                ->text()
                .startsWith(u"This number IS a multiple of 19 \r\n(19 x "_s));
    click(windows.value(wordWise), u"Command1"_s);
    QCOMPARE(child<RichTextBox>(windows.value(wordWise), u"rtf1"_s)->text(),
             u"This number is NOT a multiple of 19. The remainder comes to 9"_s);
}

void TestCountingWindows::transliteration()
{
    frmGem *gem = calculator();
    auto *rtf = child<QLineEdit>(gem, u"rtf"_s);
    auto *text4 = child<QLineEdit>(gem, u"Text4"_s);
    QTest::keyClicks(text4, u" B S M"_s);
    // Enter runs the window's default button.
    QTest::keyClick(text4, Qt::Key_Return);
    QCOMPARE(rtf->text(), u" بسم"_s);
    click(gem, u"Command11"_s);
    QVERIFY(text4->text().isEmpty());
    QTest::keyClicks(text4, u" A L L H"_s);
    click(gem, u"Command10"_s);
    QCOMPARE(rtf->text(), u" بسم الله"_s);
}

void TestCountingWindows::calculatorSettings()
{
    saveProgramSetting(u"Gem"_s, u"Check2"_s, u"x"_s);
    frmGem *gem = calculator();
    QVERIFY(!child<QCheckBox>(gem, u"Check2"_s)->isChecked());
    QVERIFY(child<QRadioButton>(gem, u"Option2"_s)->isChecked());
    click(gem, u"Check1"_s);
    click(gem, u"Check4"_s);
    click(gem, u"Option1"_s);
    click(gem, u"chkType"_s);
    child<QLineEdit>(gem, u"rtf"_s)->setText(bismillah);
    child<QLineEdit>(gem, u"Text4"_s)->setText(u" B Sh"_s);

    // Hiding stores nothing.
    QTest::keyClick(child<QLineEdit>(gem, u"rtf"_s), Qt::Key_Escape);
    QVERIFY(gem->isHidden());
    QVERIFY(existingSingleWindow<frmGem>());
    QVERIFY(programSetting(u"Gem"_s, u"rtf"_s).isEmpty());
    QVERIFY(!QFile::exists(SettingsStore().filePath(programSettingsName())) ||
            programSetting(u"Gem"_s, u"check1"_s).isEmpty());

    // The close box unloads the window and stores its options and texts.
    calculator()->close();
    QTRY_VERIFY(!existingSingleWindow<frmGem>());
    QCOMPARE(programSetting(u"Gem"_s, u"check1"_s), u"1"_s);
    QCOMPARE(programSetting(u"Gem"_s, u"check2"_s), u"0"_s);
    QCOMPARE(programSetting(u"Gem"_s, u"check4"_s), u"1"_s);
    QCOMPARE(programSetting(u"Gem"_s, u"option1"_s), u"True"_s);
    QCOMPARE(programSetting(u"Gem"_s, u"option2"_s), u"False"_s);

    frmGem *again = calculator();
    QVERIFY(again->isVisible());
    QVERIFY(child<QCheckBox>(again, u"Check1"_s)->isChecked());
    QVERIFY(!child<QCheckBox>(again, u"Check3"_s)->isChecked());
    QVERIFY(child<QCheckBox>(again, u"Check4"_s)->isChecked());
    QVERIFY(child<QRadioButton>(again, u"Option1"_s)->isChecked());
    QVERIFY(!child<QRadioButton>(again, u"Option2"_s)->isChecked());
    QCOMPARE(child<QLineEdit>(again, u"rtf"_s)->text(), bismillah);
    QCOMPARE(child<QLineEdit>(again, u"Text4"_s)->text(), u" B Sh"_s);
    // "Click to Type" is never stored.
    QVERIFY(child<QCheckBox>(again, u"chkType"_s)->isChecked());
}

void TestCountingWindows::helpWindow()
{
    frmGem *gem = calculator();
    click(gem, u"Command12"_s);
    frmGemHelp *help = existingSingleWindow<frmGemHelp>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), u"Gematrical Value & English Equivalent Help"_s);
    QCOMPARE(ownerAsTold(help), gem->windowHandle());
    auto *first = child<QTableWidget>(help, u"Picture1"_s);
    auto *second = child<QTableWidget>(help, u"Picture2"_s);
    QCOMPARE(first->columnCount(), 14);
    QCOMPARE(second->columnCount(), 14);
    auto column = [](QTableWidget *t, int c) {
        return QStringList{t->item(0, c)->text(), t->item(1, c)->text(), t->item(2, c)->text()};
    };
    QCOMPARE(column(first, 0), (QStringList{u"ا"_s, u"A"_s, u"1"_s}));
    QCOMPARE(column(first, 13), (QStringList{u"ن"_s, u"N"_s, u"50"_s}));
    QCOMPARE(column(second, 0), (QStringList{u"س"_s, u"S"_s, u"60"_s}));
    QCOMPARE(column(second, 13), (QStringList{u"غ"_s, u"Gh"_s, u"1000"_s}));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(help->isHidden());
    click(gem, u"Command12"_s);
    QCOMPARE(existingSingleWindow<frmGemHelp>(), help);
    QVERIFY(help->isVisible());
}

void TestCountingWindows::division_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor"); // empty: "Divide by 19"
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("digitLine");
    QTest::addColumn<QString>("message");

    QTest::newRow("1234 by 19")
        << u"1234"_s << QString()
        << u"This number is NOT a multiple of 19. The remainder comes to 18"_s
        << u"The no. of digits is 4 - NOT a multiple of 19."_s << QString();
    QTest::newRow("190 by 19, digits in lines")
        << u"1\r\n9 0"_s << QString() << u"This number IS a multiple of 19 \r\n(19 x  1 0)"_s
        << u"The no. of digits is 3 - NOT a multiple of 19."_s << QString();
    QTest::newRow("21 by 7") << u"21"_s << u"7"_s << u"This number IS A multiple of 7\r\n(7 x  3)"_s
                             << u"The no. of digits is 2 - NOT a multiple of 7."_s << QString();
    QTest::newRow("empty box by 19 does nothing")
        << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("no digit by 19")
        << u"abc"_s << QString() << QString() << QString() << u"Please enter a number first."_s;
    QTest::newRow("divisor 0") << u"21"_s << u"0"_s << QString() << QString()
                               << u"Please enter a number first."_s;
    QTest::newRow("a comma by an entered number")
        << u"1,9"_s << u"19"_s << QString() << QString()
        << u"The number may hold only the digits 0 to 9, blanks and line breaks."_s;
}

void TestCountingWindows::division()
{
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    QFETCH(QString, result);
    QFETCH(QString, digitLine);
    QFETCH(QString, message);

    studyHooks().openNumberDivision(m_main);
    frmNum19 *w = defaultNumberDivision();
    QVERIFY(w->isVisible());
    w->rtf()->setText(number);
    if (divisor.isEmpty()) {
        click(w, u"Command1"_s);
    } else {
        QTest::keyClicks(child<QLineEdit>(w, u"Text1"_s), divisor);
        click(w, u"cmdDivCust"_s);
    }
    QCOMPARE(child<RichTextBox>(w, u"rtf1"_s)->text(), result);
    QCOMPARE(child<RichTextBox>(w, u"RichTextBox1"_s)->text(), digitLine);
    QCOMPARE(m_app->dialogs.messageTexts(),
             message.isEmpty() ? QStringList() : QStringList{message});
}

void TestCountingWindows::refusedDivisionKeepsTheReport()
{
    studyHooks().openNumberDivision(m_main);
    frmNum19 *w = defaultNumberDivision();
    w->rtf()->setText(u"1234"_s);
    click(w, u"Command1"_s);
    auto *text1 = child<QLineEdit>(w, u"Text1"_s);
    QTest::keyClicks(text1, u"0.3"_s);
    click(w, u"cmdDivCust"_s);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{u"Please enter a number first."_s});
    QCOMPARE(child<RichTextBox>(w, u"rtf1"_s)->text(),
             u"This number is NOT a multiple of 19. The remainder comes to 18"_s);
    QCOMPARE(w->rtf()->text(), u"1234"_s);
    QCOMPARE(text1->text(), u"0.3"_s);

    // "Clear All" empties the three boxes and keeps the divisor.
    click(w, u"cmdClear"_s);
    QVERIFY(w->rtf()->text().isEmpty());
    QVERIFY(child<RichTextBox>(w, u"rtf1"_s)->text().isEmpty());
    QVERIFY(child<RichTextBox>(w, u"RichTextBox1"_s)->text().isEmpty());
    QCOMPARE(text1->text(), u"0.3"_s);
}

// "Add To List" over a stored number on a full disk keeps the number stored before and says so.
void TestCountingWindows::storedNumberOnAFullDisk()
{
    SmallFileSystem disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString folder = installationPath(u"Numbers"_s);
    QVERIFY(QFile::link(disk.path(), folder));
    const auto unlink = qScopeGuard([&] { QFile::remove(folder); });
    studyHooks().openNumberDivision(m_main);
    frmNum19 *w = defaultNumberDivision();
    FakeDialogService &dialogs = m_app->dialogs;
    w->rtf()->setText(u"361"_s);
    dialogs.inputs = {u"Nineteen squared"_s};
    click(w, u"cmdAdd"_s);
    const QString stored = folder + u"/Nineteen squared"_s;
    const QString before = fileText(stored);
    QCOMPARE(rtfToPlainText(before), u"361"_s);

    QVERIFY(disk.fill());
    w->rtf()->setText(u"6859"_s);
    dialogs.clear();
    dialogs.inputs = {u"Nineteen squared"_s};
    dialogs.answers = {Answer::Yes};
    click(w, u"cmdAdd"_s);
    const QList<FakeDialogService::Call> said = dialogs.messages();
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.last().text.contains(u"could not be saved"_s) &&
                 said.last().text.contains(u"No space left on device"_s),
             qPrintable(said.last().text));
    QCOMPARE(said.last().icon, MessageIcon::Exclamation);
    QCOMPARE(fileText(stored), before);
}

void TestCountingWindows::storedNumbers()
{
    studyHooks().openNumberDivision(m_main);
    frmNum19 *w = defaultNumberDivision();
    auto *list = child<FileListBox>(w, u"File1"_s);
    const QString folder = installationPath(u"Numbers"_s);
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(list->count(), 0);
    FakeDialogService &dialogs = m_app->dialogs;

    w->rtf()->setText(u"361"_s);
    dialogs.inputs = {u"Nineteen squared"_s};
    click(w, u"cmdAdd"_s);
    QCOMPARE(dialogs.last().kind, FakeDialogService::Kind::InputBox);
    QCOMPARE(dialogs.last().text, u"Enter the Title of entered Number"_s);
    QCOMPARE(dialogs.last().title, u"Save Number"_s);
    const QString stored = folder + u"/Nineteen squared"_s;
    QVERIFY(isRtfText(fileText(stored)));
    QCOMPARE(rtfToPlainText(fileText(stored)), u"361"_s);
    QCOMPARE(list->count(), 1);

    // Saving over a stored number asks first.
    w->rtf()->setText(u"6859"_s);
    dialogs.clear();
    dialogs.inputs = {u"Nineteen squared"_s, u"Nineteen squared"_s};
    dialogs.answers = {Answer::No, Answer::Yes};
    click(w, u"cmdAdd"_s);
    QCOMPARE(rtfToPlainText(fileText(stored)), u"361"_s);
    click(w, u"cmdAdd"_s);
    QCOMPARE(rtfToPlainText(fileText(stored)), u"6859"_s);
    QCOMPARE(dialogs.messages().size(), 2);
    QCOMPARE(dialogs.messages().first().buttons, MessageButtons::YesNo);

    // Titles that would leave the folder, and a cancelled or empty prompt, store nothing.
    dialogs.clear();
    dialogs.inputs = {u"../escape"_s, u"a/b"_s, u"a\\b"_s, u".."_s, std::nullopt, QString()};
    for (int i = 0; i < 6; ++i)
        click(w, u"cmdAdd"_s);
    QCOMPARE(dialogs.messages().size(), 4);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Nineteen squared"_s});
    QVERIFY(!QFileInfo::exists(installationPath(u"escape"_s)));

    // Clicking an entry loads it; "Delete" needs a selection and removes the file at once.
    w->rtf()->setText(u"other"_s);
    dialogs.clear();
    click(w, u"cmdDel"_s);
    QCOMPARE(dialogs.messageTexts(), QStringList{u"Which number to delete?"_s});
    clickListEntry(list, u"Nineteen squared"_s);
    QCOMPARE(w->rtf()->text(), u"6859"_s);
    click(w, u"cmdDel"_s);
    QVERIFY(!QFileInfo::exists(stored));
    QCOMPARE(list->count(), 0);
    QCOMPARE(dialogs.messages().size(), 1);
}

void TestCountingWindows::storedNumberThatCannotBeRead()
{
    const QString folder = installationPath(u"Numbers"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile plain(folder + u"/Plain"_s);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("123");
    plain.close();
    QFile gone(folder + u"/Gone"_s);
    QVERIFY(gone.open(QIODevice::WriteOnly));
    gone.close();

    studyHooks().openNumberDivision(m_main);
    frmNum19 *w = defaultNumberDivision();
    auto *list = child<FileListBox>(w, u"File1"_s);
    QCOMPARE(list->count(), 2);
    w->rtf()->setText(u"kept"_s);
    clickListEntry(list, u"Plain"_s);
    QCOMPARE(w->rtf()->text(), u"kept"_s);
    QCOMPARE(m_app->dialogs.messages().size(), 1);
    QVERIFY(m_app->dialogs.messageTexts().first().contains(u"not an RTF document"_s));

    // A file removed meanwhile leaves the list without a message.
    QVERIFY(QFile::remove(folder + u"/Gone"_s));
    clickListEntry(list, u"Gone"_s);
    QCOMPARE(list->count(), 1);
    QCOMPARE(m_app->dialogs.messages().size(), 1);
    QCOMPARE(w->rtf()->text(), u"kept"_s);
}

void TestCountingWindows::pasteAndCopy()
{
    studyHooks().openNumberDivision(m_main);
    frmNum19 *w = defaultNumberDivision();
    RichTextBox *rtf = w->rtf();
    rtf->setText(u"12"_s);
    rtf->setSelStart(2);
    m_clipboard->setRtfAndText(
        u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 {\\b 34}56\\par}"_s, u"3456"_s);
    rtf->setFocus();
    QTest::keyClick(rtf, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rtf->text(), u"123456"_s);
    QVERIFY(!rtf->textRtf().contains(u"\\b"_s));
    QVERIFY(!rtf->textRtf().contains(u"\\fs40"_s));
    // A paste reads the clipboard and leaves what the user copied on it.
    QCOMPARE(m_clipboard->text(), u"3456"_s);
    QCOMPARE(m_clipboard->rtf(),
             u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 {\\b 34}56\\par}"_s);
    QCOMPARE(rtf->selStart(), 6);

    QTest::keyClick(rtf, Qt::Key_F10);
    QCOMPARE(m_clipboard->rtf(), rtf->textRtf());
    QCOMPARE(m_clipboard->text(), u"123456"_s);
}

void TestCountingWindows::detailsOfStoredNumbers()
{
    studyHooks().openNumberDivision(m_main);
    click(defaultNumberDivision(), u"cmdNav"_s);
    frmBrowser *browser = existingSingleWindow<frmBrowser>();
    QVERIFY(browser && browser->isVisible());
    QCOMPARE(browser->windowTitle(), u"Details of Pre-Existing Numbers"_s);
    QCOMPARE(browser->cboAddress()->currentText(), u"Details of Pre-Existing Numbers"_s);
    QCOMPARE(ownerAsTold(browser), m_main->windowHandle());
    QTRY_COMPARE(QFileInfo(browser->brwWebBrowser()->locationUrl().toLocalFile()).fileName(),
                 u"Numbers.htm"_s);
    QVERIFY(browser->brwWebBrowser()->pageText().contains(u"Numbers"_s));
}

// F1 in the calculator, from its expression box or the window, opens the tutorial as F1 in
// the main window does.
void TestCountingWindows::calculatorF1OpensTheTutorial()
{
    frmGem *gem = calculator();
    for (QWidget *target :
         {static_cast<QWidget *>(child<QLineEdit>(gem, u"rtf"_s)), static_cast<QWidget *>(gem)}) {
        if (frmBrowser *shown = existingSingleWindow<frmBrowser>())
            shown->hide();
        QTest::keyClick(target, Qt::Key_F1);
        frmBrowser *browser = existingSingleWindow<frmBrowser>();
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->windowTitle(), u"Tutorial"_s);
        QCOMPARE(currentMainWindow(), m_main);
        QCOMPARE(ownerAsTold(browser), m_main->windowHandle());
        QTRY_COMPARE(QFileInfo(browser->brwWebBrowser()->locationUrl().toLocalFile()).fileName(),
                     u"Help.htm"_s);
    }
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void TestCountingWindows::defaultInstanceAndHooks()
{
    divideSelectedNumber(u" 1  102 2  66 3  329 4  289"_s);
    frmNum19 *w = existingSingleWindow<frmNum19>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(ownerAsTold(w), m_main->windowHandle());
    QCOMPARE(child<RichTextBox>(w, u"RichTextBox1"_s)->text(),
             u"The no. of digits is 15 - NOT a multiple of 19."_s);
    QVERIFY(child<RichTextBox>(w, u"rtf1"_s)->text().startsWith(u"This number IS a multiple"_s));

    // Esc hides the default instance and keeps it; the menu shows the same one again.
    QTest::keyClick(w->rtf(), Qt::Key_Escape);
    QVERIFY(w->isHidden());
    studyHooks().openNumberDivision(m_main);
    QCOMPARE(existingSingleWindow<frmNum19>(), w);
    QCOMPARE(w->rtf()->text(), u" 1  102 2  66 3  329 4  289"_s);

    // Its close box unloads it: the next use makes a fresh one.
    w->close();
    QTRY_VERIFY(!existingSingleWindow<frmNum19>());
    studyHooks().openNumberDivision(m_main);
    QVERIFY(defaultNumberDivision()->rtf()->text().isEmpty());
}

void TestCountingWindows::longNumbers()
{
    studyHooks().openNumberDivision(m_main);
    frmNum19 *w = defaultNumberDivision();
    // 1919...19 is 19 times 1010...1, 200 000 digits long.
    const QString number = u"19"_s.repeated(100'000);
    w->setNumber(number);
    click(w, u"Command1"_s);
    const QString result = child<RichTextBox>(w, u"rtf1"_s)->text();
    const QString expected =
        u"This number IS a multiple of 19 \r\n(19 x  1"_s + u" 0 1"_s.repeated(99'999) + u")"_s;
    // Long texts stand in lines of a thousand characters; the lines change no number.
    QCOMPARE(QString(result).remove(QStringLiteral("\r\n")),
             QString(expected).remove(QStringLiteral("\r\n")));
    for (const QString &line : result.split(u"\r\n"_s))
        QVERIFY(line.size() <= 1000);
    QCOMPARE(child<RichTextBox>(w, u"RichTextBox1"_s)->text(),
             u"The no. of digits is 200000 - NOT a multiple of 19."_s);
    QCOMPARE(digitsOf(w->rtf()->text()), number);

    // A long paste goes in whole, as plain text in lines.
    w->rtf()->setText(QString());
    m_clipboard->setRtfAndText(QString(), number);
    w->rtf()->setFocus();
    QTest::keyClick(w->rtf(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(digitsOf(w->rtf()->text()), number);
    QCOMPARE(m_clipboard->text(), number);
    QVERIFY(w->rtf()->document()->blockCount() >= 200);
}

void TestCountingWindows::themeColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("background"); // a control in the background colour
    QTest::addColumn<QString>("button");     // a control in the button colour
    QTest::addColumn<QString>("untouched");  // a control that keeps its colours

    QTest::newRow("calculator") << u"frmGem"_s << u"Option1"_s << u"Command12"_s << u"Char(0)"_s;
    QTest::newRow("help") << u"frmGemHelp"_s << QString() << QString() << u"Picture1"_s;
    QTest::newRow("division") << u"frmNum19"_s << QString() << u"cmdDivCust"_s << u"rtf"_s;
    QTest::newRow("counter") << u"frmNOO"_s << u"Check2"_s << u"Command1"_s << u"rtf"_s;
}

void TestCountingWindows::themeColours()
{
    QFETCH(QString, window);
    QFETCH(QString, background);
    QFETCH(QString, button);
    QFETCH(QString, untouched);

    const QColor yellow(255, 255, 0);
    const QColor red(255, 0, 0);
    DisplayValues theme = displayValues();
    theme.background = u"65535"_s;
    theme.buttons = u"255"_s;
    publishDisplayValues(theme);
    // The display settings colour every window of the theme at once, making them hidden.
    ThemedWindows &themed = themedWindows();
    QWidget *w = window == u"frmGem"       ? themed.frmGem()
                 : window == u"frmGemHelp" ? themed.frmGemHelp()
                 : window == u"frmNum19"   ? themed.frmNum19()
                                           : themed.frmNOO();
    QVERIFY(w && w->isHidden());
    QCOMPARE(w->objectName(), window);
    QCOMPARE(w->palette().color(QPalette::Window), yellow);
    if (!background.isEmpty())
        QCOMPARE(child<QWidget>(w, background)->palette().color(QPalette::Window), yellow);
    if (!button.isEmpty())
        QCOMPARE(child<QWidget>(w, button)->palette().color(QPalette::Button), red);
    // Text boxes and tables keep their white page, the keys their own colour.
    QWidget *keeps = child<QWidget>(w, untouched);
    const QPalette kept = keeps->palette();
    QVERIFY(kept.color(keeps->inherits("QLabel") ? QPalette::Window : QPalette::Base) != yellow);
    QVERIFY(kept.color(QPalette::Button) != red);
}

void TestCountingWindows::wordCountsOnTheDemo_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("suras");

    QTest::newRow("GOD") << u"GOD"_s << false << 0 << QString() << QString() << QList<int>{};
    QTest::newRow("GOD as a word")
        << u"GOD"_s << true << 0 << QString() << QString() << QList<int>{};
    QTest::newRow("a phrase") << u"the Lord"_s << false << 0 << QString() << QString()
                              << QList<int>{};
    QTest::newRow("an apostrophe")
        << u"GOD's"_s << false << 0 << QString() << QString() << QList<int>{};
    QTest::newRow("suras 2 to 5") << u"GOD"_s << false << 1 << u"2"_s << u"5"_s
                                  << QList<int>{2, 3, 4, 5};
    QTest::newRow("suras 2, 5 and 7")
        << u"GOD"_s << true << 2 << u"2,5, 7"_s << QString() << QList<int>{2, 5, 7};
}

void TestCountingWindows::wordCountsOnTheDemo()
{
    QFETCH(QString, searchText);
    QFETCH(bool, exact);
    QFETCH(int, scope);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, suras);

    build();
    frmNOO *w = counter();
    QCOMPARE(w->windowTitle(), u"No. of Occurrences"_s);
    QTest::keyClicks(child<QLineEdit>(w, u"txt"_s), searchText);
    if (exact)
        click(w, u"Check2"_s);
    click(w, u"opQuran(%1)"_s.arg(scope));
    if (scope == 1) {
        QTest::keyClicks(child<QLineEdit>(w, u"Text1"_s), first);
        QTest::keyClicks(child<QLineEdit>(w, u"Text2"_s), second);
    } else if (scope == 2) {
        QTest::keyClicks(child<QLineEdit>(w, u"Text3"_s), first);
    }
    click(w, u"Command1"_s);

    const qint64 expected = exact ? expectedCount(u"Q1"_s, u" "_s + searchText + u" "_s, suras)
                                  : expectedCount(u"Q"_s, searchText, suras);
    QVERIFY(expected > 0);
    QCOMPARE(child<RichTextBox>(w, u"rtf"_s)->text(),
             u"Word="_s + searchText + u"\r\nCount= "_s + QString::number(expected));
    QVERIFY(m_app->dialogs.messages().isEmpty());
}

void TestCountingWindows::wordCountLetterCaseAndWords()
{
    build();
    // Sura 1 holds one verse only: GOD in capitals four times, once with an ending, once
    // before a comma and a full stop each, once with an apostrophe, and God once.
    const QString verse = u"[1:1] GODS and God; GOD, GOD. GOD's GODGOD"_s;
    QVERIFY(execOnDatabase(u"UPDATE Q SET Words = '' WHERE Sura = 1; "
                           u"UPDATE Q1 SET Words = '' WHERE Sura = 1; "
                           u"UPDATE Q SET Words = '%1' WHERE Sura = 1 AND Verse = 1; "
                           u"UPDATE Q1 SET Words = '%2' WHERE Sura = 1 AND Verse = 1;"_s.arg(
                               QString(verse).replace(u'\'', u"''"_s), makeSearchText(verse))));
    frmNOO *w = counter();
    QTest::keyClicks(child<QLineEdit>(w, u"txt"_s), u"GOD"_s);
    click(w, u"opQuran(2)"_s);
    QTest::keyClicks(child<QLineEdit>(w, u"Text3"_s), u"1"_s);
    click(w, u"Command1"_s);
    auto *report = child<RichTextBox>(w, u"rtf"_s);
    // Anywhere, in capitals: GODS, GOD, GOD, GOD's and twice in GODGOD.
    QCOMPARE(report->text(), u"Word=GOD\r\nCount= 6"_s);
    click(w, u"Check2"_s);
    click(w, u"Command1"_s);
    // As a word: before the comma and the full stop only.
    QCOMPARE(report->text(), u"Word=GOD\r\nCount= 2"_s);
}

void TestCountingWindows::wordCountScopeRules()
{
    build();
    frmNOO *w = counter();
    auto *txt = child<QLineEdit>(w, u"txt"_s);
    auto *text1 = child<QLineEdit>(w, u"Text1"_s);
    auto *text2 = child<QLineEdit>(w, u"Text2"_s);
    auto *text3 = child<QLineEdit>(w, u"Text3"_s);
    auto *report = child<RichTextBox>(w, u"rtf"_s);
    const auto reportFor = [](qint64 n) {
        return u"Word=GOD\r\nCount= "_s + QString::number(n);
    };
    txt->setText(u"GOD"_s);

    click(w, u"opQuran(1)"_s);
    text1->setText(u"2"_s);
    text2->setText(u"5"_s);
    click(w, u"Command1"_s);
    const QString range = reportFor(expectedCount(u"Q"_s, u"GOD"_s, {2, 3, 4, 5}));
    QCOMPARE(report->text(), range);

    // With a box empty the scope of the last count stays, even after another option.
    text2->clear();
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(report->text(), range);
    click(w, u"opQuran(2)"_s);
    QVERIFY(text1->text().isEmpty());
    click(w, u"Command1"_s);
    QCOMPARE(report->text(), range);

    // Text that is not a list of sura numbers never reaches the query.
    text3->setText(u"2) or (1=1"_s);
    click(w, u"Command1"_s);
    QCOMPARE(
        m_app->dialogs.messageTexts(),
        QStringList{u"Please enter sura numbers from 1 to 114 (a list separated by commas)."_s});
    QVERIFY(report->text().isEmpty());

    click(w, u"opQuran(0)"_s);
    QVERIFY(text3->text().isEmpty());
    click(w, u"Command1"_s);
    QCOMPARE(report->text(), reportFor(expectedCount(u"Q"_s, u"GOD"_s, {})));

    // Esc hides the counter with its report; the close box unloads it.
    QTest::keyClick(txt, Qt::Key_Escape);
    QVERIFY(w->isHidden());
    QCOMPARE(counter(), w);
    QVERIFY(!report->text().isEmpty());
    w->close();
    QTRY_VERIFY(!existingSingleWindow<frmNOO>());
    QVERIFY(child<QRadioButton>(counter(), u"opQuran(0)"_s)->isChecked());
}

void TestCountingWindows::wordCountOddSearchTexts()
{
    build();
    frmNOO *w = counter();
    auto *txt = child<QLineEdit>(w, u"txt"_s);
    auto *report = child<RichTextBox>(w, u"rtf"_s);

    click(w, u"Command1"_s);
    QCOMPARE(report->text(), u"Word=\r\nCount= 0"_s);

    // An apostrophe stays text: counted as typed, and no word of the copy without
    // apostrophes holds it.
    txt->setText(u"GOD's"_s);
    click(w, u"Command1"_s);
    QCOMPARE(report->text(),
             u"Word=GOD's\r\nCount= "_s + QString::number(expectedCount(u"Q"_s, u"GOD's"_s, {})));
    click(w, u"Check2"_s);
    click(w, u"Command1"_s);
    QCOMPARE(report->text(), u"Word=GOD's\r\nCount= 0"_s);
    QVERIFY(child<DataControl>(w, u"AQuran1"_s)->lastError().isEmpty());

    // A trailing blank: the verses are chosen by the trimmed text, the count wants the blank.
    click(w, u"Check2"_s);
    txt->setText(u"GOD "_s);
    click(w, u"Command1"_s);
    QCOMPARE(report->text(),
             u"Word=GOD \r\nCount= "_s + QString::number(expectedCount(u"Q"_s, u"GOD "_s, {})));
    QVERIFY(m_app->dialogs.messages().isEmpty());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TestCountingWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_countingwindows.moc"
