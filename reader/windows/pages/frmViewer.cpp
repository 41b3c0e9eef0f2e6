#include "frmViewer.h"

#include "ColourTheme.h"
#include "ContentPages.h"
#include "CopyRtfAndText.h"
#include "DataControl.h"
#include "DialogService.h"
#include "FileExists.h"
#include "GoToSelectedVerse.h"
#include "KeyPreview.h"
#include "KeyedToolBar.h"
#include "MenuEntries.h"
#include "NamedWidgets.h"
#include "RichTextBox.h"
#include "StudyHooks.h"
#include "ToolNotAvailable.h"
#include "TwipScale.h"
#include "Velnora2.h"
#include "Velnora2Pages.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"
#include "frmFind2.h"
#include "frmJLoc.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>

namespace velnora {

namespace {

const QString kNext = QStringLiteral("Next >>");
const QString kLastPage = QStringLiteral("OK");

} // namespace

// A dialog to the window system, so that it is told the owner.
frmViewer::frmViewer(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velnora"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    buildControls();
    backprocess(this);
    m_saveName = QStringLiteral("Proclamation");
    new KeyPreview(this, [this](QKeyEvent *event) { return keyDown(event); });
}

frmViewer::~frmViewer()
{
    focusCurrentMainWindow();
}

void frmViewer::buildControls()
{
    const double dpi = logicalDpiX();
    auto px = [dpi](double twips) {
        return twipsToPixels(twips, dpi);
    };
    // The paging buttons sit below the text, so that they never cover its last lines.
    setFixedSize(px(10950), px(7760));

    m_toolBar = makeKeyedToolBar(this);
    const struct
    {
        ToolButton button;
        void (frmViewer::*action)();
    } buttons[] = {
        {{"Go to Verse", "Jump", nullptr, QStyle::SP_FileDialogContentsView},
         &frmViewer::jumpDialog},
        {{"Previous", "Back", nullptr, QStyle::SP_ArrowBack}, &frmViewer::previousPage},
        {{"Next", "Forward", "Forward", QStyle::SP_ArrowForward}, &frmViewer::nextPage},
        {{"My Notes", "Home", nullptr, QStyle::SP_FileDialogDetailedView},
         &frmViewer::generalNotes},
        {{"Refresh", "Refresh", nullptr, QStyle::SP_BrowserReload}, nullptr},
        {{"Find Text", "Search", "Search", QStyle::SP_FileDialogContentsView},
         &frmViewer::findText},
        {{"Print", "Print", nullptr, QStyle::SP_DialogApplyButton}, &frmViewer::printDocument},
        {{"Save Page", "Save", nullptr, QStyle::SP_DialogSaveButton}, &frmViewer::saveAs},
    };
    for (const auto &b : buttons) {
        QAction *action = addToolButton(m_toolBar, b.button);
        if (b.action)
            connect(action, &QAction::triggered, this, b.action);
    }
    const int toolHeight = std::max(px(720), m_toolBar->sizeHint().height());
    m_toolBar->setGeometry(0, 0, width(), toolHeight);

    m_rtf = new RichTextBox(this);
    m_rtf->setObjectName(QStringLiteral("rtf"));
    m_rtf->setReadOnly(true);
    // Text that its document does not make bold is not bold, whatever the window's font.
    QFont text = font();
    text.setBold(false);
    m_rtf->setFont(text);
    m_rtf->setContextMenuPolicy(Qt::NoContextMenu);
    m_rtf->setGeometry(0, toolHeight, width(), px(7260) - toolHeight);
    m_rtf->viewport()->installEventFilter(this);
    connect(toolButton(QStringLiteral("Refresh")), &QAction::triggered, this,
            [this] { m_rtf->viewport()->update(); });

    auto makeButton = [&](const char *name, const char *caption, int left, int width,
                          void (frmViewer::*action)()) {
        auto *button = named(new QPushButton(QString::fromLatin1(caption), this), name);
        button->setGeometry(px(left), px(7320), px(width), px(375));
        button->setAutoDefault(false);
        button->hide();
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    m_cmdPrevious = makeButton("cmdPrevious", "<< Previous", 120, 1695, &frmViewer::previousPage);
    m_cmdNext = makeButton("cmdNext", "Next >>", 9135, 1695, &frmViewer::nextPage);
    for (QPushButton *grey : {m_cmdPrevious, m_cmdNext}) {
        QPalette p = grey->palette();
        p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        grey->setPalette(p);
        setThemeRole(grey, ThemeRole::None);
    }
    makeButton("cmdSaveAs", "Save As", 3893, 1095, &frmViewer::saveAs);
    makeButton("cmdPrint", "Print", 4973, 1095, &frmViewer::printDocument);
    makeButton("Command1", "Find", 6053, 1335, &frmViewer::findText);

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));

