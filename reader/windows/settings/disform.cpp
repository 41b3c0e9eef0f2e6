#include "disform.h"

#include "ColorValueGui.h"
#include "ColourTheme.h"
#include "Database.h"
#include "DesignLook.h"
#include "DialogService.h"
#include "DisplaySettingsRules.h"
#include "DisplayValues.h"
#include "FileExists.h"
#include "HighlightColorList.h"
#include "InstallationFolder.h"
#include "LanguageChoice.h"
#include "MainWindowRules.h"
#include "NamedWidgets.h"
#include "ReadableText.h"
#include "ReaderSettings.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "ctrTintwell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velnora {

namespace {

const QString kEnglish = QStringLiteral("English");
const QString kColourClash =
    QStringLiteral("The background/button color should not be equal to the text highlight color.");

QString storedLanguageOrEnglish()
{
    const QString stored = readerSetting(ReaderKey::cmbLang);
    return stored.isEmpty() ? kEnglish : stored;
}

// A truth value as the window's loading takes it: true when it cannot be read.
bool trueOrUnreadable(ReaderKey key)
{
    bool readable = false;
    const bool value = vbTruth(readerSetting(key), &readable);
    return value || !readable;
}

// A check box from a stored integer ("1" ticks it, "0" clears it); other values leave it.
void checkFromInteger(QCheckBox *box, ReaderKey key)
{
    bool ok = false;
    const qint64 value = vbInteger(readerSetting(key), &ok);
    if (ok && (value == 0 || value == 1))
        box->setChecked(value == 1);
}

QString checkText(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QComboBox *makeList(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *list = named(new QComboBox(parent), name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setCurrentText(QString());
    return list;
}

QLineEdit *makeBox(QWidget *parent, const char *name)
{
    QLineEdit *box = namedLineEdit(parent, name);
    box->setFixedWidth(48);
    return box;
}

// "Display" [box] "verse(s) per page": a box set between two words.
QHBoxLayout *boxBetween(QWidget *parent, const QString &before, QLineEdit *box,
                        const QString &after)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(before, parent));
    row->addWidget(box);
    row->addWidget(new QLabel(after, parent));
    row->addStretch(1);
    return row;
}

} // namespace

