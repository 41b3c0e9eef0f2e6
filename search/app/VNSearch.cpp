#include "VNSearch.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DesignLook.h"
#include "NamedWidgets.h"
#include "QueryCleanup.h"
#include "RichTextBox.h"
#include "SearchResults.h"
#include "SearchWindows.h"
#include "TwipScale.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velnora {

namespace {

const char *const dialogCaption = "Enter for words/phrases: + for obligatory, \\ for absense, / "
                                  "for optional, '@' for alternate words.";
const char *const adjacentCaption =
    "Search Multiple Words/Phrases within a Continuous Set of Verses";
const char *const singleVerseCaption = "Search Multiple Words/Phrases in Single Verse";

} // namespace

VNSearch::VNSearch(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VNSearch"));
    setWindowTitle(QString::fromUtf8(dialogCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    applyDesignLook(this);

    buildControls();
    connectRules();

    // The design size, wide enough for every caption in the fonts at hand.
    const double dpi = logicalDpiX();
    setFixedSize(
        QSize(twipsToPixels(11310, dpi), twipsToPixels(7860, dpi)).expandedTo(minimumSizeHint()));
    // The start-up position, centred on the screen; the shared dialog keeps it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_simAdodc = new DataControl(this);
    m_simAdodc->setObjectName(QStringLiteral("SimAdodc"));

    get_settings();
    if (m_op[0]->isChecked()) {
        clearScopeBox(m_text1);
        clearScopeBox(m_text2);
        clearScopeBox(m_text3);
    }
    backprocess(this);
}

VNSearch::~VNSearch() = default;

void VNSearch::buildControls()
{
    auto *root = new QVBoxLayout(this);

    auto *queryRow = new QHBoxLayout;
    queryRow->addWidget(named(new QLabel(QStringLiteral("Search Text:"), this), "Label1"));
    m_txtSearch = named(new QComboBox(this), "txtSearch");
    m_txtSearch->setEditable(true);
    // The driver adds each search's query to the list itself.
    m_txtSearch->setInsertPolicy(QComboBox::NoInsert);
    m_txtSearch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    queryRow->addWidget(m_txtSearch, 1);
    m_cmdSearch = named(new QPushButton(QStringLiteral("Search"), this), "cmdSearch");
    m_cmdSearch->setDefault(true);
    m_cmdSearch->setAutoDefault(true);
    queryRow->addWidget(m_cmdSearch);
    root->addLayout(queryRow);

    auto *operatorRow = new QHBoxLayout;
    operatorRow->addWidget(
        named(new QLabel(QStringLiteral("Word/Phrase Prefix: "), this), "Label3"));
    const char *const captions[] = {"+ : obligatory", "\\ : absense mandatory", "/ : optional",
                                    "@ : alternate words"};
    const char *const names[] = {"Command1", "Command2", "Command3", "Command4"};
    for (std::size_t n = 0; n < m_command.size(); ++n) {
        m_command[n] = named(new QPushButton(QString::fromUtf8(captions[n]), this), names[n]);
        m_command[n]->setAutoDefault(false);
        // The operator buttons keep their design colour.
        setThemeRole(m_command[n], ThemeRole::None);
        operatorRow->addWidget(m_command[n]);
    }
    operatorRow->addStretch(1);
    root->addLayout(operatorRow);

    auto *frames = new QHBoxLayout;
    m_frame1 = named(new QGroupBox(QStringLiteral("Search options"), this), "Frame1");
    auto *options = new QVBoxLayout(m_frame1);
    m_check5 = namedCheckBox(m_frame1, "Check5", QStringLiteral("Highlight Matches"));
    m_check1 = namedCheckBox(m_frame1, "Check1", QStringLiteral("Letter-case Distinction"));
    m_checkAlt =
        namedCheckBox(m_frame1, "checkAlt", QStringLiteral("Alternate Words (automatic mode)"));
    m_checkSeperate = namedCheckBox(m_frame1, "checkSeperate",
                                    QStringLiteral("Display Result in Separate Window"));
    m_check3 = namedCheckBox(m_frame1, "Check3", QStringLiteral("Ignore Special Characters"));
    m_check2 = namedCheckBox(m_frame1, "Check2", QStringLiteral("Match Whole Words/Phrases"));
    for (QCheckBox *box : {m_check5, m_check1, m_checkAlt, m_checkSeperate, m_check3, m_check2})
        options->addWidget(box);
    options->addStretch(1);
    frames->addWidget(m_frame1, 1);

    auto *middle = new QVBoxLayout;
    m_frame4 = named(new QGroupBox(QStringLiteral("Search in"), this), "Frame4");
    auto *scope = new QGridLayout(m_frame4);
    m_op[0] = named(new QRadioButton(QStringLiteral("All Suras"), m_frame4), "Op(0)");
    m_op[1] = named(new QRadioButton(QStringLiteral("Range of Suras"), m_frame4), "Op(1)");
    m_op[2] = named(new QRadioButton(QStringLiteral("Specified Suras"), m_frame4), "Op(2)");
    m_op[0]->setChecked(true);
    m_text1 = named(new QLineEdit(m_frame4), "Text1");
    m_label9 = named(new QLabel(QStringLiteral("-"), m_frame4), "Label9");
    m_text2 = named(new QLineEdit(m_frame4), "Text2");
    m_text3 = named(new QLineEdit(m_frame4), "Text3");
    for (QLineEdit *box : {m_text1, m_text2})
        box->setAlignment(Qt::AlignCenter);
    auto *range = new QHBoxLayout;
    range->addWidget(m_text1);
    range->addWidget(m_label9);
    range->addWidget(m_text2);
    scope->addWidget(m_op[0], 0, 0, 1, 2);
    scope->addWidget(m_op[1], 1, 0);
    scope->addLayout(range, 1, 1);
    scope->addWidget(m_op[2], 2, 0);
    scope->addWidget(m_text3, 2, 1);
    middle->addWidget(m_frame4);
    m_frame2 = named(new QGroupBox(QStringLiteral("Sort Results by"), this), "Frame2");
    auto *order = new QVBoxLayout(m_frame2);
    m_opOrder[0] = named(new QRadioButton(QStringLiteral("Actual Order"), m_frame2), "opOrder(0)");
    m_opOrder[1] =
        named(new QRadioButton(QStringLiteral("Chronological Sequence of Revelation"), m_frame2),
              "opOrder(1)");
    m_opOrder[0]->setChecked(true);
    order->addWidget(m_opOrder[0]);
    order->addWidget(m_opOrder[1]);
    middle->addWidget(m_frame2);
    middle->addStretch(1);
    frames->addLayout(middle, 1);

    m_frame3 = named(new QGroupBox(QStringLiteral("Search the following"), this), "Frame3");
    auto *categories = new QVBoxLayout(m_frame3);
    m_checkTitle =
        namedCheckBox(m_frame3, "checkTitle", QStringLiteral("Titles (Sura && Appendices)"));
    m_checkQn = namedCheckBox(m_frame3, "checkQn", QStringLiteral("Verses"));
    m_checkSb = namedCheckBox(m_frame3, "checkSb", QStringLiteral("Subtitles"));
    m_checkFn = namedCheckBox(m_frame3, "checkFn", QStringLiteral("Footnotes"));
    m_checkApp = namedCheckBox(m_frame3, "checkApp",
                               QStringLiteral("Front Matter, Introduction && Appendices"));
    m_checkGI = namedCheckBox(m_frame3, "checkGI", QStringLiteral("Glossary"));
    m_checkGI2 = namedCheckBox(m_frame3, "checkGI2", QStringLiteral("Index"));
    m_checkYN = namedCheckBox(m_frame3, "checkYN", QStringLiteral("My Notes"));
    m_checkTopics = namedCheckBox(m_frame3, "checkTopics", QStringLiteral("My Topics"));
    for (QCheckBox *box : {m_checkTitle, m_checkQn, m_checkSb, m_checkFn, m_checkApp, m_checkGI,
                           m_checkGI2, m_checkYN, m_checkTopics})
        categories->addWidget(box);
    categories->addStretch(1);
    m_checkLumtex = namedCheckBox(m_frame3, "checkLumtex",
                                  QStringLiteral("Lumtex (subtitles, verses, footnotes)"));
    m_checkLumtex->hide();
    frames->addWidget(m_frame3, 1);
    root->addLayout(frames, 1);

    m_checkAdv = named(new QPushButton(QStringLiteral("Search Multiple Words/Phrases within a "
                                                      "Continuous Set of Verses Specified"),
                                       this),
                       "checkAdv");
    m_checkAdv->setCheckable(true);
    m_checkAdv->setAutoDefault(false);
    root->addWidget(m_checkAdv);

    auto *adjacent = new QHBoxLayout;
    m_label8 =
        named(new QLabel(QStringLiteral("Search Multiple Words within a List of"), this), "Label8");
    m_txtVD = named(new QLineEdit(QStringLiteral("2"), this), "txtVD");
    m_txtVD->setAlignment(Qt::AlignCenter);
    m_txtVD->setMaximumWidth(twipsToPixels(735, logicalDpiX()));
    m_label2 = named(new QLabel(QStringLiteral("Continuous Verses"), this), "Label2");
    adjacent->addWidget(m_label8);
    adjacent->addWidget(m_txtVD);
    adjacent->addWidget(m_label2);
    adjacent->addStretch(1);
    root->addLayout(adjacent);
    m_cShowFirst = namedCheckBox(
        this, "cShowFirst",
        QStringLiteral("Display Only the First Verse from every Set of Continuous Verses"));
    root->addWidget(m_cShowFirst);
    for (QWidget *w : std::initializer_list<QWidget *>{m_label8, m_txtVD, m_label2, m_cShowFirst})
        w->hide();

    m_opsel = named(new QLineEdit(this), "opsel");
    m_opsel->hide();
    m_custText = named(new QLineEdit(this), "CustText");
    m_custText->hide();
}

void VNSearch::connectRules()
{
    connect(m_check2, &QCheckBox::toggled, this, [this](bool on) { variantToggled(m_check3, on); });
    connect(m_check3, &QCheckBox::toggled, this, [this](bool on) { variantToggled(m_check2, on); });
    connect(m_checkSeperate, &QCheckBox::toggled, this, &VNSearch::checkSeperateRequired);
    connect(m_checkAdv, &QPushButton::toggled, this, &VNSearch::comprehensiveToggled);
    for (std::size_t n = 0; n < m_op.size(); ++n) {
        connect(m_op[n], &QRadioButton::clicked, this,
                [this, n] { chooseScope(static_cast<ScopeOption>(n)); });
    }
    for (QLineEdit *box : {m_text1, m_text2, m_text3})
        connect(box, &QLineEdit::textEdited, this, [this, box] { scopeBoxEdited(box); });
    const QChar operators[] = {u'+', u'\\', u'/', u'@'};
    for (std::size_t n = 0; n < m_command.size(); ++n) {
        const QChar op = operators[n];
        connect(m_command[n], &QPushButton::clicked, this, [this, op] { appendOperator(op); });
    }
    connect(m_cmdSearch, &QPushButton::clicked, this, [this] { RunSearch(); });
}

void VNSearch::variantToggled(QCheckBox *mirror, bool ticked)
{
    mirror->setChecked(ticked);
    m_check5->setHidden(ticked);
}

void VNSearch::comprehensiveToggled(bool ticked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_label8, m_txtVD, m_label2, m_cShowFirst})
        w->setVisible(ticked);
    m_checkSeperate->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_check2, m_check3, m_checkSeperate, m_op[1], m_op[2], m_text1, m_label9, m_text2,
             m_text3, m_checkTitle, m_checkSb, m_checkFn, m_checkApp, m_checkGI, m_checkGI2,
             m_checkYN, m_checkTopics})
        w->setHidden(ticked);
    m_checkAdv->setText(QString::fromUtf8(ticked ? singleVerseCaption : adjacentCaption));
}

