#include "AppFixture.h"
#include "ColorValueGui.h"
#include "ColourTheme.h"
#include "DataControl.h"
#include "Database.h"
#include "DisplayValues.h"
#include "HighlightColorList.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "QtDialogService.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SettingsStore.h"
#include "SmallFileSystem.h"
#include "StudyWindows.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "VerseFormat.h"
#include "WindowRegistry.h"
#include "disform.h"
#include "frmAEH.h"
#include "frmAU.h"
#include "frmBR.h"
#include "frmContactus.h"
#include "frmJLoc.h"
#include "frmSpeedS.h"
#include "frmTOC.h"
#include "frmViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

Q_DECLARE_METATYPE(velnora::SettingFormat)

namespace {

const QColor white(255, 255, 255);
const QColor designButton(0xE0, 0xE0, 0xE0);

QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

QColor buttonColour(const QWidget *w)
{
    return w->palette().color(QPalette::Button);
}

template <class T> T *child(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Pixels a reader sees as light, to tell whether texts drawn on a dark colour stand out.
int lightPixels(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)).lightness() > 160 ? 1 : 0;
    return count;
}

void click(QWidget *window, const QString &button)
{
    QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
}

// Every stored value the display settings can touch, by its stored name.
QMap<QString, QString> storedValues()
{
    QMap<QString, QString> values;
    for (const ReaderSettingInfo &info : readerSettingsTable())
        values[info.name] = readerSetting(info.key);
    return values;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool execSql(const QString &language, const QString &sql, const QVariantList &params = {})
{
    Database db;
    return db.openLanguageDatabase(installationFolder(), language, databasePassword()) &&
           db.exec(sql, params);
}

} // namespace

class DisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The reader-settings table.
    void settingsTable_data();
    void settingsTable();
    void damagedNumbersReadAsFirstUse_data();
    void damagedNumbersReadAsFirstUse();

    // The display settings window.
    void loadsFromTheStore_data();
    void loadsFromTheStore();
    void applySavesEveryKey();
    void fullDiskKeepsTheSettings();
    void cancelAndEscapeChangeNothingElsewhere_data();
    void cancelAndEscapeChangeNothingElsewhere();
    void versesPerPageOnApply_data();
    void versesPerPageOnApply();
    void okRefusesAHighlightLikeTheTheme();
    void applyKeepsTheFocusOkGivesItBack();
    void resetFillsDefaultsAndSavesNothing();
    void languageChange();
    void colourButtons_data();
    void colourButtons();
    void colourButtonWithTheRealPicker();

    // The colour theme.
    void themeReachesOpenAndLaterWindows();
    void optionIndicatorsOnTheTheme_data();
    void optionIndicatorsOnTheTheme();
    void bodyprocessHalves_data();
    void bodyprocessHalves();
    void notesProcess();

private:
    disform *openSettings();

    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
};

void DisplayTest::init()
{
    m_app = new AppFixture;
    writeFirstUseValues();
    // The rows of the settings table read and write the store only.
    const QByteArray test = QTest::currentTestFunction();
    if (test == "settingsTable" || test == "damagedNumbersReadAsFirstUse")
        return;
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
}

void DisplayTest::cleanup()
{
    delete m_app;
    m_app = nullptr;
    m_window = nullptr;
}

disform *DisplayTest::openSettings()
{
    m_window->menuBar()->findChild<QAction *>(QStringLiteral("mnuSettings"))->trigger();
    disform *settings = existingSingleWindow<disform>();
    return settings && settings->isVisible() ? settings : nullptr;
}

// ---------------------------------------------------------------- settings table