disform::disform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("disform"));
    setWindowTitle(QStringLiteral("Display Settings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    applyDesignLook(this);

    buildControls();
    load();
}

disform::~disform()
{
    withdrawDisplayValues();
}

void disform::buildControls()
{
    auto *page = new QVBoxLayout(this);

    auto *top = new QGridLayout;
    m_cmbLang = makeList(this, "cmbLang", {});
    m_vwFont = makeList(this, "VWFont",
                        {QStringLiteral("Arial"), QStringLiteral("Arial Narrow"),
                         QStringLiteral("Garamond"), QStringLiteral("Microsoft Sans Serif"),
                         QStringLiteral("Times New Roman"), QStringLiteral("Verdana")});
    top->addWidget(new QLabel(QStringLiteral("Language: "), this), 0, 0);
    top->addWidget(m_cmbLang, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Font Name:"), this), 1, 0);
    top->addWidget(m_vwFont, 1, 1);
    top->setColumnStretch(1, 1);
    page->addLayout(top);

    auto *frame1 = named(new QGroupBox(QStringLiteral("Font Sizes"), this), "Frame1");
    auto *sizes = new QGridLayout(frame1);
    m_subSize = makeList(frame1, "subSize", pointSizeEntries());
    m_fnSize = makeList(frame1, "FNSize", pointSizeEntries());
    m_ynSize = makeList(frame1, "YNSize", pointSizeEntries());
    m_vwSize = makeList(frame1, "VWSize", verseNumberSizeEntries());
    m_vwSize->hide();
    auto *verseNumbers = new QLabel(QStringLiteral("Verse Numbers"), frame1);
    verseNumbers->hide();
    sizes->addWidget(new QLabel(QStringLiteral("Verses/Subtitles"), frame1), 0, 0);
    sizes->addWidget(m_subSize, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("Footnotes:"), frame1), 0, 2);
    sizes->addWidget(m_fnSize, 0, 3);
    sizes->addWidget(new QLabel(QStringLiteral("Your Notes:"), frame1), 0, 4);
    sizes->addWidget(m_ynSize, 0, 5);
    page->addWidget(frame1);

    m_txtNV = makeBox(this, "txtNV");
    m_txtSpaces = makeBox(this, "txtSpaces");
    m_txtFspaces = makeBox(this, "txtFspaces");
    page->addLayout(
        boxBetween(this, QStringLiteral("Display"), m_txtNV, QStringLiteral("verse(s) per page")));
    page->addLayout(boxBetween(this, QStringLiteral("Insert"), m_txtSpaces,
                               QStringLiteral("blank lines when displaying multiple verses")));
    page->addLayout(boxBetween(this, QStringLiteral("Insert"), m_txtFspaces,
                               QStringLiteral("blank lines between a verse and its footnotes")));

    m_dispFN =
        namedCheckBox(this, "dispFN", QStringLiteral("Do not display footnotes with verses"));
    m_checkSb1Line =
        namedCheckBox(this, "checkSb1Line", QStringLiteral("Reserve one line for subtitle"));
    m_seekrefuge =
        namedCheckBox(this, "seekrefuge", QStringLiteral("Do not display 16:98 at startup"));
    m_disAboutus =
        namedCheckBox(this, "disAboutus", QStringLiteral("Do not display the start-up screen"));
    m_disAboutus->hide();
    m_disTOC = namedCheckBox(this, "disTOC",
                             QStringLiteral("Do not display \"Table of Contents\" at startup"));
    m_disTOC->hide();
    for (QCheckBox *box : {m_dispFN, m_checkSb1Line, m_seekrefuge})
        page->addWidget(box);

    auto *frmHU = named(new QGroupBox(QStringLiteral("Highlight using"), this), "frmHU");
    auto *highlight = new QGridLayout(frmHU);
    m_opHM0 = namedCheckBox(frmHU, "opHM(0)", QStringLiteral("Capital && Bold"));
    m_opHM1 = namedCheckBox(frmHU, "opHM(1)", QStringLiteral("Text Highlight Color"));
    m_label14 = named(new QLabel(QStringLiteral("Select the Highlight Color"), frmHU), "Label14");
    m_cboWord = new HighlightColorList(frmHU);
    highlight->addWidget(m_opHM0, 0, 0);
    highlight->addWidget(m_opHM1, 1, 0);
    highlight->addWidget(m_label14, 0, 1);
    highlight->addWidget(m_cboWord, 1, 1);
    page->addWidget(frmHU);
    connect(m_opHM0, &QCheckBox::clicked, this, &disform::showHighlightChoice);
    connect(m_opHM1, &QCheckBox::clicked, this, &disform::showHighlightChoice);

    auto *frmHVW =
        named(new QGroupBox(QStringLiteral("Highlight in Verse Window"), this), "frmHVW");
    auto *enable = new QHBoxLayout(frmHVW);
    m_opHL0 = named(new QRadioButton(QStringLiteral("Enable"), frmHVW), "opHL(0)");
    m_opHL1 = named(new QRadioButton(QStringLiteral("Disable"), frmHVW), "opHL(1)");
    enable->addWidget(m_opHL0);
    enable->addWidget(m_opHL1);
    frmHVW->hide();

    m_txtBack = named(new QLineEdit(this), "txtBack");
    m_txtBack->hide();
    m_txtButtons = named(new QLineEdit(this), "txtButtons");
    m_txtButtons->hide();

    auto *colours = new QHBoxLayout;
    m_cmdBack = namedButton(this, "cmdBack", QStringLiteral("Background Color"));
    m_cmdButtons = namedButton(this, "cmdButtons", QStringLiteral("Button Color"));
    // These two show the colours chosen, so the theme leaves them alone.
    setThemeRole(m_cmdBack, ThemeRole::None);
    setThemeRole(m_cmdButtons, ThemeRole::None);
    colours->addWidget(m_cmdBack);
    colours->addWidget(m_cmdButtons);
    colours->addStretch(1);
    page->addLayout(colours);
    connect(m_cmdBack, &QPushButton::clicked, this, &disform::pickBackground);
    connect(m_cmdButtons, &QPushButton::clicked, this, &disform::pickButtons);

    auto *buttons = new QHBoxLayout;
    QPushButton *okButton = namedButton(this, "Command1", QStringLiteral("OK"));
    okButton->setDefault(true);
    QPushButton *apply = namedButton(this, "Command3", QStringLiteral("Apply"));
    QPushButton *cancelButton = namedButton(this, "Command2", QStringLiteral("Cancel"));
    QPushButton *reset = namedButton(this, "Command4", QStringLiteral("Reset to default"));
    setThemeRole(reset, ThemeRole::None);
    for (QPushButton *b : {okButton, apply, cancelButton, reset})
        buttons->addWidget(b);
    page->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &disform::ok);
    connect(apply, &QPushButton::clicked, this, &disform::Apply);
    connect(cancelButton, &QPushButton::clicked, this, &disform::cancel);
    connect(reset, &QPushButton::clicked, this, &disform::resetToDefault);

    m_cp = new ctrTintwell(this);
    m_cp->setObjectName(QStringLiteral("cp"));

    page->setSizeConstraint(QLayout::SetFixedSize);
}