void VNSearch::checkSeperateRequired()
{
    // The comprehensive search covers the verses only, whatever this box says.
    const bool shown = m_checkSeperate->isChecked() && !m_checkAdv->isChecked();
    for (QCheckBox *box :
         {m_checkTitle, m_checkApp, m_checkGI, m_checkGI2, m_checkYN, m_checkTopics})
        box->setVisible(shown);
}

void VNSearch::clearScopeBox(QLineEdit *box)
{
    const bool wasClearing = m_clearingScope;
    m_clearingScope = true;
    box->clear();
    m_clearingScope = wasClearing;
}

void VNSearch::setScopeBox(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    scopeBoxEdited(box);
}

void VNSearch::scopeBoxEdited(QLineEdit *box)
{
    if (m_clearingScope)
        return;
    chooseScope(box == m_text3 ? ScopeOption::SpecifiedSuras : ScopeOption::RangeOfSuras);
}

void VNSearch::chooseScope(ScopeOption option)
{
    const int index = static_cast<int>(option);
    m_op[std::size_t(index)]->setChecked(true);
    m_opsel->setText(QString::number(index));
    switch (option) {
    case ScopeOption::AllSuras:
        m_custText->clear();
        clearScopeBox(m_text1);
        clearScopeBox(m_text2);
        clearScopeBox(m_text3);
        break;
    case ScopeOption::RangeOfSuras:
        if (!m_text1->text().isEmpty() && !m_text2->text().isEmpty())
            m_custText->setText(rangeClauseText(m_text1->text(), m_text2->text()));
        clearScopeBox(m_text3);
        break;
    case ScopeOption::SpecifiedSuras:
        if (!m_text3->text().isEmpty())
            m_custText->setText(listClauseText(m_text3->text()));
        clearScopeBox(m_text1);
        clearScopeBox(m_text2);
        break;
    }
}