void DisplayTest::settingsTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstUse"); // "-": never written at first use
    QTest::addColumn<SettingFormat>("format");
    using F = SettingFormat;
    const struct
    {
        ReaderKey key;
        const char *name;
        const char *firstUse;
        F format;
    } rows[] = {
        {ReaderKey::subSize, "subSize", "14", F::Number},
        {ReaderKey::VWSize, "VWSize", "14", F::Number},
        {ReaderKey::FNSize, "FNSize", "12", F::Number},
        {ReaderKey::YNSize, "YNSize", "12", F::Number},
        {ReaderKey::VWFont, "VWFont", "Arial Narrow", F::Text},
        {ReaderKey::dispFN, "dispFN", "False", F::Truth},
        {ReaderKey::checkSb1Line, "checkSb1Line", "0", F::CheckBox},
        {ReaderKey::txtNV, "txtNV", "1", F::Number},
        {ReaderKey::cmbLang, "cmbLang", "English", F::Text},
        {ReaderKey::txtBack, "txtBack", "16777215", F::Color},
        {ReaderKey::txtButtons, "txtButtons", "14737632", F::Color},
        {ReaderKey::numspaces, "numspaces", "1", F::Number},
        {ReaderKey::txtFSpaces, "txtFSpaces", "1", F::Number},
        {ReaderKey::frmHU, "frmHU", "1", F::Truth},
        {ReaderKey::opHM0, "opHM0", "0", F::Truth},
        {ReaderKey::frmHUcolor, "frmHUcolor", "Yellow", F::Text},
        {ReaderKey::seekrefuge, "seekrefuge", "0", F::CheckBox},
        {ReaderKey::aboutUsStartup, "startup", "", F::YesNo},
        {ReaderKey::frmHVW, "frmHVW", "-", F::Truth},
        {ReaderKey::TableOfContents, "TableOfContents", "-", F::YesNo},
        {ReaderKey::autospeed, "autospeed", "-", F::Text},
        {ReaderKey::setSura, "setSura", "-", F::Number},
        {ReaderKey::setVerse, "setVerse", "-", F::Number},
        {ReaderKey::opFT, "opFT", "-", F::Truth},
        {ReaderKey::opUFT, "opUFT", "-", F::Truth},
        {ReaderKey::chkBold, "chkBold", "-", F::CheckBox},
        {ReaderKey::chkItalics, "chkItalics", "-", F::CheckBox},
        {ReaderKey::chkUnderline, "chkUnderline", "-", F::CheckBox},
        {ReaderKey::copyFont, "copyFont", "-", F::Text},
        {ReaderKey::custsearch, "custsearch", "-", F::Text},
        {ReaderKey::customs, "customs", "-", F::Text},
        {ReaderKey::databasePassword, "databasePassword", "-", F::Text},
        {ReaderKey::highlightMatches, "check5", "-", F::CheckBox},
        {ReaderKey::programPath, "path", "-", F::Text},
    };
    QCOMPARE(qsizetype(std::size(rows)), readerSettingsTable().size());
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.key) << QString::fromLatin1(row.name)
                                << QString::fromUtf8(row.firstUse) << row.format;
}

void DisplayTest::settingsTable()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, firstUse);
    QFETCH(SettingFormat, format);
    const ReaderSettingInfo &info = readerSettingInfo(ReaderKey(key));
    QCOMPARE(info.name, name);
    QCOMPARE(info.format, format);
    QVERIFY(!info.writtenBy.isEmpty() && !info.readBy.isEmpty());
    QCOMPARE(info.firstUse.has_value(), firstUse != QLatin1String("-"));

    // The first-use values as the store holds them, each in its own root.
    const QString app = info.root == SettingRoot::Reader        ? installationFolder()
                        : info.root == SettingRoot::ProgramPath ? QStringLiteral("VN")
                                                                : programSettingsName();
    const QString section = info.root == SettingRoot::Reader    ? programSettingsName()
                            : info.root == SettingRoot::AboutUs ? QStringLiteral("about us")
                            : info.root == SettingRoot::ProgramPath
                                ? QStringLiteral("VN")
                                : QStringLiteral("Search Config");
    if (info.firstUse)
        QCOMPARE(getSetting(app, section, name, QStringLiteral("unset")), firstUse);
    // Names compare without regard to letter case.
    QVERIFY(saveSetting(app, section, name.toLower(), QStringLiteral("7")));
    QCOMPARE(readerSetting(ReaderKey(key)), QStringLiteral("7"));
}

void DisplayTest::damagedNumbersReadAsFirstUse_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("verses per page") << int(ReaderKey::txtNV) << "abc"
                                     << "1";
    QTest::newRow("verse size") << int(ReaderKey::subSize) << "big"
                                << "14";
    QTest::newRow("empty stays empty") << int(ReaderKey::YNSize) << ""
                                       << "";
    QTest::newRow("a number stays") << int(ReaderKey::numspaces) << "2.5"
                                    << "2.5";
    QTest::newRow("no first-use value") << int(ReaderKey::setSura) << "fast"
                                        << "";
    QTest::newRow("colour") << int(ReaderKey::txtBack) << "abc"
                            << "16777215";
    QTest::newRow("unset colour stays") << int(ReaderKey::txtButtons) << "-1"
                                        << "-1";
    QTest::newRow("check box") << int(ReaderKey::seekrefuge) << "yes"
                               << "0";
    QTest::newRow("text is text") << int(ReaderKey::VWFont) << "abc"
                                  << "abc";
    QTest::newRow("truth values are read by their readers") << int(ReaderKey::frmHU) << "on"
                                                            << "on";
}

void DisplayTest::damagedNumbersReadAsFirstUse()
{
    QFETCH(int, key);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QVERIFY(saveReaderSetting(ReaderKey(key), stored));
    QCOMPARE(readerSetting(ReaderKey(key)), read);
    if (ReaderKey(key) == ReaderKey::subSize)
        QCOMPARE(readVerseFormatOptions().verseSizeCode, std::optional<int>(28));
}

// ---------------------------------------------------------------- display settings