void disform::load()
{
    m_languageInUse = storedLanguageOrEnglish();
    m_subSize->setCurrentText(readerSetting(ReaderKey::subSize));
    m_vwSize->setCurrentText(readerSetting(ReaderKey::VWSize));
    m_fnSize->setCurrentText(readerSetting(ReaderKey::FNSize));
    m_ynSize->setCurrentText(readerSetting(ReaderKey::YNSize));
    m_vwFont->setCurrentText(readerSetting(ReaderKey::VWFont));
    checkFromInteger(m_dispFN, ReaderKey::dispFN);
    m_txtBack->setText(readerSetting(ReaderKey::txtBack));
    m_txtButtons->setText(readerSetting(ReaderKey::txtButtons));
    showColour(m_cmdBack, m_txtBack->text(), defaultBackground);
    showColour(m_cmdButtons, m_txtButtons->text(), defaultButtons);
    m_txtNV->setText(readerSetting(ReaderKey::txtNV));
    m_txtSpaces->setText(readerSetting(ReaderKey::numspaces));
    m_txtFspaces->setText(readerSetting(ReaderKey::txtFSpaces));
    // The list is filled before its text is set, so that no entry replaces the text.
    m_cmbLang->addItems(installedLanguages());
    m_cmbLang->setCurrentText(storedLanguageOrEnglish());
    bool readable = false;
    const bool enabled = vbTruth(readerSetting(ReaderKey::frmHVW), &readable);
    (enabled || !readable ? m_opHL0 : m_opHL1)->setChecked(true);
    m_opHM1->setChecked(trueOrUnreadable(ReaderKey::frmHU));
    m_opHM0->setChecked(trueOrUnreadable(ReaderKey::opHM0));
    m_disAboutus->setChecked(readerSetting(ReaderKey::aboutUsStartup) == QLatin1String("no"));
    m_disTOC->setChecked(readerSetting(ReaderKey::TableOfContents) == QLatin1String("No"));
    checkFromInteger(m_seekrefuge, ReaderKey::seekrefuge);
    checkFromInteger(m_checkSb1Line, ReaderKey::checkSb1Line);
    if (!m_cboWord->selectNamed(readerSetting(ReaderKey::frmHUcolor)))
        m_cboWord->selectNamed(QStringLiteral("Yellow"));
    showHighlightChoice();
    publish();
    bodyprocess();
}