ScopeOption VNSearch::chosenScope() const
{
    for (std::size_t n = 0; n < m_op.size(); ++n) {
        if (m_op[n]->isChecked())
            return static_cast<ScopeOption>(n);
    }
    return ScopeOption::AllSuras;
}

void VNSearch::appendOperator(QChar op)
{
    m_txtSearch->setEditText(m_txtSearch->currentText() + op);
    m_txtSearch->setFocus();
}

SearchCategories VNSearch::categories() const
{
    SearchCategories c;
    c.titles = m_checkTitle->isChecked();
    c.verses = m_checkQn->isChecked();
    c.subtitles = m_checkSb->isChecked();
    c.footnotes = m_checkFn->isChecked();
    c.pages = m_checkApp->isChecked();
    c.glossary = m_checkGI->isChecked();
    c.index = m_checkGI2->isChecked();
    c.notes = m_checkYN->isChecked();
    c.topics = m_checkTopics->isChecked();
    c.lumtex = m_checkLumtex->isChecked();
    return c;
}

void VNSearch::setCategories(const SearchCategories &c)
{
    m_checkTitle->setChecked(c.titles);
    m_checkQn->setChecked(c.verses);
    m_checkSb->setChecked(c.subtitles);
    m_checkFn->setChecked(c.footnotes);
    m_checkApp->setChecked(c.pages);
    m_checkGI->setChecked(c.glossary);
    m_checkGI2->setChecked(c.index);
    m_checkYN->setChecked(c.notes);
    m_checkTopics->setChecked(c.topics);
}

