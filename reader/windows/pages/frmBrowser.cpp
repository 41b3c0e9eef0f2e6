#include "frmBrowser.h"

#include "ContentPages.h"
#include "DialogService.h"
#include "FileExists.h"
#include "HtmlView.h"
#include "KeyPreview.h"
#include "KeyedToolBar.h"
#include "NamedWidgets.h"
#include "StudyHooks.h"
#include "ToolNotAvailable.h"
#include "TwipScale.h"
#include "Velnora2.h"
#include "Velnora2Pages.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>

namespace velnora {

namespace {

int tw(double twips, const QWidget *w)
{
    return twipsToPixels(twips, w->logicalDpiX());
}

// Whether the window is shown through the address box's title: the appendix number the
// title begins with, 0 when none.
int shownAppendix(const QComboBox *address)
{
    const int n = appendixNumberOfText(address->currentText());
    return isAppendixNumber(n) ? n : 0;
}

QString mainAppendixEntry(int entry)
{
    Velnora2 *window = currentMainWindow();
    return window ? window->comboApp()->itemText(entry) : QString();
}

QComboBox *makeList(QWidget *parent, const QString &name, const QString &text)
{
    auto *list = named(new QComboBox(parent), name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->lineEdit()->setReadOnly(true);
    list->setEditText(text);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    list->setPalette(p);
    list->hide();
    return list;
}

} // namespace

// A dialog to the window system, so that it is told the owner.
frmBrowser::frmBrowser(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Duzar Edezudu"));
    buildControls();
    resize(tw(11280, this), tw(7830, this));
    new KeyPreview(this, [this](QKeyEvent *event) { return keyDown(event); });
}

frmBrowser::~frmBrowser()
{
    focusCurrentMainWindow();
}

void frmBrowser::buildControls()
{
    m_toolBar = makeKeyedToolBar(this);
    const struct
    {
        ToolButton button;
        void (frmBrowser::*action)();
    } buttons[] = {
        {{"Go to Verse", "Jump", nullptr, QStyle::SP_FileDialogContentsView},
         &frmBrowser::goToVerse},
        {{"Appendix", "Back", nullptr, QStyle::SP_ArrowBack}, &frmBrowser::previousAppendix},
        {{"Appendix", "Forward", "Forward", QStyle::SP_ArrowForward}, &frmBrowser::nextAppendix},
        {{"My Notes", "Home", nullptr, QStyle::SP_FileDialogDetailedView},
         &frmBrowser::appendixNotes},
        {{"Refresh", "Refresh", nullptr, QStyle::SP_BrowserReload}, nullptr},
        {{"Find Text", "Search", "Search", QStyle::SP_FileDialogContentsView},
         &frmBrowser::showFindBar},
        {{"Print", "Print", nullptr, QStyle::SP_DialogSaveButton}, &frmBrowser::printPage},
    };
    for (const auto &b : buttons) {
        QAction *action = addToolButton(m_toolBar, b.button);
        if (b.action)
            connect(action, &QAction::triggered, this, b.action);
    }
    connect(toolButton(QStringLiteral("Refresh")), &QAction::triggered, this,
            [this] { m_view->refresh(); });

    m_picAddress = named(new QWidget(this), "picAddress");
    m_lblAddress = named(new QLabel(QStringLiteral("&Address:"), m_picAddress), "lblAddress");
    m_cboAddress = named(new QComboBox(m_picAddress), "cboAddress");
    m_cboAddress->setEditable(true);
    m_cboAddress->setInsertPolicy(QComboBox::NoInsert);
    m_lblAddress->setBuddy(m_cboAddress);
    connect(m_cboAddress->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString address = m_cboAddress->currentText();
        navigate(address);
        setWindowTitle(address);
    });

    m_comboApp =
        makeList(m_picAddress, QStringLiteral("comboApp"), QString::fromUtf16(appendixListPrompt));
    connect(m_comboApp, &QComboBox::activated, this, &frmBrowser::pickAppendix);
    m_comboConcord = makeList(m_picAddress, QStringLiteral("comboConcord"),
                              QString::fromUtf16(concordanceListPrompt));
    for (const ConcordancePage &page : concordancePages())
        m_comboConcord->addItem(page.title);
    m_comboConcord->setEditText(QString::fromUtf16(concordanceListPrompt));
    connect(m_comboConcord, &QComboBox::activated, this, &frmBrowser::pickConcordance);

    m_view = new HtmlView(this);
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    // Callers navigate first and set the title after; the lists follow the title.
    connect(m_view, &HtmlView::documentComplete, this, &frmBrowser::pageLoaded,
            Qt::QueuedConnection);

