#include "VNSearch22.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "HitOpeners.h"
#include "KeyPreview.h"
#include "NamedWidgets.h"
#include "ResultsPaging.h"
#include "RichTextBox.h"
#include "SearchWindows.h"
#include "TwipScale.h"
#include "VNSearch22Commands.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace velnora {

namespace {

// The window's design background, that of its frames too.
const QColor designBackground(0xE0, 0xE0, 0xE0);

// The frames lie on one another below the tab row.
constexpr int frameTop = 360;
constexpr int frameWidth = 11175;
constexpr int frameHeight = 6975;

struct TabDesign
{
    const char *name;
    const char *caption;
    int left;
    int width;
};

// In the order of VNSearch22::Tab.
const TabDesign tabDesigns[] = {
    {"cTitle", "Titles", -120, 1095},  {"cLumtex", "Verses, Subtitles, Footnotes", 960, 4335},
    {"cVerses", "Verses", 2040, 1095}, {"cSub", "Subtitles", 3120, 1095},
    {"cFN", "Footnotes", 4200, 1095},  {"cApp", "Proc, Intro, App...", 5280, 1935},
    {"cYN", "Your Notes", 7200, 1215}, {"cTopic", "Topics", 8400, 855},
    {"cGI", "Glossary", 9240, 975},    {"cGI2", "Index", 10200, 975},
};

using Tab = VNSearch22::Tab;

bool tabSearched(Tab tab, const SearchCategories &c)
{
    switch (tab) {
    case Tab::Titles:
        return c.titles;
    case Tab::Lumtex:
        return c.lumtex;
    case Tab::Verses:
        return c.verses;
    case Tab::Subtitles:
        return c.subtitles;
    case Tab::Footnotes:
        return c.footnotes;
    case Tab::Pages:
        return c.pages;
    case Tab::Notes:
        return c.notes;
    case Tab::Topics:
        return c.topics;
    case Tab::Glossary:
        return c.glossary;
    case Tab::Index:
        return c.index;
    }
    return false;
}

void paintBackground(QWidget *widget, const QColor &colour, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont arial(double points, bool bold, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

VNSearch22::VNSearch22(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("VNSearch22"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quran Search Results"));
    // A dialog to the window system, so that it is told the owner (the X11 platform tells it
    // only for dialogs and tool windows).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(arial(9.75, true));
    paintBackground(this, designBackground, QPalette::Window);

    m_central = named(new QWidget(this), "client");
    setCentralWidget(m_central);
    m_central->setMinimumSize(px(11190), px(7335));

    buildMenus();
    buildTabs();
    buildGridFrames();
    buildVerseFrames();
    buildTopicFrame();
    // The comprehensive search shows this frame over the tabs.
    QGroupBox *frameAdv = makeFrame("frameAdv", "Comprehensive Search", 0, 0, frameWidth, 7335);
    m_rtf = makePane(frameAdv, "rtf", 120, 360, 10935, 6855);
    frameAdv->hide();

    // At load only the frame of "Verses, Subtitles, Footnotes" shows.
    for (const TabParts &tab : m_tabs)
        tab.frame->hide();
    m_tabs[std::size_t(Tab::Lumtex)].frame->show();
    m_front = m_tabs[std::size_t(Tab::Lumtex)].frame;

    resize(px(11190), px(7335) + menuBar()->sizeHint().height());
    new KeyPreview(this, [this](QKeyEvent *event) { return keyDown(event); });
    new VNSearch22Commands(this);
    new HitOpeners(this, [this](SearchText text) { return dataControl(text); });
    searchprocess2();
}

VNSearch22::~VNSearch22()
{
    if (m_cascadeOwner)
        m_cascadeOwner->decLT();
}

int VNSearch22::px(double twips) const
{
    return twipsToPixels(twips, logicalDpiX());
}

void VNSearch22::buildMenus()
{
    m_mnuMenu = menuBar()->addMenu(QStringLiteral("Menu"));
    m_mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    QAction *more = menuBar()->addAction(QStringLiteral("More Search"));
    more->setObjectName(QStringLiteral("MS"));
    connect(more, &QAction::triggered, this, &VNSearch22::moreSearch);

    // The hidden menu holds the jump's shortcut key.
    auto *shortcuts = named(new QMenu(QStringLiteral("Shortcuts"), this), "m");
    QAction *jump = shortcuts->addAction(QStringLiteral("Jump to Verse"));
    jump->setObjectName(QStringLiteral("mnuGTV"));
    jump->setShortcut(Qt::Key_F6);
    jump->setShortcutContext(Qt::WindowShortcut);
    addAction(jump);
    connect(jump, &QAction::triggered, this, &VNSearch22::showJumpDialog);
}

void VNSearch22::buildTabs()
{
    auto *strip = named(new QFrame(m_central), "tabStrip");
    strip->setFrameShape(QFrame::Box);
    strip->setLineWidth(2);
    strip->setGeometry(0, 0, px(11175), px(375));
    paintBackground(strip, Qt::white, QPalette::Window);
    setThemeRole(strip, ThemeRole::None);

    // The tabs are option buttons: one of them is chosen at a time.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (std::size_t n = 0; n < m_tabs.size(); ++n) {
        const TabDesign &d = tabDesigns[n];
        auto *button = new QPushButton(QString::fromUtf8(d.caption), m_central);
        button->setObjectName(QLatin1String(d.name));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(px(d.left), 0, px(d.width), px(375));
        button->hide();
        group->addButton(button, int(n));
        m_tabs[n].button = button;
        const Tab tab = Tab(n);
        connect(button, &QAbstractButton::toggled, this,
                [this, tab](bool on) { tabToggled(tab, on); });
    }
    // The long tab lies over the three it spans.
    m_tabs[std::size_t(Tab::Lumtex)].button->raise();
}

QGroupBox *VNSearch22::makeFrame(const char *name, const char *caption, int left, int top,
                                 int width, int height)
{
    auto *frame = new QGroupBox(QString::fromUtf8(caption), m_central);
    frame->setObjectName(QLatin1String(name));
    frame->setFlat(true);
    frame->setGeometry(px(left), px(top), px(width), px(height));
    paintBackground(frame, designBackground, QPalette::Window);
    return frame;
}

DataGrid *VNSearch22::makeGrid(QWidget *frame, const char *name, const char *caption,
                               SearchText text,
                               const QList<std::pair<const char *, const char *>> &columns,
                               int left, int top, int width, int height)
{
    auto *grid = new DataGrid(frame);
    grid->setObjectName(QLatin1String(name));
    grid->setCaption(QString::fromUtf8(caption));
    QList<DataGrid::Column> shown;
    for (const auto &[title, field] : columns)
        shown.append({QLatin1String(field ? field : title), QString::fromUtf8(title), 0});
    grid->setColumns(shown);
    // Verse blocks and pages are stored as RTF and over several lines.
    grid->setCellsOnOneLine(true);
    // The last column holds the text; it takes the room the others leave.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setGeometry(px(left), px(top), px(width), px(height));
    m_grids.append({text, grid});
    return grid;
}

QPushButton *VNSearch22::makeButton(QWidget *parent, const char *name, const char *caption,
                                    int left, int top, int width, int height)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setGeometry(px(left), px(top), px(width), px(height));
    paintBackground(button, Qt::white, QPalette::Button);
    setThemeRole(button, ThemeRole::None);
    button->raise();
    return button;
}

RichTextBox *VNSearch22::makePane(QWidget *parent, const char *name, int left, int top, int width,
                                  int height)
{
    auto *pane = new RichTextBox(parent);
    pane->setObjectName(QLatin1String(name));
    // Text its document does not make bold is not bold, whatever the window's font.
    pane->setFont(arial(9.75, false));
    pane->setGeometry(px(left), px(top), px(width), px(height));
    pane->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pane, &QWidget::customContextMenuRequested, this,
            [this, pane](const QPoint &at) { m_mnuMenu->popup(pane->mapToGlobal(at)); });
    return pane;
}

void VNSearch22::buildGridFrames()
{
    struct GridFrame
    {
        Tab tab;
        const char *frame;
        const char *caption;
        const char *grid;
        const char *gridCaption;
        SearchText text;
        QList<std::pair<const char *, const char *>> columns;
        const char *leftButton;
        const char *leftCaption;
        const char *rightButton;
        const char *rightCaption;
    };
    const char *const doubleClickTitle = "You can also double click to open selected Title";
    const char *const doubleClickVerse = "You can also double click to open selected verse";
    const char *const pasteCaption = "Paste in Article Editor";
    const QList<std::pair<const char *, const char *>> entryColumns{
        {"Title", nullptr}, {"Number", nullptr}, {"Content", nullptr}};
    const GridFrame frames[] = {
        {Tab::Titles,
         "GI3Frame",
         "You can double click to open selected Title",
         "GIDGrid3",
         "Sura Title etc. Search",
         SearchText::Titles,
         {{"ID", nullptr},
          {"Sura No.", "ChOrder"},
          {"Written Order", "RvOrder"},
          {"Appendix", nullptr},
          {"Title", nullptr}},
         "pae1",
         pasteCaption,
         "cmdTitle1",
         "Open Selected Title"},
        {Tab::Subtitles,
         "HFrame",
         doubleClickVerse,
         "HDGrid",
         "Subtitles Search",
         SearchText::Subtitles,
         {{"ID", nullptr}, {"Sura", nullptr}, {"Verse", nullptr}, {"Header", nullptr}},
         "pae8",
         pasteCaption,
         "Command2",
         "Open Selected Verse"},
        {Tab::Footnotes,
         "FFrame",
         doubleClickVerse,
         "FDGrid",
         "Footnotes Search",
         SearchText::Footnotes,
         {{"ID", nullptr}, {"Sura", nullptr}, {"Verse", nullptr}, {"Footnotes", "Footer"}},
         "pae6",
         pasteCaption,
         "Command27",
         "Open Selected Verse"},
        {Tab::Pages,
         "ApFrame",
         "Please double click to open selected Title (Use fewer words for better result)",
         "ApDGrid",
         "Proclamation, Introduction, Appendices etc. Search",
         SearchText::Pages,
         {{"Appendix", nullptr}, {"Title", nullptr}, {"Text", "Words"}},
         "pae7",
         "Open Selected",
         "Command4",
         "Open Selected Title"},
        {Tab::Glossary, "GIFrame", doubleClickTitle, "GIDgrid", "Glossary Search",
         SearchText::Glossary, entryColumns, "pae3", pasteCaption, "cmdTitle3", "Open Glossary"},
        {Tab::Index, "GI2Frame", doubleClickTitle, "GIDGrid2", "Index Search", SearchText::Index,
         entryColumns, "pae2", pasteCaption, "cmdTitle2", "Open Index"},
    };
    for (const GridFrame &f : frames) {
        QGroupBox *frame = makeFrame(f.frame, f.caption, 0, frameTop, frameWidth, frameHeight);
        m_tabs[std::size_t(f.tab)].frame = frame;
        makeGrid(frame, f.grid, f.gridCaption, f.text, f.columns, 120, 360, 10935, 6495);
        makeButton(frame, f.leftButton, f.leftCaption, 120, 240, 2895, 375);
        makeButton(frame, f.rightButton, f.rightCaption, 8160, 240, 2895, 375);
    }

    // Your Notes: the verse notes above, the general and appendix notes below.
    QGroupBox *notes = makeFrame("PFrame", "", 0, frameTop, frameWidth, frameHeight);
    m_tabs[std::size_t(Tab::Notes)].frame = notes;
    makeGrid(notes, "YNDGrid", "My Verses Notes (basic search)", SearchText::VerseNotes,
             {{"ID", nullptr},
              {"Sura", nullptr},
              {"Verse", nullptr},
              {"Words", nullptr},
              {"YourNotes", nullptr}},
             120, 360, 10935, 3255);
    makeButton(notes, "pae4", pasteCaption, 120, 240, 2895, 375);
    makeButton(notes, "Command3", "Open Selected Verse", 8160, 240, 2895, 375);
    makeGrid(notes, "YNDGrid1", "My General & Appendices Notes", SearchText::GeneralNotes,
             {{"Appendix/Other", "Articles"},
              {"Sura", nullptr},
              {"Verse", nullptr},
              {"YourNotes", "Words"}},
             120, 3720, 10935, 3135);
    makeButton(notes, "pae5", pasteCaption, 120, 3600, 2895, 375);
    makeButton(notes, "CommandXYZ", "Open Selected Appendix", 8160, 3600, 2895, 375);
}

VNSearch22::PagedPane VNSearch22::makePagedPane(QWidget *frame, SearchText text,
                                                const char *paneName, const char *columnName,
                                                const char *labelName, const char *noteName,
                                                int noteTop,
                                                const std::array<const char *, 13> &buttonNames)
{
    PagedPane paged;
    paged.text = text;
    paged.pane = makePane(frame, paneName, 1440, 600, 9615, 6255);
    paged.column = new QWidget(frame);
    paged.column->setObjectName(QLatin1String(columnName));
    paged.column->setGeometry(px(120), px(600), px(1335), px(6855));
    setThemeRole(paged.column, ThemeRole::Background);

    paged.label = new QLabel(QStringLiteral("Paste Records"), paged.column);
    paged.label->setObjectName(QLatin1String(labelName));
    paged.label->setAlignment(Qt::AlignCenter);
    paged.label->setGeometry(0, px(600), px(1335), px(495));
    paged.label->hide();

    for (int n = 0; n < resultsPageButtons; ++n) {
        QPushButton *button =
            makeButton(paged.column, buttonNames[std::size_t(n)],
                       resultsBlockCaption(n).toUtf8().constData(), 0, 1200 + 240 * n, 1335, 255);
        button->setFont(arial(9, false));
        button->hide();
        paged.buttons[std::size_t(n)] = button;
    }

    paged.note = new QLabel(
        QStringLiteral("* Pasting 500 records may take some time depepdning on System Speed"),
        paged.column);
    paged.note->setObjectName(QLatin1String(noteName));
    paged.note->setAlignment(Qt::AlignCenter);
    paged.note->setWordWrap(true);
    paged.note->setFont(arial(9, false, true));
    paged.note->setGeometry(0, px(noteTop), px(1335), px(1215));
    paged.note->hide();
    return paged;
}

void VNSearch22::buildVerseFrames()
{
    const char *const paste = "Paste in Article Editor";
    QGroupBox *lumtex = makeFrame("QFrame", "", 0, frameTop, frameWidth, frameHeight);
    m_tabs[std::size_t(Tab::Lumtex)].frame = lumtex;
    makeGrid(lumtex, "QDGrid", "Quran Search", SearchText::Lumtex,
             {{"ID", nullptr}, {"Sura", nullptr}, {"Verse", nullptr}, {"Words", nullptr}}, 120, 600,
             1335, 1000)
        ->hide();
    m_lumtex = makePagedPane(
        lumtex, SearchText::Lumtex, "Lumtexrtf", "Frame1", "Label1", "Label3", 4440,
        {"Command13", "Command14", "Command15", "Command16", "Command17", "Command18", "Command19",
         "Command20", "Command21", "Command22", "Command23", "Command24", "Command25"});
    makeButton(lumtex, "Command1", "Open Verses", 0, 240, 1455, 375);
    makeButton(lumtex, "Command28", "F6=Jump to Verse", 1440, 240, 1935, 375);
    makeButton(lumtex, "Command10", paste, 9000, 240, 2055, 375);

    QGroupBox *verses = makeFrame("QnFrame", "", 0, frameTop, frameWidth, frameHeight);
    m_tabs[std::size_t(Tab::Verses)].frame = verses;
    makeGrid(verses, "DataGrid1", "Only Verses Text Search", SearchText::Verses,
             {{"ID", nullptr}, {"Sura", nullptr}, {"Verse", nullptr}, {"Words", nullptr}}, 120, 600,
             1335, 1000)
        ->hide();
    m_verses = makePagedPane(
        verses, SearchText::Verses, "Qnrtf", "Frame3", "Label6", "Label4", 4680,
        {"Command46", "Command45", "Command44", "Command43", "Command42", "Command41", "Command40",
         "Command39", "Command38", "Command37", "Command36", "Command35", "Command34"});
    makeButton(verses, "Command50", "Open Verses", 0, 240, 1455, 375);
    makeButton(verses, "Command32", "F6=Jump to Verse", 1440, 240, 1935, 375);
    makeButton(verses, "Command48", paste, 8880, 240, 2175, 375);

    for (PagedPane *paged : {&m_lumtex, &m_verses}) {
        for (int n = 0; n < resultsPageButtons; ++n) {
            connect(paged->buttons[std::size_t(n)], &QPushButton::clicked, this,
                    [this, paged, n] { showBlock(*paged, n); });
        }
    }
}

void VNSearch22::buildTopicFrame()
{
    QGroupBox *topics = makeFrame("ArFrame", "", 0, frameTop, frameWidth, frameHeight);
    m_tabs[std::size_t(Tab::Topics)].frame = topics;
    makeGrid(topics, "ArDGrid", "Topic Search", SearchText::Topics,
             {{"Articles", nullptr}, {"Sura", nullptr}, {"Verse", nullptr}, {"Words", nullptr}},
             120, 360, 10935, 5175);
    // The pane lies over the grid below its caption line.
    m_rtfTopic = makePane(topics, "rtfTopic", 120, 600, 10935, 6255);
    makeButton(topics, "Command6", "Open Verse", 120, 240, 1455, 375);
    makeButton(topics, "Command29", "F6=Jump to Verse", 1560, 240, 1935, 375);
    makeButton(topics, "Command7", "Paste in Article Editor", 8880, 240, 2175, 375);

    for (const char *name : {"Command28", "Command32", "Command29"}) {
        connect(findChild<QPushButton *>(QLatin1String(name)), &QPushButton::clicked, this,
                &VNSearch22::showJumpDialog);
    }
}

void VNSearch22::getQSearch(const QString &query)
{
    // Split as typed: no blank appended, so the last character joins the last term.
    QString text = query;
    m_terms = splitSearchTerms(text, searchTermSlots, false);
}

void VNSearch22::setResults(std::shared_ptr<SearchResults> results)
{
    m_results = std::move(results);
    for (const auto &[text, grid] : m_grids)
        grid->setDataControl(m_results->dataControl(text));

    // The tabs of the categories searched; then each of them chosen in turn, so that the
    // last one chosen is in front and the pane key is that of the last pane chosen.
    const SearchCategories &searched = m_results->snapshot().categories;
    for (std::size_t n = 0; n < m_tabs.size(); ++n)
        m_tabs[n].button->setVisible(tabSearched(Tab(n), searched));
    QList<Tab> order{Tab::Titles};
    const QList<Tab> verseTabs = searched.lumtex
                                     ? QList<Tab>{Tab::Lumtex}
                                     : QList<Tab>{Tab::Footnotes, Tab::Subtitles, Tab::Verses};
    order += verseTabs;
    order += {Tab::Pages, Tab::Notes, Tab::Topics, Tab::Glossary, Tab::Index};
    order += verseTabs;
    for (Tab tab : order) {
        if (tabSearched(tab, searched))
            m_tabs[std::size_t(tab)].button->setChecked(true);
    }
}

DataControl *VNSearch22::dataControl(SearchText text) const
{
    return m_results ? m_results->dataControl(text) : nullptr;
}

void VNSearch22::tabToggled(Tab tab, bool on)
{
    if (on)
        chooseTab(tab);
}

void VNSearch22::chooseTab(Tab tab)
{
    const TabParts &parts = m_tabs[std::size_t(tab)];
    if (!parts.button->isChecked()) {
        // Checking the button runs this again through its toggle.
        parts.button->setChecked(true);
        return;
    }
    parts.frame->show();
    parts.frame->raise();
    m_front = parts.frame;
    if (tab == Tab::Lumtex)
        m_iFrame = QStringLiteral("Lumtex");
    else if (tab == Tab::Verses)
        m_iFrame = QStringLiteral("Qn");
    else if (tab == Tab::Topics)
        m_iFrame = QStringLiteral("Ar");
}

void VNSearch22::setIFrameAdv()
{
    m_iFrame = QStringLiteral("Adv");
}

void VNSearch22::showComprehensivePane()
{
    QWidget *frame = m_rtf->parentWidget();
    frame->show();
    frame->raise();
    m_front = frame;
    setIFrameAdv();
    for (const TabParts &tab : m_tabs)
        tab.button->hide();
}

RichTextBox *VNSearch22::paneOfKey() const
{
    if (m_iFrame.isEmpty() || m_iFrame == QLatin1String("Lumtex"))
        return m_lumtex.pane;
    if (m_iFrame == QLatin1String("Qn"))
        return m_verses.pane;
    if (m_iFrame == QLatin1String("Ar"))
        return m_rtfTopic;
    if (m_iFrame == QLatin1String("Adv"))
        return m_rtf;
    return nullptr;
}

void VNSearch22::searchprocess2()
{
    // The window and its frames take the background colour, the tabs the button colour;
    // the other buttons keep theirs (roles set as they are made).
    backprocess(this);
}

void VNSearch22::raiseCascadeOffsets(Velnora2 *main)
{
    if (main && !m_cascadeOwner) {
        main->incLT();
        m_cascadeOwner = main;
    }
}

void VNSearch22::closeEvent(QCloseEvent *event)
{
    if (m_cascadeOwner) {
        m_cascadeOwner->decLT();
        m_cascadeOwner = nullptr;
    }
    QMainWindow::closeEvent(event);
}

bool VNSearch22::keyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        focusCurrentMainWindow();
        return true;
    }
    if (event->key() == Qt::Key_F10) {
        if (auto *copyAll = findChild<QAction *>(QStringLiteral("mnuCET")))
            copyAll->trigger();
        return true;
    }
    return false;
}

void VNSearch22::showJumpDialog()
{
    showOwned(singleWindow<frmJLoc>(), currentMainWindow());
}

void VNSearch22::moreSearch()
{
    openSearchDialog(currentMainWindow());
}

} // namespace velnora
