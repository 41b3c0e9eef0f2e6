#include "frmGem.h"

#include "ColourTheme.h"
#include "DefaultButton.h"
#include "DialogService.h"
#include "GemCalculator.h"
#include "GemLetters.h"
#include "NamedWidgets.h"
#include "ReaderSettings.h"
#include "RichTextBox.h"
#include "StudyWindowFrame.h"
#include "ToolWindowFrame.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmGemHelp.h"
#include "frmNum19.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velnora {

namespace {

const QString section = QStringLiteral("Gem");
constexpr int letterKeys = 36;
constexpr int spaceKey = 36;
constexpr int clearKey = 37;
constexpr int keysPerRow = 9;

// The settings of the check boxes: read under one spelling, written under another; the
// store compares names without regard to letter case.
struct CheckSetting
{
    const char *readName;
    const char *writeName;
};
constexpr CheckSetting checkSettings[5] = {
    {"Check1", "check1"}, {"Check2", "check2"}, {"Check3", "check3"},
    {"Check4", "check4"}, {"Check5", "check5"},
};

QLabel *makeLabel(QWidget *parent, const QString &text, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// One key of the on-screen keyboard: a letter key, "Space" or "Clear All".
QLabel *makeKey(QWidget *parent, int index, const QString &letters)
{
    QLabel *key = namedLabel(parent, QStringLiteral("Char(%1)").arg(index), QString());
    key->setAlignment(Qt::AlignCenter);
    key->setFrameStyle(QFrame::Panel | QFrame::Raised);
    key->setAutoFillBackground(true);
    key->setCursor(Qt::PointingHandCursor);
    key->setProperty("keyIndex", index);
    QPalette p = key->palette();
    // The keys keep their light faces in every theme, so their letters stay dark.
    p.setColor(QPalette::WindowText, Qt::black);
    if (index < letterKeys) {
        key->setText(letters.at(index));
        key->setFont(arabicFont(24));
        key->setMinimumSize(44, 44);
        p.setColor(QPalette::Window, Qt::white);
    } else {
        key->setText(index == spaceKey ? QStringLiteral("Space") : QStringLiteral("Clear All"));
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        key->setFont(font);
        key->setMinimumHeight(30);
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    }
    key->setPalette(p);
    return key;
}

} // namespace

frmGem::frmGem(QWidget *parent)
    : StudyToolWindow("frmGem", QStringLiteral("Gematrical Value Calculator"), parent)
{
    buildControls();
    loadSettings();
    backprocess(this);
    installKeyPreview();
}

void frmGem::buildControls()
{
    // Tight enough that the window, title bar included, fits a 1024 x 768 screen.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 6, 8, 6);

    layout->addWidget(
        makeLabel(this, QStringLiteral("Paste Arabic Expression (Single-Line):"), true));
    m_rtf = namedLineEdit(this, "rtf");
    m_rtf->setFont(arabicFont(18));
    // Absolute: in a right-to-left text Qt would swap a plain right alignment to the left.
    m_rtf->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    layout->addWidget(m_rtf);
    connect(m_rtf, &QLineEdit::selectionChanged, this, &frmGem::rememberSelection);
    connect(m_rtf, &QLineEdit::textChanged, this, [this] { m_selection = m_rtf->selectedText(); });

    layout->addWidget(
        makeLabel(this, QStringLiteral("Write Arabic using English Equivalent Letters"), true));
    auto *latinRow = new QHBoxLayout;
    m_text4 = namedLineEdit(this, "Text4");
    m_text4->setAlignment(Qt::AlignHCenter);
    latinRow->addWidget(m_text4, 1);
    m_command10 = namedButton(this, "Command10", QStringLiteral("Get Arabic Expression"));
    m_command10->setDefault(true);
    connect(m_command10, &QPushButton::clicked, this, &frmGem::getArabicExpression);
    latinRow->addWidget(m_command10);
    QPushButton *clearText = namedButton(this, "Command11", QStringLiteral("Clear Text"));
    connect(clearText, &QPushButton::clicked, m_text4, &QLineEdit::clear);
    latinRow->addWidget(clearText);
    QPushButton *help = namedButton(this, "Command12", QStringLiteral("English Equivalent Help"));
    connect(help, &QPushButton::clicked, this, [this] {
        auto *window = singleWindow<frmGemHelp>();
        showOwned(window, this);
    });
    latinRow->addWidget(help);
    layout->addLayout(latinRow);

    // The on-screen keyboard.
    auto *keyboardHead = new QHBoxLayout;
    keyboardHead->addWidget(
        makeLabel(this, QStringLiteral("Arabic Keyboard") + QString(14, u' '), true));
    m_chkType = namedCheckBox(this, "chkType", QStringLiteral("Click to Type"));
    m_chkType->setChecked(true);
    keyboardHead->addWidget(m_chkType);
    keyboardHead->addStretch(1);
    layout->addLayout(keyboardHead);

    auto *keyboard = new QGridLayout;
    keyboard->setSpacing(3);
    const QString letters = gemKeyboardLetters();
    for (int i = 0; i <= clearKey; ++i) {
        QLabel *key = makeKey(this, i, letters);
        if (i < letterKeys)
            keyboard->addWidget(key, i / keysPerRow, i % keysPerRow);
        else // "Space" under the left half of the keys, "Clear All" under the right half.
            keyboard->addWidget(key, 4, i == spaceKey ? 0 : 5, 1, 4);
        m_keys.append(key);
    }

    auto *keyboardRow = new QHBoxLayout;
    keyboardRow->addLayout(keyboard);
    m_rText = namedLineEdit(this, "rText");
    m_rText->setFont(arabicFont(18.75, true));
    m_rText->setAlignment(Qt::AlignCenter);
    m_rText->setMaximumWidth(90);
    keyboardRow->addWidget(m_rText, 0, Qt::AlignVCenter);
    layout->addLayout(keyboardRow);

    layout->addLayout(buildCounts());

    m_option1 =
        named(new QRadioButton(
                  QStringLiteral("Calculate the above only for the Selected Expression"), this),
              "Option1");
    m_option2 = named(
        new QRadioButton(QStringLiteral("Calculate the above for the Entire Expression"), this),
        "Option2");
    m_option2->setChecked(true);
    auto *options = new QHBoxLayout;
    options->addWidget(m_option1);
    options->addWidget(m_option2);
    options->addStretch(1);
    layout->addLayout(options);

    QPushButton *occurrences = namedButton(
        this, "Command4", QStringLiteral("Find Number of Occurrences in the Arabic Expression"));
    connect(occurrences, &QPushButton::clicked, this, &frmGem::countOccurrences);
    layout->addWidget(occurrences);

    layout->addWidget(buildMoreOptions());

    layout->addWidget(makeLabel(this, QStringLiteral("First time users are requested to go "
                                                     "through Tutorial (press F1) to understand "
                                                     "the working properly.")));
}

// The three counts, each with its command and its test for 19.
QGridLayout *frmGem::buildCounts()
{
    auto *counts = new QGridLayout;
    counts->setVerticalSpacing(2);
    counts->setColumnStretch(0, 1);
    const struct
    {
        const char *heading;
        const char *find;
        const char *box;
        const char *test;
        const char *subject;
    } rows[] = {
        {"Calculate Number of Letters", "Command2", "Text1", "Command7", "The No. of Letters"},
        {"Calculate Number of Words", "Command3", "Text2", "Command8", "The No. of Words"},
        {"Calculate Total Gematrical Value", "Command1", "Text3", "Command9",
         "The Total Gematrical Value"},
    };
    QLineEdit **boxes[] = {&m_text1, &m_text2, &m_text3};
    void (frmGem::*finds[])() = {&frmGem::countLetters, &frmGem::countWords, &frmGem::sumValues};
    for (int r = 0; r < 3; ++r) {
        counts->addWidget(makeLabel(this, QString::fromLatin1(rows[r].heading), true), r, 0);
        QPushButton *find = namedButton(this, rows[r].find, QStringLiteral("Find"));
        connect(find, &QPushButton::clicked, this, finds[r]);
        counts->addWidget(find, r, 1);
        QLineEdit *box = namedLineEdit(this, rows[r].box);
        box->setMaximumWidth(120);
        *boxes[r] = box;
        counts->addWidget(box, r, 2);
        QPushButton *test =
            namedButton(this, rows[r].test, QStringLiteral("Check whether it is divisible by 19"));
        const QString subject = QString::fromLatin1(rows[r].subject);
        connect(test, &QPushButton::clicked, this,
                [this, box, subject] { testDivisibility(box, subject); });
        counts->addWidget(test, r, 3);
    }
    return counts;
}

QGroupBox *frmGem::buildMoreOptions()
{
    auto *more = new QGroupBox(
        QStringLiteral("More Options (either for entire expression or some part of it)"), this);
    auto *moreLayout = new QGridLayout(more);
    moreLayout->setVerticalSpacing(2);
    moreLayout->setContentsMargins(8, 4, 8, 4);
    const struct
    {
        const char *name;
        const char *caption;
        int row;
        int column;
    } checks[] = {
        {"Check1", "Insert Word Sequence Number BEFORE Word", 0, 0},
        {"Check2", "Insert Letter Sequence Number BEFORE Word", 1, 0},
        {"Check3", "Insert Word Sequence Number AFTER Word", 0, 1},
        {"Check4", "Insert Word Sequence Number AFTER Word", 1, 1},
        {"Check5", "Reset Letter Count to '0' after the End of Each Word", 2, 0},
    };
    for (int i = 0; i < 5; ++i) {
        m_check[i] = namedCheckBox(more, checks[i].name, QString::fromLatin1(checks[i].caption));
        moreLayout->addWidget(m_check[i], checks[i].row, checks[i].column);
    }
    QPushButton *wordWise = namedButton(
        more, "Command5",
        QStringLiteral("Calculate Word-wise Gematrical Value of the Arabic Expression"));
    connect(wordWise, &QPushButton::clicked, this,
            [this] { openDivision(wordWiseValueString(source(), valueStringOptions())); });
    moreLayout->addWidget(wordWise, 3, 0);
    QPushButton *letterWise = namedButton(
        more, "Command6",
        QStringLiteral("Calculate Letter-wise Gematrical Value of the Arabic Expression"));
    connect(letterWise, &QPushButton::clicked, this,
            [this] { openDivision(letterWiseValueString(source(), valueStringOptions())); });
    moreLayout->addWidget(letterWise, 3, 1);
    return more;
}

void frmGem::loadSettings()
{
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        const qint64 value =
            vbInteger(programSetting(section, QString::fromLatin1(checkSettings[i].readName)), &ok);
        if (ok && (value == 0 || value == 1))
            m_check[i]->setChecked(value == 1);
    }
    // The two options exclude each other: read in order, the last one set wins.
    const struct
    {
        const char *name;
        QRadioButton *button;
    } options[] = {{"Option1", m_option1}, {"Option2", m_option2}};
    for (const auto &option : options) {
        bool ok = false;
        const bool chosen = vbTruth(programSetting(section, QString::fromLatin1(option.name)), &ok);
        if (ok && chosen)
            option.button->setChecked(true);
    }
    m_rtf->setText(programSetting(section, QStringLiteral("rtf")));
    m_text4->setText(programSetting(section, QStringLiteral("text4")));
}