    m_findBar = named(new QWidget(this), "findBar");
    auto *findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(4, 2, 4, 2);
    auto *findLabel = new QLabel(QStringLiteral("Find:"), m_findBar);
    m_findText = named(new QLineEdit(m_findBar), "txtFind");
    findLabel->setBuddy(m_findText);
    auto *findNextButton =
        named(new QPushButton(QStringLiteral("Find Next"), m_findBar), "cmdFindNext");
    auto *closeFind = named(new QPushButton(QStringLiteral("Close"), m_findBar), "cmdFindClose");
    m_findStatus = named(new QLabel(m_findBar), "lblFindStatus");
    findLayout->addWidget(findLabel);
    findLayout->addWidget(m_findText, 1);
    findLayout->addWidget(findNextButton);
    findLayout->addWidget(closeFind);
    findLayout->addWidget(m_findStatus, 1);
    m_findBar->hide();
    connect(m_findText, &QLineEdit::returnPressed, this, &frmBrowser::findNext);
    connect(m_findText, &QLineEdit::textEdited, m_findStatus, &QLabel::clear);
    connect(findNextButton, &QPushButton::clicked, this, &frmBrowser::findNext);
    connect(closeFind, &QPushButton::clicked, this, [this] {
        m_findBar->hide();
        applyLayout();
        m_view->setFocus();
    });
}

QAction *frmBrowser::toolButton(const QString &key) const
{
    return keyedToolButton(m_toolBar, key);
}

void frmBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void frmBrowser::applyLayout()
{
    const int width = this->width();
    const int toolHeight = std::max(tw(750, this), m_toolBar->sizeHint().height());
    m_toolBar->setGeometry(0, 0, width, toolHeight);
    const int picHeight = tw(675, this);
    m_picAddress->setGeometry(0, toolHeight, width, picHeight);
    m_lblAddress->setGeometry(tw(45, this), tw(60, this), tw(3075, this), tw(255, this));
    const QRect address(tw(50, this), m_lblAddress->geometry().bottom() + 1 + tw(15, this),
                        std::max(0, width - tw(100, this)), tw(315, this));
    for (QComboBox *list : {m_cboAddress, m_comboApp, m_comboConcord})
        list->setGeometry(address);
    int viewHeight = height() - (toolHeight + picHeight) - tw(100, this);
    if (m_findBar->isVisible()) {
        const int barHeight = m_findBar->sizeHint().height();
        viewHeight -= barHeight;
        m_findBar->setGeometry(tw(45, this), toolHeight + picHeight + viewHeight,
                               std::max(0, width - tw(100, this)), barHeight);
    }
    m_view->setGeometry(tw(45, this), toolHeight + picHeight, std::max(0, width - tw(100, this)),
                        std::max(0, viewHeight));
}

void frmBrowser::openPage(const QString &address, const QString &title)
{
    showAndNavigate(address);
    setTitle(title);
    if (isVisible())
        activateWindow();
}

void frmBrowser::showAndNavigate(const QString &address)
{
    // A web or mail address opens in the user's own program; the window shows only pages
    // it can show itself.
    if (!HtmlView::isExternalAddress(address))
        showOwned(this, currentMainWindow());
    navigate(address);
}

void frmBrowser::navigate(const QString &address)
{
    m_view->navigate(address);
}

void frmBrowser::setTitle(const QString &title)
{
    setWindowTitle(title);
    m_cboAddress->setEditText(title);
}

void frmBrowser::pageLoaded()
{
    const QString title = m_cboAddress->currentText();
    if (shownAppendix(m_cboAddress) > 0) {
        m_comboApp->show();
        m_comboApp->raise();
        m_comboApp->clear();
        if (Velnora2 *window = currentMainWindow()) {
            for (int i = 0; i < appendixCount && i < window->comboApp()->count(); ++i)
                m_comboApp->addItem(window->comboApp()->itemText(i));
        }
        m_comboApp->setEditText(title);
        return;
    }
    if (title.left(11) == QLatin1String("Concordance")) {
        m_comboConcord->show();
        m_comboConcord->raise();
        m_comboConcord->setEditText(title);
        return;
    }
    // A list stays once shown, over the address box: it names the page now shown, not the
    // appendix or concordance shown before.
    for (QComboBox *list : {m_comboApp, m_comboConcord}) {
        if (list->isVisible())
            list->setEditText(title);
    }
}

void frmBrowser::pickAppendix(int index)
{
    const QString entry = m_comboApp->itemText(index);
    const int appendix = appendixNumberOfText(entry);
    Velnora2 *window = currentMainWindow();
    const QString path = languagePagePath(appendixPageName(appendix));
    const PageCheck check = isAppendixNumber(appendix) && window
                                ? window->pages()->pageSizeCheck(path, appendixRowQuery(appendix))
                                : PageCheck::Unreadable;
    if (check != PageCheck::Passed) {
        dialogs().message(QString::fromUtf16(pageCorruptMessage), QString(),
                          MessageIcon::Information, MessageButtons::Ok, this);
    } else if (index >= 0 && index < appendixCount) {
        setTitle(entry);
        navigate(path);
    }
    m_comboApp->setEditText(entry);
    setWindowTitle(entry);
}

void frmBrowser::pickConcordance(int index)
{
    const QString text = m_comboConcord->itemText(index);
    const auto page = concordanceByTitle(text);
    if (page) {
        const QString path = languagePagePath(page->fileName);
        Velnora2 *window = currentMainWindow();
        if (!FileExists(path)) {
            dialogs().message(QString::fromUtf16(concordanceMissingMessage), QString(),
                              MessageIcon::Information, MessageButtons::Ok, this);
        } else if (!window || window->pages()->pageSizeCheck(path, titleRowQuery(page->rowTitle)) !=
                                  PageCheck::Passed) {
            dialogs().message(QString::fromUtf16(pageCorruptMessage), QString(),
                              MessageIcon::Information, MessageButtons::Ok, this);
        } else {
            setTitle(text);
            navigate(path);
        }
    }
    m_comboConcord->setEditText(text);
    setWindowTitle(text);
}

void frmBrowser::openAppendixUnchecked(int appendix, int entry)
{
    m_cboAddress->setEditText(mainAppendixEntry(entry));
    navigate(languagePagePath(appendixPageName(appendix)));
}

void frmBrowser::previousAppendix()
{
    const int n = shownAppendix(m_cboAddress);
    if (n >= 2) {
        openAppendixUnchecked(n - 1, n - 2);
    } else if (n == 1) {
        openAppendixUnchecked(appendixCount, appendixCount - 1);
    } else {
        m_cboAddress->setEditText(QStringLiteral("01:"));
        pageLoaded();
        pickAppendix(0);
    }
}

void frmBrowser::nextAppendix()
{
    const int n = shownAppendix(m_cboAddress);
    if (n >= 1 && n < appendixCount) {
        openAppendixUnchecked(n + 1, n);
    } else if (n == appendixCount) {
        openAppendixUnchecked(1, 0);
    } else {
        m_cboAddress->setEditText(QStringLiteral("01:"));
        pageLoaded();
        pickAppendix(0);
    }
}

void frmBrowser::appendixNotes()
{
    if (!studyHooks().showAppendixNotes) {
        reportToolNotAvailable(this);
        return;
    }
    // A note typed for a page that is no appendix would have no row to go to.
    if (shownAppendix(m_cboAddress) == 0) {
        dialogs().message(QStringLiteral("No appendix is shown: please open an appendix to "
                                         "read or write your notes on it."),
                          QString(), MessageIcon::Information, MessageButtons::Ok, this);
        return;
    }
    studyHooks().showAppendixNotes(currentMainWindow(), m_cboAddress->currentText().left(2));
}

void frmBrowser::goToVerse()
{
    showMinimized();
    showOwned(singleWindow<frmJLoc>(), currentMainWindow());
}

void frmBrowser::showFindBar()
{
    m_findBar->show();
    applyLayout();
    m_findText->setFocus();
    m_findText->selectAll();
}

void frmBrowser::findNext()
{
    const QString text = m_findText->text();
    if (text.isEmpty())
        return;
    m_findStatus->clear();
    if (m_view->find(text))
        return;
    // From the top again once the end of the page is reached.
    QTextCursor start = m_view->textCursor();
    start.movePosition(QTextCursor::Start);
    m_view->setTextCursor(start);
    if (!m_view->find(text))
        m_findStatus->setText(QStringLiteral("Not found"));
}

void frmBrowser::printPage()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs().printDialog(&printer, QStringLiteral("Print"), false, this).accepted)
        return;
    m_view->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        dialogs().exclamation(QStringLiteral("The page could not be printed."), QString(), this);
}

bool frmBrowser::keyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_findBar->isVisible() && m_findText->hasFocus()) {
            m_findBar->hide();
            applyLayout();
            m_view->setFocus();
        } else {
            hide();
        }
        return true;
    }
    if (event->key() == Qt::Key_F && event->modifiers() == Qt::ControlModifier) {
        showFindBar();
        return true;
    }
    if (event->key() == Qt::Key_P && event->modifiers() == Qt::ControlModifier) {
        printPage();
        return true;
    }
    return false;
}

void frmBrowser::showEvent(QShowEvent *event)
{
    centreOnOwner(this, currentMainWindow());
    QWidget::showEvent(event);
}

} // namespace velnora