void DisplayTest::loadsFromTheStore_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value, after the first-use values
    QTest::addColumn<QStringList>("shown");  // control=text, or control=ticked/cleared/shown/hidden
    QTest::newRow("first-use values")
        << QStringList{}
        << QStringList{"txtNV=1",          "txtSpaces=1",         "txtFspaces=1",
                       "subSize=14",       "VWSize=14",           "FNSize=12",
                       "YNSize=12",        "VWFont=Arial Narrow", "cboWord=Yellow",
                       "cmbLang=English",  "opHM(1)=ticked",      "opHM(0)=cleared",
                       "cboWord=shown",    "dispFN=cleared",      "opHL(0)=ticked",
                       "txtBack=16777215", "disAboutus=cleared",  "disTOC=cleared"};
    QTest::newRow("emphasis keys unset")
        << QStringList{"frmHU=", "opHM0="}
        << QStringList{"opHM(1)=ticked", "opHM(0)=ticked", "Label14=shown"};
    QTest::newRow("colour highlight off")
        << QStringList{"frmHU=False", "frmHUcolor=Cyan"}
        << QStringList{"opHM(1)=cleared", "cboWord=hidden", "Label14=hidden", "cboWord=Cyan"};
    QTest::newRow("hidden boxes keep their values")
        << QStringList{"startup=no", "TableOfContents=No", "frmHVW=False",
                       "dispFN=1",   "seekrefuge=1",       "checkSb1Line=1"}
        << QStringList{"disAboutus=ticked", "disTOC=ticked",     "opHL(1)=ticked",
                       "dispFN=ticked",     "seekrefuge=ticked", "checkSb1Line=ticked"};
    QTest::newRow("exactly no") << QStringList{"startup=No", "TableOfContents=no"}
                                << QStringList{"disAboutus=cleared", "disTOC=cleared"};
    QTest::newRow("unknown highlight colour")
        << QStringList{"frmHUcolor=Purple"} << QStringList{"cboWord=Yellow"};
}

void DisplayTest::loadsFromTheStore()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    for (const QString &pair : stored) {
        const QString name = pair.section(u'=', 0, 0);
        for (const ReaderSettingInfo &info : readerSettingsTable()) {
            if (info.name == name)
                saveReaderSetting(info.key, pair.section(u'=', 1));
        }
    }
    unloadSingleWindow<disform>();
    disform *settings = singleWindow<disform>();
    for (const QString &pair : shown) {
        const QString name = pair.section(u'=', 0, 0);
        const QString want = pair.section(u'=', 1);
        QWidget *control = settings->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        if (want == QLatin1String("shown") || want == QLatin1String("hidden")) {
            QCOMPARE(control->isVisibleTo(settings), want == QLatin1String("shown"));
        } else if (auto *box = qobject_cast<QAbstractButton *>(control);
                   box && (want == QLatin1String("ticked") || want == QLatin1String("cleared"))) {
            QVERIFY2(box->isChecked() == (want == QLatin1String("ticked")), qPrintable(pair));
        } else if (auto *list = qobject_cast<QComboBox *>(control)) {
            QCOMPARE(list->currentText(), want);
        } else {
            QCOMPARE(qobject_cast<QLineEdit *>(control)->text(), want);
        }
    }
}

void DisplayTest::applySavesEveryKey()
{
    disform *settings = openSettings();
    QVERIFY(settings);
    QCOMPARE(settings->windowTitle(), QStringLiteral("Display Settings"));
    child<QComboBox>(settings, "subSize")->setCurrentText(QStringLiteral("16.5"));
    child<QComboBox>(settings, "FNSize")->setCurrentText(QStringLiteral("11"));
    child<QComboBox>(settings, "YNSize")->setCurrentText(QStringLiteral("abc"));
    child<QComboBox>(settings, "VWFont")->setCurrentText(QStringLiteral("Verdana"));
    for (const char *name : {"dispFN", "checkSb1Line", "seekrefuge", "disAboutus", "opHM(0)"})
        child<QCheckBox>(settings, name)->setChecked(true);
    QTest::mouseClick(child<QCheckBox>(settings, "opHM(1)"), Qt::LeftButton);
    QVERIFY(!settings->cboWord()->isVisible());
    child<QRadioButton>(settings, "opHL(1)")->setChecked(true);
    settings->cboWord()->selectNamed(QStringLiteral("Navy"));
    QLineEdit *spaces = child<QLineEdit>(settings, "txtSpaces");
    spaces->clear();
    QTest::keyClicks(spaces, QStringLiteral("3"));
    child<QLineEdit>(settings, "txtFspaces")->clear();
    click(settings, "Command3");

    const QMap<QString, QString> expected = {{"subSize", "16.5"},     {"VWSize", "16.5"},
                                             {"FNSize", "11"},        {"YNSize", "12"},
                                             {"VWFont", "Verdana"},   {"dispFN", "1"},
                                             {"txtNV", "1"},          {"cmbLang", "English"},
                                             {"txtBack", "16777215"}, {"txtButtons", "14737632"},
                                             {"numspaces", "3"},      {"txtFSpaces", ""},
                                             {"frmHVW", "False"},     {"frmHU", "0"},
                                             {"opHM0", "1"},          {"frmHUcolor", "Navy"},
                                             {"checkSb1Line", "1"},   {"seekrefuge", "1"},
                                             {"startup", "no"},       {"TableOfContents", "Yes"}};
    const QMap<QString, QString> stored = storedValues();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(stored.value(it.key()) == it.value(), qPrintable(it.key()));
    // "abc" is saved as typed and reads as the first-use size.
    QCOMPARE(readerSettingNamed(QStringLiteral("YNSize")), QStringLiteral("abc"));
    QVERIFY(settings->isVisible());
    QCOMPARE(displayValues().highlightColor, 8388608);
    QVERIFY(m_app->dialogs.messages().isEmpty());
}

