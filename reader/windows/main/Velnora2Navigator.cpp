#include "Velnora2Navigator.h"

#include "DataControl.h"
#include "DialogService.h"
#include "GoToSelectedVerse.h"
#include "JumpRules.h"
#include "MainWindowRules.h"
#include "MenuEntries.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SqlText.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "VersePager.h"
#include "VerseRef.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>

namespace velnora {

Velnora2Navigator::Velnora2Navigator(Velnora2 *window) : QObject(window), m_window(window)
{
    setRandomSource({});
    // The click rule runs on every selection: a change of index, by code or by the reader,
    // runs it; the reader's choice in the open list of the entry that was selected already
    // changes nothing and runs it through `activated`.
    connect(window->sqCh(), &QComboBox::currentIndexChanged, this, &Velnora2Navigator::sqChClick);
    connect(window->sqCh(), &QComboBox::activated, this, [this](int index) {
        if (index == m_indexWhenOpened)
            sqChClick();
        m_indexWhenOpened = -1;
    });
    m_suraPopup = window->sqCh()->view()->window();
    m_suraPopup->installEventFilter(this);
    connect(window->RecScroll(), &QScrollBar::valueChanged, this,
            &Velnora2Navigator::scrollChanged);
    connect(window->button(QStringLiteral("Command20")), &QPushButton::clicked, this,
            &Velnora2Navigator::nextSura);
    connect(window->button(QStringLiteral("Command21")), &QPushButton::clicked, this,
            &Velnora2Navigator::previousSura);
    connect(nextButton(), &QPushButton::clicked, this, &Velnora2Navigator::nextEndAction);
    connect(previousButton(), &QPushButton::clicked, this, &Velnora2Navigator::previousEndAction);
    connect(window->button(QStringLiteral("cmdRandom")), &QPushButton::clicked, this,
            &Velnora2Navigator::randomVerse);
    connect(window->button(QStringLiteral("Command5")), &QPushButton::clicked, this,
            &Velnora2Navigator::openJumpDialog);
    connect(window->button(QStringLiteral("cmdSearchShow")), &QPushButton::clicked, window,
            &Velnora2::openSearchDialog);

    auto *previouslyNavigated = new QAction(QStringLiteral("Previously Navigated Verse"), window);
    previouslyNavigated->setObjectName(QStringLiteral("mnuPNV"));
    connect(previouslyNavigated, &QAction::triggered, this,
            &Velnora2Navigator::previouslyNavigatedVerse);

    RichTextBox *pane = window->Msg2();
    pane->setContextMenuPolicy(Qt::NoContextMenu);
    m_pane = pane;
    m_paneViewport = pane->viewport();
    pane->installEventFilter(this);
    pane->viewport()->installEventFilter(this);
    buildPopupMenu();
}

void Velnora2Navigator::setRandomSource(std::function<double()> source)
{
    // One generator seeded once: two draws seeded from the same clock reading would tie the
    // verse to the sura.
    m_random = source ? std::move(source) : [] {
        return QRandomGenerator::global()->generateDouble();
    };
}

int Velnora2Navigator::pageVerses() const
{
    return m_window->multiVerseMode() ? scrollPageStep(m_window->versesPerPage()) : 1;
}

void Velnora2Navigator::buildPopupMenu()
{
    m_popup = new QMenu(QStringLiteral("&RightClick"), m_window);
    m_popup->setObjectName(QStringLiteral("mnuRC"));
    // The commands are connected by the helpers that own them.
    addMenuEntries(m_popup, {
                                {"mnuSAT", "&Select All Text", {}},
                                {"mnuCopy", "Copy &Selected Text", {}},
                                {"mnuCET", "Copy &Entire Text", {}},
                                {"mnuCopySpecial", "&Custom Copy", {}},
                                {},
                                {"mnuRCH", "&Remove Color Highlightings", {}},
                                {},
                                {"mnuGTV", "&Go to Verse selected by the Cursor", {}},
                                {"mnuJump", "&Jump to Verse", {}},
                                {},
                                {"mnuFVC", "&Footnotes for Verse selected by the Cursor", {}},
                                {},
                                {"mnuSSW", "&Search Selected Word/Phrase", {}},
                                {},
                                {"mnuDict", "Get &Dictionary Meaning from Merriam-Webster", {}},
                            });
    connect(m_popup->findChild<QAction *>(QStringLiteral("mnuGTV")), &QAction::triggered, this,
            &Velnora2Navigator::goToVerseNearCaret);
    connect(m_popup->findChild<QAction *>(QStringLiteral("mnuJump")), &QAction::triggered, this,
            [this] { m_window->button(QStringLiteral("Command5"))->click(); });
    connect(m_popup->findChild<QAction *>(QStringLiteral("mnuSSW")), &QAction::triggered, m_window,
            &Velnora2::searchSelectedText);
}

QPushButton *Velnora2Navigator::nextButton() const
{
    return m_window->button(QStringLiteral("Command8"));
}

QPushButton *Velnora2Navigator::previousButton() const
{
    return m_window->button(QStringLiteral("Command9"));
}

void Velnora2Navigator::selectSuraEntry(int entry)
{
    {
        const QSignalBlocker quiet(m_window->sqCh());
        m_window->sqCh()->setCurrentIndex(entry);
    }
    sqChClick();
}

void Velnora2Navigator::sqChClick()
{
    QComboBox *list = m_window->sqCh();
    if (list->currentIndex() < 0)
        return;
    if (list->currentIndex() == 0) {
        if (list->count() > 1)
            selectSuraEntry(1);
        return;
    }
    const int sura = suraNumberOfEntry(list->currentText());
    m_window->setMainQuery(QStringLiteral("Select * from Lumtex where Sura=") + sqlNumber(sura) +
                           QStringLiteral(" order by Verse"));
    m_window->load();
    m_window->TopicOFF();
    // Topic mode is over now, so the end buttons follow the freshly loaded rows.
    refreshEndButtons();
    m_window->Msg2()->setFocus();
}

void Velnora2Navigator::nextSura()
{
    const std::optional<VerseRef> current = m_window->currentVerse();
    if (!current)
        return;
    selectSuraEntry(velnora::nextSura(current->sura));
    m_window->Msg2()->setFocus();
}

void Velnora2Navigator::previousSura()
{
    const std::optional<VerseRef> current = m_window->currentVerse();
    if (!current)
        return;
    selectSuraEntry(velnora::previousSura(current->sura));
    m_window->Msg2()->setFocus();
}

void Velnora2Navigator::nextEndAction()
{
    if (m_window->topicMode())
        return;
    selectSuraEntry(velnora::nextSura(m_window->sqCh()->currentIndex()));
    nextButton()->hide();
    m_window->Msg2()->setFocus();
}

void Velnora2Navigator::previousEndAction()
{
    if (m_window->topicMode())
        return;
    selectSuraEntry(velnora::previousSura(m_window->sqCh()->currentIndex()));
    const int rows = m_window->verseRows()->recordCount();
    setScrollValue(lastPageStart(rows, pageVerses()));
    previousButton()->hide();
    m_window->Msg2()->setFocus();
}

void Velnora2Navigator::scrollChanged(int value)
{
    Recordset *rows = m_window->LumtexAdodc()->recordset();
    if (rows->absolutePosition() != value)
        rows->setAbsolutePosition(value);
    refreshEndButtons();
}

void Velnora2Navigator::refreshEndButtons()
{
    if (m_window->topicMode())
        return;
    const Recordset *rows = m_window->verseRows();
    if (!rows->hasCurrentRow())
        return;
    const EndButtons shown = endButtonsAt(rows->absolutePosition(), rows->recordCount());
    nextButton()->setVisible(shown.next);
    previousButton()->setVisible(shown.previous);
}

void Velnora2Navigator::setScrollValue(int value, bool runChangeRuleAlways)
{
    QScrollBar *bar = m_window->RecScroll();
    if (bar->value() == value || value < bar->minimum() || value > bar->maximum()) {
        if (runChangeRuleAlways)
            scrollChanged(bar->value());
        return;
    }
    bar->setValue(value);
}

void Velnora2Navigator::applyMove(const PagerMove &move)
{
    switch (move.step) {
    case PagerStep::MoveTo:
        setScrollValue(move.position);
        break;
    case PagerStep::NextSura:
        nextEndAction();
        break;
    case PagerStep::PreviousSura:
        previousEndAction();
        break;
    case PagerStep::Stay:
        break;
    }
}

void Velnora2Navigator::clickNamed(const char *name)
{
    if (QPushButton *b = m_window->button(QString::fromLatin1(name)))
        b->click();
}

bool Velnora2Navigator::windowKey(QKeyEvent *event)
{
    auto trigger = [this](const char *name) {
        setCurrentMainWindow(m_window);
        if (auto *action = m_window->findChild<QAction *>(QString::fromLatin1(name)))
            action->trigger();
    };
    switch (event->key()) {
    case Qt::Key_F1:
        trigger("mnuTut");
        return true;
    case Qt::Key_F10:
        trigger("mnuCET");
        return true;
    default:
        break;
    }
    if (event->text() == QLatin1String("+")) {
        setCurrentMainWindow(m_window);
        m_window->nextHit();
        return true;
    }
    if (event->text() == QLatin1String("-")) {
        setCurrentMainWindow(m_window);
        m_window->previousHit();
        return true;
    }
    return false;
}

bool Velnora2Navigator::paneKey(QKeyEvent *event)
{
    QScrollBar *bar = m_window->RecScroll();
    bar->setPageStep(scrollPageStep(readerSetting(ReaderKey::txtNV)));

    const Recordset *rows = m_window->verseRows();
    PagerState state;
    state.position = bar->value();
    state.rowCount = std::max(rows->recordCount(), 1);
    state.largeChange = bar->pageStep();
    state.topicMode = m_window->topicMode();
    auto readShown = [&] {
        state.shown = {!nextButton()->isHidden(), !previousButton()->isHidden()};
    };
    auto showPreviousAtStart = [&] {
        if (bar->value() == bar->minimum())
            previousButton()->show();
        readShown();
    };

    switch (event->key()) {
    case Qt::Key_PageUp:
        setCurrentMainWindow(m_window);
        showPreviousAtStart();
        applyMove(pageUpMove(state));
        return true;
    case Qt::Key_PageDown:
        setCurrentMainWindow(m_window);
        readShown();
        applyMove(pageDownMove(state));
        return true;
    case Qt::Key_Left:
        setCurrentMainWindow(m_window);
        showPreviousAtStart();
        applyMove(leftMove(state));
        return true;
    case Qt::Key_Right:
        setCurrentMainWindow(m_window);
        readShown();
        applyMove(rightMove(state));
        previousButton()->hide();
        return true;
    case Qt::Key_Home:
        setCurrentMainWindow(m_window);
        setScrollValue(1, true);
        return true;
    case Qt::Key_End:
        setCurrentMainWindow(m_window);
        setScrollValue(rows->recordCount(), true);
        return true;
    case Qt::Key_F2:
        clickNamed("cmdSearchShow");
        return true;
    case Qt::Key_F3:
        clickNamed("cmdRandom");
        return true;
    case Qt::Key_F4:
        clickNamed("mnuASV");
        return true;
    case Qt::Key_F5:
        clickNamed("mnuWFP");
        return true;
    case Qt::Key_F6:
        clickNamed("Command5");
        return true;
    case Qt::Key_F7:
        clickNamed("Command7");
        return true;
    case Qt::Key_F9:
        clickNamed("Command11");
        return true;
    case Qt::Key_F11:
        clickNamed("cmdYourNote");
        return true;
    default:
        return false;
    }
}

void Velnora2Navigator::randomVerse()
{
    setCurrentMainWindow(m_window);
    m_window->TopicOFF();
    selectSuraEntry(randomSura(m_random()));
    Recordset *rows = m_window->LumtexAdodc()->recordset();
    rows->setAbsolutePosition(randomPosition(rows->recordCount(), m_random()));
    m_window->Msg2()->setFocus();
}

void Velnora2Navigator::previouslyNavigatedVerse()
{
    if (m_window->prevSura().isEmpty() && m_window->prevVerse().isEmpty())
        return;
    const double sura = vbVal(m_window->prevSura());
    if (sura < firstSura || sura > lastSura)
        return;
    m_window->showVerse({int(sura), wholePart<int>(vbVal(m_window->prevVerse()))});
}

void Velnora2Navigator::goToVerseNearCaret()
{
    RichTextBox *pane = m_window->Msg2();
    const auto run = caretVerseRun(pane->text(), pane->selStart());
    if (!run) {
        dialogs().message(QString::fromUtf16(locationInvalidMessage), QString(), MessageIcon::None,
                          MessageButtons::Ok, m_window);
        return;
    }
    pane->setSelStart(run->start);
    pane->setSelLength(run->length);
    const std::optional<VerseRef> current = m_window->currentVerse();
    recordMainWindowPosition(m_window);

    frmJLoc *jump = singleWindow<frmJLoc>();
    if (run->hasColon) {
        jump->setVerse(QString::number(run->sura), QString::number(run->verse));
        jump->GoToVerse();
        return;
    }
    showOwned(jump, m_window);
    jump->setVerse(current ? QString::number(current->sura) : QString(),
                   QString::number(run->verse));
}

void Velnora2Navigator::openJumpDialog()
{
    setCurrentMainWindow(m_window);
    frmJLoc *jump = singleWindow<frmJLoc>();
    showOwned(jump, m_window);
    if (const std::optional<VerseRef> current = m_window->currentVerse())
        jump->setVerse(QString::number(current->sura), QString::number(current->verse));
}

bool Velnora2Navigator::eventFilter(QObject *watched, QEvent *event)
{
    // Compared only: while the window is destroyed its lists may be gone already.
    if (watched == m_suraPopup && event->type() == QEvent::Show)
        m_indexWhenOpened = m_window->sqCh()->currentIndex();
    if (watched == m_pane && event->type() == QEvent::KeyPress)
        return paneKey(static_cast<QKeyEvent *>(event));
    if (watched == m_paneViewport && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            setCurrentMainWindow(m_window);
            m_popup->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velnora