SearchForm VNSearch::form() const
{
    SearchForm f;
    f.query = m_txtSearch->currentText();
    f.caseExact = m_check1->isChecked();
    f.wholeWords = m_check2->isChecked();
    f.ignoreSpecial = m_check3->isChecked();
    f.alternateWords = m_checkAlt->isChecked();
    f.chronological = m_opOrder[1]->isChecked();
    f.scopeOption = chosenScope();
    f.text1 = m_text1->text();
    f.text2 = m_text2->text();
    f.text3 = m_text3->text();
    f.categories = categories();
    f.apart = m_checkSeperate->isChecked();
    f.comprehensive = m_checkAdv->isChecked();
    f.blockSize = m_txtVD->text();
    return f;
}

void VNSearch::setForm(const SearchForm &f)
{
    m_txtSearch->setEditText(f.query);
    m_check1->setChecked(f.caseExact);
    // The two variants mirror each other.
    m_check2->setChecked(f.wholeWords || f.ignoreSpecial);
    m_checkAlt->setChecked(f.alternateWords);
    m_opOrder[f.chronological ? 1 : 0]->setChecked(true);
    chooseScope(f.scopeOption);
    setScopeBox(m_text1, f.text1);
    setScopeBox(m_text2, f.text2);
    setScopeBox(m_text3, f.text3);
    chooseScope(f.scopeOption);
    setCategories(f.categories);
    m_checkSeperate->setChecked(f.apart);
    m_checkAdv->setChecked(f.comprehensive);
    m_txtVD->setText(f.blockSize);
}

void VNSearch::presetForSelection(const QString &text)
{
    m_txtSearch->setEditText(text);
    setCategories(SearchCategories::all());
    chooseScope(ScopeOption::AllSuras);
    m_check5->setChecked(true);
    for (QCheckBox *box : {m_check1, m_checkAlt, m_check3, m_check2})
        box->setChecked(false);
    m_checkAdv->setChecked(false);
    m_checkSeperate->setChecked(true);
    m_presetSearch = true;
}

void VNSearch::me_hide()
{
    for (QCheckBox *box : {m_checkQn, m_checkSb, m_checkFn})
        box->setChecked(true);
    hide();
}

void VNSearch::resizeVNSearch2(QWidget *resultsWindow) const
{
    const double dpi = logicalDpiX();
    const Velnora2 *main = currentMainWindow();
    const int left = main ? twipsToPixels(main->marginLeft(), dpi) : 0;
    const int top = main ? twipsToPixels(main->marginTop(), dpi) : 0;
    const QWidget *shared = sharedSearchDialog();
    resultsWindow->move(left + shared->x() / 2, top + shared->y() / 2);
}

void VNSearch::focusMainWindow()
{
    Velnora2 *main = currentMainWindow();
    // Into its reading pane, whose keys (F2, F3, ...) the reader presses next.
    if (main && main->isVisible()) {
        main->activateWindow();
        main->Msg2()->setFocus();
    }
}

void VNSearch::releaseWhenDone()
{
    m_releaseWhenDone = true;
}

void VNSearch::releaseIfDone()
{
    if (m_releaseWhenDone && isHidden() && !m_searching && !m_results &&
        m_comprehensiveWindow.isNull())
        deleteLater();
}

void VNSearch::reject()
{
    hide();
    focusMainWindow();
    releaseIfDone();
}

void VNSearch::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    focusMainWindow();
    releaseIfDone();
}

} // namespace velnora