    m_menu = named(new QMenu(QStringLiteral("Menu"), this), "mnuMenu");
    addMenuEntries(
        m_menu,
        {
            {"mnuSelectAll", "&Select All Text", std::bind_front(&frmViewer::selectAllText, this)},
            {},
            {"mnuCopySelected", "&Copy Selected Text",
             std::bind_front(&frmViewer::copySelectedText, this)},
            {"mnuCopyAll", "Copy &All Text", std::bind_front(&frmViewer::copyAllText, this)},
            {},
            {"mnuPaste", "&Paste", std::bind_front(&frmViewer::pasteText, this)},
            {},
            {"mnuGoToVerse", "&Go to Verse selected by the Cursor",
             std::bind_front(&frmViewer::goToSelectedVerse, this)},
        });
}

QAction *frmViewer::toolButton(const QString &key) const
{
    return keyedToolButton(m_toolBar, key);
}

void frmViewer::loadfileprotected2(const QString &path, const QString &caption)
{
    QString problem;
    if (!m_rtf->loadFile(path, &problem)) {
        // The page shown stays; the reader learns why the page asked for is not there.
        dialogs().exclamation(problem);
        return;
    }
    m_rtf->setReadOnly(true);
    setWindowTitle(caption);
}

void frmViewer::setpage(int n)
{
    m_pageNumber = n;
}

void frmViewer::ResetPage()
{
    m_cmdNext->setText(kNext);
    m_pageNumber = 1;
}

void frmViewer::loadPage()
{
    loadfileprotected2(languagePagePath(frontMatterPageName(m_pageNumber)), QString());
}

void frmViewer::previousPage()
{
    if (m_pageNumber > 1)
        --m_pageNumber;
    m_cmdNext->setText(kNext);
    loadPage();
}

void frmViewer::nextPage()
{
    if (m_cmdNext->text() != kNext) {
        hide();
        return;
    }
    m_cmdNext->setText(m_pageNumber == frontMatterPages - 1 ? kLastPage : kNext);
    m_pageNumber = m_pageNumber >= frontMatterPages ? 1 : m_pageNumber + 1;
    loadPage();
}

void frmViewer::jumpDialog()
{
    showMinimized();
    showOwned(singleWindow<frmJLoc>(), currentMainWindow());
}

void frmViewer::generalNotes()
{
    if (!studyHooks().showGeneralNotes) {
        reportToolNotAvailable(this);
        return;
    }
    studyHooks().showGeneralNotes(currentMainWindow());
}

void frmViewer::findText()
{
    frmFind2 *find = singleWindow<frmFind2>();
    find->setTarget(m_rtf);
    showOwned(find, this);
}

void frmViewer::printDocument()
{
    if (dialogs().question(QStringLiteral("Are you sure you want to print?"), QString(),
                           MessageButtons::OkCancel, this) != Answer::Ok)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs().printDialog(&printer, QStringLiteral("Print"), false, this).accepted)
        return;
    // The whole document, page by page, whatever is selected or scrolled into view.
    m_rtf->document()->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        dialogs().exclamation(QStringLiteral("The document could not be printed."), QString(),
                              this);
}

void frmViewer::saveAs()
{
    const QString initial = m_saveName.isEmpty() || QFileInfo(m_saveName).isAbsolute()
                                ? m_saveName
                                : QDir::home().filePath(m_saveName);
    QString name = dialogs().saveFileName(
        QStringLiteral("Save As"), QStringLiteral("Rich Text Format (*.rtf)"), initial, this);
    if (!name.isEmpty()) {
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".rtf");
        m_saveName = name;
        const bool overwrite = FileExists(name);
        if (overwrite &&
            dialogs().question(QStringLiteral("Do you want to overwrite the existing "
                                              "file?"),
                               QString(), MessageButtons::YesNo, this) != Answer::Yes) {
            m_saveName.clear();
        } else {
            QString message;
            if (!m_rtf->saveFile(name, &message))
                dialogs().exclamation(QStringLiteral("The page could not be saved. ") + message,
                                      QString(), this);
        }
    }
    m_rtf->setFocus();
}

void frmViewer::selectAllText()
{
    m_rtf->setFocus();
    m_rtf->selectAll();
}

void frmViewer::copySelectedText()
{
    CopyRtfAndText(m_rtf->selRtf());
}

void frmViewer::copyAllText()
{
    CopyRtfAndText(m_rtf->textRtf());
}

void frmViewer::pasteText()
{
    // The box is locked: its own paste leaves the document as it is.
    m_rtf->setFocus();
    m_rtf->paste();
}

void frmViewer::goToSelectedVerse()
{
    GoToSelectedVerse(m_rtf);
}

bool frmViewer::keyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        copyAllText();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
        focusCurrentMainWindow();
        return true;
    }
    return false;
}

bool frmViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_rtf->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        m_menu->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmViewer::showEvent(QShowEvent *event)
{
    centreOnOwner(this, currentMainWindow());
    QWidget::showEvent(event);
}

} // namespace velnora