// OK on a full disk: every settings file keeps what it had, and the reader is told once.
void DisplayTest::fullDiskKeepsTheSettings()
{
    SmallFileSystem disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString ownRoot = m_app->settings.path();
    qputenv("XDG_CONFIG_HOME", disk.path().toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        clearWindows();
        qputenv("XDG_CONFIG_HOME", ownRoot.toLocal8Bit());
    });
    writeFirstUseValues();
    saveReaderSetting(ReaderKey::seekrefuge, QStringLiteral("1"));
    saveReaderSetting(ReaderKey::aboutUsStartup, QStringLiteral("no"));
    const QMap<QString, QString> before = storedValues();
    QMap<QString, QByteArray> files;
    for (const QString &name :
         QDir(disk.filePath(QStringLiteral("velnora"))).entryList(QDir::Files))
        files[name] = readAll(disk.filePath(QStringLiteral("velnora/") + name));

    disform *settings = openSettings();
    QVERIFY(settings);
    child<QComboBox>(settings, "subSize")->setCurrentText(QStringLiteral("20"));
    child<QCheckBox>(settings, "seekrefuge")->setChecked(false);
    m_app->dialogs.clear();
    QVERIFY(disk.fill());
    click(settings, "Command1");

    const QStringList said = m_app->dialogs.messageTexts();
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first(), QStringLiteral("Velnora cannot keep its settings in \"") + disk.path() +
                               QStringLiteral("/velnora\": No space left on device.\n\n"
                                              "The settings files there keep the values they "
                                              "had. Velnora goes on, but settings changed from "
                                              "now on are not kept."));
    disk.release();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(readAll(disk.filePath(QStringLiteral("velnora/") + it.key())) == it.value(),
                 qPrintable(it.key()));
    QCOMPARE(storedValues(), before);
}

void DisplayTest::cancelAndEscapeChangeNothingElsewhere_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("group");
    for (const char *how : {"Cancel", "Esc"}) {
        for (const char *group : {"sizes", "verses", "boxes", "emphasis", "colours", "language"})
            QTest::addRow("%s %s", how, group) << how << group;
    }
}

void DisplayTest::cancelAndEscapeChangeNothingElsewhere()
{
    QFETCH(QString, how);
    QFETCH(QString, group);
    QVERIFY(QFile::copy(m_app->installPath(QStringLiteral("English.ttb")),
                        m_app->installPath(QStringLiteral("Second.ttb"))));
    unloadSingleWindow<disform>();
    disform *settings = openSettings();
    QVERIFY(settings);
    const QMap<QString, QString> before = storedValues();
    const DisplayValues applied = displayValues();
    const QString pane = m_window->Msg2()->text();

    QString control;
    QString value;
    if (group == QLatin1String("sizes")) {
        control = QStringLiteral("subSize");
        value = QStringLiteral("19");
        child<QComboBox>(settings, "subSize")->setCurrentText(value);
    } else if (group == QLatin1String("verses")) {
        control = QStringLiteral("txtNV");
        value = QStringLiteral("4");
        child<QLineEdit>(settings, "txtNV")->setText(value);
    } else if (group == QLatin1String("boxes")) {
        control = QStringLiteral("dispFN");
        child<QCheckBox>(settings, "dispFN")->setChecked(true);
    } else if (group == QLatin1String("emphasis")) {
        control = QStringLiteral("cboWord");
        value = QStringLiteral("Red");
        settings->cboWord()->selectNamed(value);
    } else if (group == QLatin1String("colours")) {
        control = QStringLiteral("txtBack");
        value = QStringLiteral("255");
        m_app->dialogs.colors = {255};
        click(settings, "cmdBack");
    } else {
        control = QStringLiteral("cmbLang");
        value = QStringLiteral("Second");
        settings->cmbLang()->setCurrentText(value);
    }
    if (how == QLatin1String("Esc"))
        QTest::keyClick(child<QWidget>(settings, "txtNV"), Qt::Key_Escape);
    else
        click(settings, "Command2");

    QVERIFY(settings->isHidden());
    QCOMPARE(storedValues(), before);
    QCOMPARE(displayValues().language, applied.language);
    QCOMPARE(displayValues().background, applied.background);
    QCOMPARE(displayValues().highlightColor, applied.highlightColor);
    QCOMPARE(m_window->Msg2()->text(), pane);
    QCOMPARE(windowColour(m_window), white);
    // A verse shown afterwards still comes from the language in use.
    m_window->navigator()->nextSura();
    QCOMPARE(QFileInfo(m_window->languageDatabase()->path()).fileName(),
             QStringLiteral("English.ttb"));

    // Reopened, the window shows what was changed; the next Apply saves it.
    QVERIFY(openSettings());
    QWidget *changed = settings->findChild<QWidget *>(control);
    if (auto *list = qobject_cast<QComboBox *>(changed))
        QCOMPARE(list->currentText(), value);
    else if (auto *box = qobject_cast<QLineEdit *>(changed))
        QCOMPARE(box->text(), value);
    else
        QVERIFY(qobject_cast<QCheckBox *>(changed)->isChecked());
    click(settings, "Command3");
    QVERIFY(storedValues() != before);
}