void disform::publish()
{
    DisplayValues values;
    values.language = m_cmbLang->currentText();
    values.background = m_txtBack->text();
    values.buttons = m_txtButtons->text();
    values.highlightColor = m_cboWord->color();
    publishDisplayValues(values);
}

void disform::bodyprocess()
{
    velnora::bodyprocess(this);
}

bool disform::doLang()
{
    const QString stored = readerSetting(ReaderKey::cmbLang);
    if (isInstalled(stored)) {
        m_cmbLang->setCurrentText(stored);
        publish();
        return true;
    }
    if (isInstalled(kEnglish)) {
        m_cmbLang->setCurrentText(kEnglish);
        saveReaderSetting(ReaderKey::cmbLang, kEnglish);
        publish();
        return true;
    }
    dialogs().information(QStringLiteral("Please re-install the Application"));
    endProgram();
    return false;
}

void disform::showFor(QWidget *mainWindow)
{
    if (auto *window = qobject_cast<Velnora2 *>(mainWindow))
        setCurrentMainWindow(window);
    showOwned(this, mainWindow);
    if (mainWindow && !(mainWindow->windowState() &
                        (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        move(mainWindow->pos());
}

void disform::Apply()
{
    Velnora2 *window = currentMainWindow();
    m_vwSize->setCurrentText(m_subSize->currentText());
    // Only a listed database can be used; anything else keeps the language in use.
    const QStringList installed = installedLanguages();
    const QString typed = m_cmbLang->currentText();
    if (const auto language = installedLanguageNamed(installed, typed)) {
        m_cmbLang->setCurrentText(*language);
    } else {
        const QString kept = installedLanguageNamed(installed, m_languageInUse).value_or(kEnglish);
        m_cmbLang->setCurrentText(kept);
        dialogs().exclamation(QStringLiteral("There is no language database named \"") + typed +
                                  QStringLiteral("\". The language stays ") + kept +
                                  QStringLiteral("."),
                              QString(), this);
    }
    m_txtNV->setText(appliedVersesPerPage(m_txtNV->text()));
    saveReaderSetting(ReaderKey::subSize, m_subSize->currentText());
    saveReaderSetting(ReaderKey::VWSize, m_vwSize->currentText());
    saveReaderSetting(ReaderKey::FNSize, m_fnSize->currentText());
    saveReaderSetting(ReaderKey::YNSize, m_ynSize->currentText());
    saveReaderSetting(ReaderKey::VWFont, m_vwFont->currentText());
    saveReaderSetting(ReaderKey::dispFN, checkText(m_dispFN));
    saveReaderSetting(ReaderKey::txtNV, m_txtNV->text());
    if (window)
        window->RecScroll()->setPageStep(scrollPageStep(m_txtNV->text()));
    saveReaderSetting(ReaderKey::cmbLang, m_cmbLang->currentText());
    saveReaderSetting(ReaderKey::txtBack, m_txtBack->text());
    saveReaderSetting(ReaderKey::txtButtons, m_txtButtons->text());
    saveReaderSetting(ReaderKey::numspaces, m_txtSpaces->text());
    saveReaderSetting(ReaderKey::txtFSpaces, m_txtFspaces->text());
    saveReaderSetting(ReaderKey::frmHVW,
                      m_opHL0->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    saveReaderSetting(ReaderKey::frmHU, checkText(m_opHM1));
    saveReaderSetting(ReaderKey::opHM0, checkText(m_opHM0));
    saveReaderSetting(ReaderKey::frmHUcolor, m_cboWord->currentText());
    saveReaderSetting(ReaderKey::checkSb1Line, checkText(m_checkSb1Line));
    saveReaderSetting(ReaderKey::seekrefuge, checkText(m_seekrefuge));
    publish();
    if (window) {
        // The verses per page first, so that the pane shows the new number at once.
        window->getNV();
        window->refreshVerseRows();
    }
    bodyprocess();
    if (m_cmbLang->currentText() != m_languageInUse)
        ReloadLanguage();
    m_languageInUse = storedLanguageOrEnglish();
    saveReaderSetting(ReaderKey::aboutUsStartup,
                      m_disAboutus->isChecked() ? QStringLiteral("no") : QStringLiteral("yes"));
    saveReaderSetting(ReaderKey::TableOfContents,
                      m_disTOC->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes"));
}

void disform::ok()
{
    const ColorValue highlight = m_cboWord->color();
    if (highlight == buttonColour(m_cmdBack) || highlight == buttonColour(m_cmdButtons)) {
        dialogs().critical(kColourClash, QString(), this);
        return;
    }
    Apply();
    cancel();
}

// Hides the window and gives the focus back to the current main window; after Apply alone
// the window keeps it, so that Esc closes it.
void disform::cancel()
{
    hide();
    if (Velnora2 *window = currentMainWindow())
        window->activateWindow();
}

void disform::reject()
{
    cancel();
}

void disform::resetToDefault()
{
    m_subSize->setCurrentText(QStringLiteral("14"));
    m_vwSize->setCurrentText(QStringLiteral("14"));
    m_fnSize->setCurrentText(QStringLiteral("12"));
    m_ynSize->setCurrentText(QStringLiteral("12"));
    m_vwFont->setCurrentText(QStringLiteral("Arial Narrow"));
    for (QCheckBox *box : {m_dispFN, m_checkSb1Line, m_seekrefuge, m_disAboutus, m_disTOC})
        box->setChecked(false);
    m_txtNV->setText(QStringLiteral("1"));
    m_cmbLang->setCurrentText(kEnglish);
    m_txtBack->setText(colorText(defaultBackground));
    showColour(m_cmdBack, m_txtBack->text(), defaultBackground);
    m_txtButtons->setText(colorText(defaultButtons));
    showColour(m_cmdButtons, m_txtButtons->text(), defaultButtons);
    m_txtSpaces->setText(QStringLiteral("1"));
    m_txtFspaces->setText(QStringLiteral("1"));
    m_cboWord->selectNamed(QStringLiteral("Yellow"));
    m_opHM1->setChecked(true);
    m_opHM0->setChecked(false);
    showHighlightChoice();
}

void disform::pickBackground()
{
    pick(QStringLiteral("Background Color"), m_txtBack, m_cmdBack);
}

void disform::pickButtons()
{
    pick(QStringLiteral("Buttons Color"), m_txtButtons, m_cmdButtons);
}

void disform::pick(const QString &title, QLineEdit *box, QPushButton *button)
{
    // A picker that could not be called, or was cancelled, changes nothing.
    const std::optional<qint32> picked = dialogs().pickColor(m_cp, title, 0, this);
    if (!picked)
        return;
    m_pickedColor = QString::number(*picked);
    if (*picked == -1)
        return;
    box->setText(m_pickedColor);
    showColour(button, m_pickedColor, colorBlack);
}

void disform::showHighlightChoice()
{
    const bool shown = m_opHM1->isChecked();
    m_cboWord->setVisible(shown);
    m_label14->setVisible(shown);
}

void disform::showColour(QPushButton *button, const QString &text, ColorValue designColour)
{
    const ColorText colour = readColorText(text);
    const QColor shown = toQColor(colour.isSet() ? colour.value : designColour);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, shown);
    p.setColor(QPalette::ButtonText, readableOn(shown));
    button->setPalette(p);
}

ColorValue disform::buttonColour(QPushButton *button) const
{
    return fromQColor(button->palette().color(QPalette::Button));
}

QStringList disform::installedLanguages()
{
    const QStringList files =
        QDir(installationFolder()).entryList({QStringLiteral("*.ttb")}, QDir::Files | QDir::Hidden);
    return languagesOfFiles(files);
}

bool disform::isInstalled(const QString &language)
{
    return Database::isPlainLanguageName(language) &&
           FileExists(installationPath(language + QStringLiteral(".ttb")));
}

} // namespace velnora