void frmGem::saveSettings() const
{
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < 5; ++i)
        values.append({QString::fromLatin1(checkSettings[i].writeName),
                       m_check[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    auto truth = [](bool on) {
        return on ? QStringLiteral("True") : QStringLiteral("False");
    };
    values.append({QStringLiteral("option1"), truth(m_option1->isChecked())});
    values.append({QStringLiteral("option2"), truth(m_option2->isChecked())});
    values.append({QStringLiteral("rtf"), m_rtf->text()});
    values.append({QStringLiteral("text4"), m_text4->text()});
    saveProgramSettings(section, values);
}

void frmGem::rememberSelection()
{
    // Losing the focus takes the selection away; the commands still work on it.
    if (m_rtf->hasFocus() || m_rtf->hasSelectedText()) {
        m_selection = m_rtf->selectedText();
    }
}

QString frmGem::source() const
{
    const QString text = m_option1->isChecked() ? m_selection : m_rtf->text();
    return gemSource(text);
}

ValueStringOptions frmGem::valueStringOptions() const
{
    ValueStringOptions options;
    options.wordNumberBefore = m_check[0]->isChecked();
    options.letterNumberBefore = m_check[1]->isChecked();
    options.wordNumberAfter = m_check[2]->isChecked();
    options.letterNumberAfter = m_check[3]->isChecked();
    options.restartLetterNumbers = m_check[4]->isChecked();
    return options;
}

void frmGem::countLetters()
{
    const QString s = source();
    m_text1->setText(gemResultText(s, gemLetterCount(s)));
}

void frmGem::countWords()
{
    const QString s = source();
    m_text2->setText(gemResultText(s, gemWordCount(s)));
}

void frmGem::sumValues()
{
    const QString s = source();
    m_text3->setText(gemResultText(s, gemTotalValue(s)));
}

void frmGem::testDivisibility(QLineEdit *box, const QString &subject)
{
    dialogs().information(divisibilityMessage(subject, box->text()), {}, this);
}

void frmGem::countOccurrences()
{
    const qint64 count = gemOccurrences(source(), foldArabicPresentationForms(m_rText->text()));
    dialogs().information(QStringLiteral("The Number of Occurrences of Specified Letter is: ") +
                              vbStr(count),
                          {}, this);
}

void frmGem::openDivision(const QString &valueString)
{
    auto *division = new frmNum19();
    division->setNumber(valueString);
    showCentredOn(division, currentMainWindow());
}

void frmGem::getArabicExpression()
{
    m_rtf->setText(m_rtf->text() + transliterate(m_text4->text()));
}

void frmGem::keyClicked(int index)
{
    if (m_chkType->isChecked()) {
        if (index == clearKey) {
            m_rtf->clear();
            m_rText->clear();
        } else {
            const QString typed =
                index == spaceKey ? QStringLiteral(" ") : m_keys.at(index)->text();
            m_rtf->setText(m_rtf->text() + typed);
            m_rText->setText(typed);
        }
    }
    m_rtf->setFocus();
}

bool frmGem::windowKey(QObject *, QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // The tutorial, through the main window's launcher as its own F1 opens it.
        if (Velnora2 *main = currentMainWindow()) {
            if (auto *tutorial = main->findChild<QAction *>(QStringLiteral("mnuTut")))
                tutorial->trigger();
        }
        return true;
    }
    // "Get Arabic Expression" is the window's default button.
    return pressDefaultButton(this, event);
}

bool frmGem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant index = watched->property("keyIndex");
        if (index.isValid()) {
            keyClicked(index.toInt());
            return true;
        }
    }
    return StudyToolWindow::eventFilter(watched, event);
}

void frmGem::closeEvent(QCloseEvent *event)
{
    saveSettings();
    StudyToolWindow::closeEvent(event);
}

} // namespace velnora