// After Apply the window keeps the focus, so that Esc closes it and asks nothing; after OK
// the main window has it.
void DisplayTest::applyKeepsTheFocusOkGivesItBack()
{
    disform *settings = openSettings();
    QVERIFY(settings);
    QVERIFY(QTest::qWaitForWindowActive(settings));
    click(settings, "Command3");
    // The activation a window asks for arrives through the event loop.
    QTest::qWait(100);
    QCOMPARE(QApplication::activeWindow(), settings);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == settings);
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(settings->isHidden());
    QVERIFY(m_app->dialogs.calls.isEmpty());

    QVERIFY(openSettings());
    QVERIFY(QTest::qWaitForWindowActive(settings));
    click(settings, "Command1");
    QVERIFY(settings->isHidden());
    QTRY_COMPARE(QApplication::activeWindow(), m_window);
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void DisplayTest::versesPerPageOnApply_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("pageStep");
    QTest::newRow("empty") << ""
                           << "1" << 1;
    QTest::newRow("zero") << "0"
                          << "1" << 1;
    QTest::newRow("no number") << "abc"
                               << "1" << 1;
    QTest::newRow("rounds to nothing") << "0.4"
                                       << "1" << 1;
    QTest::newRow("negative") << "-2"
                              << "1" << 1;
    QTest::newRow("half to even below") << "2.5"
                                        << "2.5" << 2;
    QTest::newRow("half to even above") << "3.5"
                                        << "3.5" << 4;
}

void DisplayTest::versesPerPageOnApply()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(int, pageStep);
    disform *settings = openSettings();
    QVERIFY(settings);
    child<QLineEdit>(settings, "txtNV")->setText(typed);
    click(settings, "Command3");
    QCOMPARE(readerSettingNamed(QStringLiteral("txtNV")), saved);
    QCOMPARE(child<QLineEdit>(settings, "txtNV")->text(), saved);
    QCOMPARE(m_window->RecScroll()->pageStep(), pageStep);
    QCOMPARE(m_window->versesPerPage(), saved);
}

void DisplayTest::okRefusesAHighlightLikeTheTheme()
{
    disform *settings = openSettings();
    QVERIFY(settings);
    settings->cboWord()->selectNamed(QStringLiteral("Yellow"));
    m_app->dialogs.colors = {65535};
    click(settings, "cmdBack");
    QCOMPARE(settings->txtBack()->text(), QStringLiteral("65535"));
    click(settings, "Command1");
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{"The background/button color should not be equal to the text highlight "
                         "color."});
    QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Critical);
    QVERIFY(settings->isVisible());
    QCOMPARE(readerSetting(ReaderKey::txtBack), QStringLiteral("16777215"));

    // Apply alone makes no test; OK with another colour applies and hides.
    click(settings, "Command3");
    QCOMPARE(readerSetting(ReaderKey::txtBack), QStringLiteral("65535"));
    settings->cboWord()->selectNamed(QStringLiteral("Red"));
    click(settings, "Command1");
    QVERIFY(settings->isHidden());
    QCOMPARE(readerSetting(ReaderKey::frmHUcolor), QStringLiteral("Red"));
}

void DisplayTest::resetFillsDefaultsAndSavesNothing()
{
    disform *settings = openSettings();
    QVERIFY(settings);
    child<QComboBox>(settings, "subSize")->setCurrentText(QStringLiteral("18"));
    child<QCheckBox>(settings, "opHM(0)")->setChecked(true);
    child<QRadioButton>(settings, "opHL(1)")->setChecked(true);
    settings->txtBack()->setText(QStringLiteral("255"));
    const QMap<QString, QString> before = storedValues();
    click(settings, "Command4");
    QCOMPARE(storedValues(), before);
    QCOMPARE(child<QComboBox>(settings, "subSize")->currentText(), QStringLiteral("14"));
    QCOMPARE(child<QComboBox>(settings, "VWFont")->currentText(), QStringLiteral("Arial Narrow"));
    QCOMPARE(settings->txtBack()->text(), QStringLiteral("16777215"));
    QCOMPARE(buttonColour(child<QPushButton>(settings, "cmdBack")), white);
    QCOMPARE(settings->txtButtons()->text(), QStringLiteral("14737632"));
    QCOMPARE(settings->cboWord()->currentText(), QStringLiteral("Yellow"));
    QVERIFY(child<QCheckBox>(settings, "opHM(1)")->isChecked());
    QVERIFY(!child<QCheckBox>(settings, "opHM(0)")->isChecked());
    QVERIFY(child<QRadioButton>(settings, "opHL(1)")->isChecked());
}

void DisplayTest::languageChange()
{
    // A second language: a copy of English whose first verse says something else.
    QVERIFY(QFile::copy(m_app->installPath(QStringLiteral("English.ttb")),
                        m_app->installPath(QStringLiteral("Second.ttb"))));
    QVERIFY(execSql(QStringLiteral("Second"),
                    QStringLiteral("update Lumtex set Words=?1 where sura=1 and verse=1"),
                    {QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs21 [1:1] "
                                    "In the second language.\\par}")}));
    unloadSingleWindow<disform>();
    disform *settings = openSettings();
    QVERIFY(settings);
    QVERIFY(settings->cmbLang()->findText(QStringLiteral("Second")) >= 0);

    // Unchanged, Apply does not rebuild the window: it stays where it is.
    m_window->navigator()->selectSuraEntry(2);
    click(settings, "Command3");
    QCOMPARE(m_window->currentVerse()->sura, 2);

    // Changed, the window is rebuilt on the other database.
    settings->cmbLang()->setCurrentText(QStringLiteral("second"));
    click(settings, "Command3");
    QCOMPARE(readerSetting(ReaderKey::cmbLang), QStringLiteral("Second"));
    QCOMPARE(displayValues().language, QStringLiteral("Second"));
    QCOMPARE(settings->languageInUse(), QStringLiteral("Second"));
    QVERIFY(m_window->Msg2()->text().contains(QStringLiteral("In the second language.")));
    QVERIFY(m_app->dialogs.messages().isEmpty());

    // A name that is no installed database keeps the language in use, and says so.
    settings->cmbLang()->setCurrentText(QStringLiteral("../English"));
    click(settings, "Command3");
    QCOMPARE(m_app->dialogs.messages().size(), 1);
    QVERIFY(m_app->dialogs.last().text.contains(QStringLiteral("../English")));
    QCOMPARE(settings->cmbLang()->currentText(), QStringLiteral("Second"));
    QCOMPARE(readerSetting(ReaderKey::cmbLang), QStringLiteral("Second"));

    // The database of the language in use is gone: English it is.
    m_app->dialogs.clear();
    QVERIFY(QFile::remove(m_app->installPath(QStringLiteral("Second.ttb"))));
    click(settings, "Command3");
    QCOMPARE(settings->cmbLang()->currentText(), QStringLiteral("English"));
    QCOMPARE(readerSetting(ReaderKey::cmbLang), QStringLiteral("English"));
    QVERIFY(!m_window->Msg2()->text().contains(QStringLiteral("second language")));
}

void DisplayTest::colourButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<std::optional<qint32>>>("answers");
    QTest::addColumn<QString>("box");  // the colour box afterwards
    QTest::addColumn<QColor>("shown"); // the button's colour afterwards
    QTest::addColumn<QString>("picked");
    using Answers = QList<std::optional<qint32>>;
    QTest::newRow("background picked")
        << "cmdBack" << Answers{255} << "255" << QColor(255, 0, 0) << "255";
    QTest::newRow("buttons picked")
        << "cmdButtons" << Answers{65280} << "65280" << QColor(0, 255, 0) << "65280";
    QTest::newRow("cancelled") << "cmdBack" << Answers{-1} << "16777215" << white << "-1";
    QTest::newRow("picker cannot be called")
        << "cmdButtons" << Answers{std::nullopt} << "14737632" << QColor(0xE0, 0xE0, 0xE0) << "";
    QTest::newRow("a failed call after a choice changes nothing")
        << "cmdBack" << Answers{255, std::nullopt} << "255" << QColor(255, 0, 0) << "255";
}

void DisplayTest::colourButtons()
{
    QFETCH(QString, button);
    QFETCH(QList<std::optional<qint32>>, answers);
    QFETCH(QString, box);
    QFETCH(QColor, shown);
    QFETCH(QString, picked);
    disform *settings = openSettings();
    QVERIFY(settings);
    const QMap<QString, QString> before = storedValues();
    m_app->dialogs.colors = answers;
    for (int i = 0; i < answers.size(); ++i)
        click(settings, button);
    const auto pickers = std::count_if(m_app->dialogs.calls.cbegin(), m_app->dialogs.calls.cend(),
                                       [](const FakeDialogService::Call &c) {
                                           return c.kind == FakeDialogService::Kind::ColorPicker;
                                       });
    QCOMPARE(pickers, answers.size());
    QCOMPARE(m_app->dialogs.last().title, button == QLatin1String("cmdBack")
                                              ? QStringLiteral("Background Color")
                                              : QStringLiteral("Buttons Color"));
    QCOMPARE(m_app->dialogs.last().defaultColor, 0);
    QLineEdit *colourBox =
        button == QLatin1String("cmdBack") ? settings->txtBack() : settings->txtButtons();
    QCOMPARE(colourBox->text(), box);
    QCOMPARE(buttonColour(child<QPushButton>(settings, button)), shown);
    QCOMPARE(settings->pickedColor(), picked);
    // Nothing is saved, and no window changes colour before Apply.
    QCOMPARE(storedValues(), before);
    QCOMPARE(windowColour(m_window), white);
}

void DisplayTest::colourButtonWithTheRealPicker()
{
    disform *settings = openSettings();
    QVERIFY(settings);
    QtDialogService realDialogs;
    setDialogService(&realDialogs);
    const auto restore = qScopeGuard([this] { setDialogService(&m_app->dialogs); });
    bool pressed = false;
    // The picker is the program's own modal window: OK takes its current colour, the
    // black it starts at when no colour is given.
    QTimer::singleShot(0, [&] {
        QDialog *picker = nullptr;
        QTRY_VERIFY((picker = qobject_cast<QDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(picker->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(picker->windowTitle(), QStringLiteral("Background Color"));
        click(picker, "cmdOK");
        pressed = true;
    });
    click(settings, "cmdBack");
    QVERIFY(pressed);
    QCOMPARE(settings->txtBack()->text(), QStringLiteral("0"));
    QCOMPARE(buttonColour(child<QPushButton>(settings, "cmdBack")), QColor(0, 0, 0));
}

// ---------------------------------------------------------------- colour theme

void DisplayTest::themeReachesOpenAndLaterWindows()
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    // Windows open before the change: the table of contents hides on Esc and comes back.
    frmContactus *contact = singleWindow<frmContactus>();
    QList<QWidget *> openBefore = {singleWindow<frmTOC>(), singleWindow<frmAU>(),
                                   singleWindow<frmSpeedS>(), contact};
    disform *settings = openSettings();
    QVERIFY(settings);
    m_app->dialogs.colors = {colorFromRgb(32, 32, 48), colorFromRgb(90, 60, 20)};
    click(settings, "cmdBack");
    click(settings, "cmdButtons");
    click(settings, "Command3");

    const QColor dark(32, 32, 48);
    const QColor brown(90, 60, 20);
    QCOMPARE(windowColour(m_window), dark);
    QCOMPARE(m_window->Msg2()->palette().color(QPalette::Base), dark);
    QCOMPARE(m_window->Msg2()->palette().color(QPalette::Text), QColor(Qt::white));
    for (const char *list : {"sqCh", "comboApp"})
        QCOMPARE(m_window->findChild<QComboBox *>(list)->palette().color(QPalette::Base), dark);
    QCOMPARE(buttonColour(m_window->button(QStringLiteral("cmdSearchShow"))), brown);
    QVERIFY(buttonColour(m_window->button(QStringLiteral("cmdYourNote"))) != brown);
    // The menu captions and the viewer's tool-bar captions stand out of the dark colour.
    QCOMPARE(windowColour(m_window->menuBar()), dark);
    QVERIFY(lightPixels(m_window->menuBar()->grab()) > 100);
    QToolBar *tools = singleWindow<frmViewer>()->findChild<QToolBar *>();
    QVERIFY(tools);
    QVERIFY(lightPixels(tools->grab()) > 100);
    // The arrows at the ends of a scroll bar stand out of its light buttons.
    QScrollBar *slider = m_window->RecScroll();
    const QImage bar = slider->grab().toImage();
    int arrowPixels = 0;
    // Inside the left arrow's button, away from its edges.
    for (int y = 3; y < bar.height() - 3; ++y)
        for (int x = 2; x < bar.height() - 6; ++x)
            arrowPixels += QColor(bar.pixel(x, y)).lightness() < 120 ? 1 : 0;
    QVERIFY2(arrowPixels > 5, qPrintable(QString::number(arrowPixels)));
    QCOMPARE(windowColour(jump), dark);
    QCOMPARE(buttonColour(child<QPushButton>(jump, "Command3")), brown);
    for (QWidget *open : openBefore) {
        QCOMPARE(windowColour(open), dark);
        for (QPushButton *button : open->findChildren<QPushButton *>()) {
            if (!button->objectName().startsWith(QLatin1String("lblEmail")))
                QCOMPARE(buttonColour(button), brown);
        }
    }
    // The e-mail links stand out of the dark colour too.
    QWidget *link = child<QPushButton>(contact, "lblEmail1");
    const QPixmap shown = contact->grab();
    QVERIFY(lightPixels(shown.copy(link->geometry())) > 20);
    QVERIFY(child<QLineEdit>(jump, "text1")->palette().color(QPalette::Base) != dark);
    QCOMPARE(windowColour(settings), dark);
    QCOMPARE(windowColour(child<QWidget>(settings, "frmHU")), dark);
    QCOMPARE(buttonColour(child<QPushButton>(settings, "Command1")), brown);
    QVERIFY(buttonColour(child<QPushButton>(settings, "Command4")) != brown);
    QVERIFY(buttonColour(child<QPushButton>(settings, "cmdBack")) == dark);
    // Created hidden by the theme, the highlight dialog has its colours too.
    frmAEH *highlight = existingSingleWindow<frmAEH>();
    QVERIFY(highlight && highlight->isHidden());
    QCOMPARE(buttonColour(child<QPushButton>(highlight, "Command3")), brown);

    // Windows that load afterwards take the theme themselves.
    unloadSingleWindow<frmJLoc>();
    QCOMPARE(windowColour(singleWindow<frmJLoc>()), dark);
    m_window->findChild<QAction *>(QStringLiteral("mnuONW"))->trigger();
    Velnora2 *second = currentMainWindow();
    QVERIFY(second != m_window);
    QCOMPARE(windowColour(second), dark);
    QCOMPARE(buttonColour(second->button(QStringLiteral("Command5"))), brown);
}

void DisplayTest::optionIndicatorsOnTheTheme_data()
{
    QTest::addColumn<QColor>("background");
    QTest::newRow("dark") << QColor(32, 32, 48);
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("light after dark") << QColor(255, 255, 255);
}

void DisplayTest::optionIndicatorsOnTheTheme()
{
    // The chosen option shows a mark in the text's colour, the others an empty indicator
    // on the background's side, which stands out of the background.
    QFETCH(QColor, background);
    disform *settings = openSettings();
    QVERIFY(settings);
    m_app->dialogs.colors = {colorFromRgb(32, 32, 48),
                             colorFromRgb(background.red(), background.green(), background.blue())};
    click(settings, "cmdBack");
    click(settings, "Command3");
    click(settings, "cmdBack");
    click(settings, "Command3");
    frmBR *backup = singleWindow<frmBR>();
    QCOMPARE(windowColour(backup), background);
    backup->Option2()->setChecked(true);
    const auto centre = [](QRadioButton *option) {
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect indicator =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        return qGray(option->grab().toImage().pixel(indicator.center()));
    };
    const bool dark = qGray(background.rgb()) < 128;
    const int chosen = centre(backup->Option2());
    QVERIFY2(dark ? chosen > 150 : chosen < 100, qPrintable(QString::number(chosen)));
    for (QRadioButton *other : {backup->Option1(), backup->Option3(), backup->Option4()}) {
        const int empty = centre(other);
        QVERIFY2(dark ? empty < 128 : empty > 200, qPrintable(QString::number(empty)));
        QVERIFY2(std::abs(chosen - empty) > 60, qPrintable(QString::number(empty)));
        if (dark)
            QVERIFY2(empty - qGray(background.rgb()) > 25, qPrintable(QString::number(empty)));
    }
}

void DisplayTest::bodyprocessHalves_data()
{
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("created");  // the jump dialog, which has buttons
    QTest::addColumn<QColor>("window"); // the jump dialog's background afterwards
    QTest::addColumn<QColor>("button"); // its "OK" afterwards
    QTest::newRow("both unset") << ""
                                << "-1" << false << white << designButton;
    QTest::newRow("buttons only") << "-1"
                                  << "255" << true << white << QColor(255, 0, 0);
    QTest::newRow("background only") << "65280"
                                     << "" << true << QColor(0, 255, 0) << designButton;
    QTest::newRow("background no colour ends it") << "abc"
                                                  << "255" << false << white << designButton;
}

void DisplayTest::bodyprocessHalves()
{
    QFETCH(QString, back);
    QFETCH(QString, buttons);
    QFETCH(bool, created);
    QFETCH(QColor, window);
    QFETCH(QColor, button);
    disform *settings = singleWindow<disform>();
    // Windows made hidden at loading are unloaded, to see which the routine creates.
    unloadSingleWindow<frmJLoc>();
    unloadSingleWindow<frmAEH>();
    settings->txtBack()->setText(back);
    settings->txtButtons()->setText(buttons);
    click(settings, "Command3");

    frmJLoc *jump = existingSingleWindow<frmJLoc>();
    QCOMPARE(jump != nullptr, created);
    QCOMPARE(existingSingleWindow<frmAEH>() != nullptr, created);
    if (!jump)
        return;
    QCOMPARE(windowColour(jump), window);
    QCOMPARE(buttonColour(child<QPushButton>(jump, "Command1")), button);
}

void DisplayTest::notesProcess()
{
    saveReaderSetting(ReaderKey::txtBack, QStringLiteral("255"));
    saveReaderSetting(ReaderKey::txtButtons, QStringLiteral("-1"));
    unloadSingleWindow<disform>();
    singleWindow<disform>();
    QWidget notes;
    auto *update = new QPushButton(QStringLiteral("Update"), &notes);
    const QColor design = buttonColour(update);
    NotesProcess(&notes);
    QCOMPARE(windowColour(&notes), QColor(255, 0, 0));
    QCOMPARE(buttonColour(update), design);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The theme colours the backup window of the study tools too.
    installBackupWindow();
    DisplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display.moc"
