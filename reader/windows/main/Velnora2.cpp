#include "Velnora2.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DialogService.h"
#include "FileExists.h"
#include "GoToSelectedVerse.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "MainWindowRules.h"
#include "MainWindowSearch.h"
#include "NamedWidgets.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SettingsProblems.h"
#include "SettingsStore.h"
#include "SpeechEngine.h"
#include "StudyHooks.h"
#include "VbConvert.h"
#include "VbTimer.h"
#include "Velnora2AutoScroll.h"
#include "Velnora2Copy.h"
#include "Velnora2Cursor.h"
#include "Velnora2Emphasis.h"
#include "Velnora2Layout.h"
#include "Velnora2Menus.h"
#include "Velnora2Navigator.h"
#include "Velnora2Notes.h"
#include "Velnora2Pages.h"
#include "Velnora2Renderer.h"
#include "Velnora2Topics.h"
#include "Velnora2Voice.h"
#include "VerseRef.h"
#include "WindowFrame.h"
#include "WindowRegistry.h"
#include "disform.h"
#include "frmHeaders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>

namespace velnora {

namespace {

const QString kExitQuestion = QStringLiteral("Are you sure you want to exit Velnora?");

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = named(new QPushButton(caption, parent), name);
    button->setFocusPolicy(Qt::TabFocus);
    // The resize rule sets every place; a caption must never hold a button wider.
    button->setMinimumSize(0, 0);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = namedLabel(parent, name, text);
    label->setMinimumSize(0, 0);
    return label;
}

} // namespace

Velnora2::Velnora2(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Velnora2"));
    setWindowTitle(QStringLiteral("Velnora"));
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    buildControls();
    buildMenus();

    auto dataControl = [this](const char *name) {
        auto *control = new DataControl(this);
        control->setObjectName(QString::fromLatin1(name));
        return control;
    };
    m_lumtexAdodc = dataControl("LumtexAdodc");
    m_lumtexextra = dataControl("Lumtexextra");
    m_aAdodc = dataControl("AAdodc");
    m_iAdodc = dataControl("IAdodc");
    m_tAdodc = dataControl("TAdodc");
    m_tempAdodc = dataControl("TempAdodc");
    m_adodc1 = dataControl("Adodc1");
    m_checkApp = dataControl("checkApp");
    m_bNav = dataControl("BNav");

    m_tauto = new VbTimer(this);
    m_tauto->setObjectName(QStringLiteral("tauto"));

    m_renderer = new Velnora2Renderer(this);
    m_renderer->hooks().tickHighlightMatches = [] {
        if (mainWindowSearch().tickHighlightMatches)
            mainWindowSearch().tickHighlightMatches();
    };
    m_cursor = new Velnora2Cursor(this);
    m_navigator = new Velnora2Navigator(this);
    m_emphasis = new Velnora2Emphasis(this);
    new Velnora2Copy(this);
    new Velnora2Notes(this);
    m_pages = new Velnora2Pages(this);
    m_autoScroll = new Velnora2AutoScroll(this);
    new Velnora2Voice(this);
    new Velnora2Launchers(this);
    connect(m_lumtexAdodc, &DataControl::moveComplete, m_cursor, &Velnora2Cursor::moveComplete);
    // `Msg` follows the verse block of the cursor's row; every change renders the pane.
    m_lumtexAdodc->bindField(QStringLiteral("Words"), [this](const QVariant &words) {
        m_msg->setTextRtf(words.toString());
        m_renderer->render();
    });

    resize(velnora2DesignSize(logicalDpiX()) + QSize(0, menuBar()->sizeHint().height()));
    qApp->installEventFilter(this);
    mainWindowCreated(this);
}

Velnora2::~Velnora2()
{
    mainWindowGone(this);
}

void Velnora2::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    makeButton(m_client, QStringLiteral("cmdProc"), QStringLiteral("Front Matter"));
    makeButton(m_client, QStringLiteral("cmdContents"), QStringLiteral("Contents"));
    makeButton(m_client, QStringLiteral("Command1"), QStringLiteral("Glossary"));
    makeButton(m_client, QStringLiteral("Command4"), QStringLiteral("Introduction"));
    makeButton(m_client, QStringLiteral("chkShowApp"), QStringLiteral("Appendices"))
        ->setCheckable(true);
    makeButton(m_client, QStringLiteral("Command6"), QStringLiteral("Index"));

    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    auto makeList = [this, &courier](const QString &name) {
        auto *list = new QComboBox(m_client);
        list->setObjectName(name);
        list->setFont(courier);
        list->setMinimumSize(0, 0);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMaxVisibleItems(24);
        return list;
    };
    m_sqCh = makeList(QStringLiteral("sqCh"));
    m_comboApp = makeList(QStringLiteral("comboApp"));
    setThemeRole(m_sqCh, ThemeRole::Background);
    setThemeRole(m_comboApp, ThemeRole::Background);
    m_comboApp->hide();
    m_sqRv = makeList(QStringLiteral("sqRv"));
    m_sqRv->hide();

    m_lblTopic = makeLabel(m_client, QStringLiteral("lblTopic"), QString());

    m_mFrame = new QFrame(m_client);
    m_mFrame->setObjectName(QStringLiteral("MFrame"));
    m_mFrame->setFrameShape(QFrame::NoFrame);
    m_msg2 = new RichTextBox(m_mFrame);
    setThemeRole(m_msg2, ThemeRole::Background);
    m_msg2->setObjectName(QStringLiteral("Msg2"));
    m_msg2->setReadOnly(true);
    m_vTopicIndic =
        makeLabel(m_mFrame, QStringLiteral("VTopicIndic"), QStringLiteral("Verse in Topic"));
    m_vTopicIndic->hide();

    // The hidden box bound to the verse block of the main cursor's row.
    m_msg = new RichTextBox(m_client);
    m_msg->setObjectName(QStringLiteral("Msg"));
    m_msg->hide();

    m_recScroll = new QScrollBar(Qt::Horizontal, m_client);
    m_recScroll->setObjectName(QStringLiteral("RecScroll"));
    m_recScroll->setMinimum(1);
    m_recScroll->setMaximum(1);
    m_recScroll->setPageStep(19);
    makeButton(m_client, QStringLiteral("Command21"), QStringLiteral("<<"))
        ->setToolTip(QStringLiteral("Previous Sura"));
    makeButton(m_client, QStringLiteral("Command20"), QStringLiteral(">>"))
        ->setToolTip(QStringLiteral("Next Sura"));
    QPushButton *previous = makeButton(m_client, QStringLiteral("Command9"), QStringLiteral("<"));
    previous->setToolTip(QStringLiteral("Previous Verse"));
    previous->hide();
    QPushButton *next = makeButton(m_client, QStringLiteral("Command8"), QStringLiteral(">"));
    next->setToolTip(QStringLiteral("Next Verse"));
    next->hide();

    m_label3 = makeLabel(m_client, QStringLiteral("Label3"),
                         QStringLiteral("Cumulative frequency of the word GOD ="));
    m_label2 = makeLabel(m_client, QStringLiteral("Label2"),
                         QStringLiteral("Cumulative sum of verses where the word GOD occurs ="));
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_frameStandard = new QFrame(m_client);
    m_frameStandard->setObjectName(QStringLiteral("frameStandard"));
    makeButton(m_frameStandard, QStringLiteral("cmdSearchShow"), QStringLiteral("Search (F2)"));
    makeButton(m_frameStandard, QStringLiteral("cmdRandom"), QStringLiteral("Random (F3)"));
    makeButton(m_frameStandard, QStringLiteral("mnuASV"), QStringLiteral("Auto Scroll (F4)"));
    makeButton(m_frameStandard, QStringLiteral("mnuWFP"),
               QStringLiteral("Write to File/Printer (F5)"));
    makeButton(m_frameStandard, QStringLiteral("Command5"), QStringLiteral("Go to Verse (F6)"));
    makeButton(m_frameStandard, QStringLiteral("Command7"), QStringLiteral("Article Editor (F7)"));
    makeButton(m_frameStandard, QStringLiteral("Command11"), QStringLiteral("Footnotes (F9)"));
    // Its colour says whether the verse has a note, whatever the theme.
    setThemeRole(makeButton(m_frameStandard, QStringLiteral("cmdYourNote"),
                            QStringLiteral("My Notes (F11)")),
                 ThemeRole::None);
}

void Velnora2::buildMenus()
{
    m_mnuSalat = buildMainMenus(this);
    m_topics = new Velnora2Topics(this, findChild<QMenu *>(QStringLiteral("mnuTopics")));
    connect(findChild<QAction *>(QStringLiteral("mnuONW")), &QAction::triggered, this,
            &Velnora2::mnuONW);
    connect(findChild<QAction *>(QStringLiteral("mnuAEH")), &QAction::triggered, this,
            [this] { m_emphasis->mnuAEH(); });
    connect(findChild<QAction *>(QStringLiteral("mnuQuit")), &QAction::triggered, this,
            &Velnora2::mnuQuit);
}

QPushButton *Velnora2::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

void Velnora2::applyLayout()
{
    const QHash<QString, QRect> places = velnora2Layout(m_client->size(), logicalDpiX());
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        if (QWidget *w = findChild<QWidget *>(it.key()))
            w->setGeometry(it.value());
    }
}

bool Velnora2::startUp()
{
    m_loading = true;
    const auto loadingEnd = qScopeGuard([this] { m_loading = false; });

    if (m_prevSura.isEmpty() || m_prevVerse.isEmpty()) {
        m_prevSura = readerSetting(ReaderKey::setSura);
        m_prevVerse = readerSetting(ReaderKey::setVerse);
    }
    m_captionSura = 0;
    m_frontPage = 1;
    getNV();
    if (readerSetting(ReaderKey::programPath).isEmpty())
        saveReaderSetting(ReaderKey::programPath, installationFolder());
    if (!singleWindow<disform>()->doLang())
        return false;
    connectToLanguageOrSay(m_adodc1);
    saySettingsProblems();
    connectToLanguage(m_checkApp);
    m_checkApp->setRecordSource(
        QStringLiteral("Select * from SuraTable where Appendix is not Null order by Appendix"));
    m_checkApp->refresh();
    m_readAloudAll = false;
    m_tauto->setInterval(autoScrollStartInterval(readerSetting(ReaderKey::autospeed)));
    fillLists();
    m_navigator->selectSuraEntry(1);
    load();
    m_topicMode = false;
    m_cascade.reset();
    m_recScroll->setPageStep(scrollPageStep(readerSetting(ReaderKey::txtNV)));
    const QString font = readerSetting(ReaderKey::VWFont);
    if (!font.isEmpty()) {
        QFont listFont = m_comboApp->font();
        listFont.setFamily(font);
        m_comboApp->setFont(listFont);
    }
    m_mnuSalat->menuAction()->setVisible(FileExists(programPath(QStringLiteral("Salat"))));
    mergeStartupBackup();
    backprocess(this);
    return true;
}

void Velnora2::fillLists()
{
    connectToLanguage(m_bNav);
    m_bNav->setRecordSource(QStringLiteral("Select distinct Appendix, Title from Appendices where "
                                           "Appendix is not Null order by Appendix"));
    if (m_bNav->refresh()) {
        Recordset *rows = m_bNav->recordset();
        for (bool row = rows->moveFirst(); row && rows->hasCurrentRow(); row = rows->moveNext()) {
            m_comboApp->addItem(
                appendixListEntry(rows->value(QStringLiteral("Appendix")).toLongLong(),
                                  rows->text(QStringLiteral("Title"))));
        }
    }
    m_bNav->setRecordSource(
        QStringLiteral("Select * from SuraTable where ChOrder <> Null order by ChOrder"));
    if (m_sqCh->count() == 0)
        m_sqCh->addItem(suraListHeader());
    if (m_bNav->refresh()) {
        const QSignalBlocker quiet(m_sqCh);
        Recordset *rows = m_bNav->recordset();
        for (bool row = rows->moveFirst(); row && rows->hasCurrentRow(); row = rows->moveNext()) {
            m_sqCh->addItem(suraListEntry(rows->text(QStringLiteral("ChOrder")),
                                          rows->text(QStringLiteral("Title")),
                                          rows->text(QStringLiteral("Verses"))));
        }
    }
}

void Velnora2::clearLists()
{
    const QSignalBlocker quietApp(m_comboApp);
    const QSignalBlocker quietSura(m_sqCh);
    for (int i = m_comboApp->count() - 1; i >= 0; --i)
        m_comboApp->removeItem(i);
    for (int i = m_sqCh->count() - 1; i >= 1; --i)
        m_sqCh->removeItem(i);
}

void Velnora2::mergeStartupBackup()
{
    const QString path = startupBackupPath();
    bool merged = false;
    if (FileExists(path) && studyHooks().mergeBackup)
        merged = studyHooks().mergeBackup(path);
    if (studyHooks().unloadBackup)
        studyHooks().unloadBackup();
    // A backup whose merge failed stays where it is, so that nothing in it is lost.
    if (merged && FileExists(path) && !QFile::remove(path)) {
        // Left in place, the file would be added a second time at the next start.
        dialogs().exclamation(QStringLiteral("The notes and topics of \"") + path +
                              QStringLiteral("\" have been added to My Collection, but the file "
                                             "could not be deleted. Please delete it, or they "
                                             "are added again at the next start."));
    }
}

void Velnora2::showFirstTime()
{
    fitNormalFrame(this);
    showMaximized();
}

void Velnora2::load()
{
    initialize();
    if (m_mainQuery.isEmpty())
        m_mainQuery = QStringLiteral("Select * from Lumtex order by Sura, Verse");
    connectToLanguage(m_lumtexAdodc);
    m_lumtexAdodc->setRecordSource(m_mainQuery);
    refreshOrSay(m_lumtexAdodc);
    // The hit list keeps the rows of the last search while the window moves between suras.
    if (!m_lumtexextra->hasConnection())
        connectToLanguage(m_lumtexextra);
    {
        const Recordset *rows = m_lumtexAdodc->recordset();
        const QSignalBlocker quiet(m_recScroll);
        m_recScroll->setMaximum(std::max(1, rows->recordCount()));
        m_recScroll->setValue(rows->absolutePosition());
    }
    m_cursor->basicdetails();
}

void Velnora2::initialize()
{
    for (DataControl *control : {m_tAdodc, m_tempAdodc, m_iAdodc, m_aAdodc})
        connectToLanguage(control);
}

void Velnora2::getNV()
{
    const VersesPerPage state =
        versesPerPageFromSetting(readerSetting(ReaderKey::txtNV), m_versesPerPage);
    m_multiVerseMode = state.multiVerseMode;
    m_versesPerPage = state.versesPerPage;
}

void Velnora2::reload()
{
    if (const std::optional<VerseRef> verse = currentVerse())
        showVerse(*verse);
}

void Velnora2::setSuraVerse(const QString &sura, const QString &verse)
{
    m_prevSura = sura;
    m_prevVerse = verse;
    saveReaderSetting(ReaderKey::setSura, sura);
    saveReaderSetting(ReaderKey::setVerse, verse);
}

void Velnora2::mnuONW()
{
    auto *window = new Velnora2();
    setCurrentMainWindow(window);
    AddWindow();
    if (!window->startUp())
        return;
    // Shown in normal state at once: maximised first and restored at once, a window
    // manager may keep either state.
    showNormalFitted(window);
}

void Velnora2::stopActivity()
{
    m_autoScroll->stop();
    m_readAloudAll = false;
    speechEngine().stop();
}

void Velnora2::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (dialogs().question(kExitQuestion, QString(), MessageButtons::YesNo, this) != Answer::Yes)
        return;
    recordMainWindowPosition(this);
    if (WindowCount() > 1) {
        stopActivity();
        hide();
        RemoveWindow();
        mainWindowGone(this);
        event->accept();
        return;
    }
    endProgram();
}

void Velnora2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        mainWindowActivated(this);
    QMainWindow::changeEvent(event);
}

bool Velnora2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        applyLayout();
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        return windowKeyDown(static_cast<QKeyEvent *>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Velnora2::windowKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        ConfirmExit(this);
        return true;
    }
    return m_navigator->windowKey(event);
}

void ConfirmExit(Velnora2 *window)
{
    if (dialogs().question(kExitQuestion, QStringLiteral("Exit Velnora?"), MessageButtons::YesNo,
                           window) != Answer::Yes)
        return;
    if (WindowCount() < 2) {
        endProgram();
        return;
    }
    RemoveWindow();
    window->stopActivity();
    window->hide();
    mainWindowGone(window);
}

void ReloadLanguage()
{
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    if (studyHooks().unloadNotes)
        studyHooks().unloadNotes();
    for (int pass = 0; pass < 2; ++pass) {
        window->clearLists();
        if (!window->startUp())
            return;
    }
}

QString startupBackupPath()
{
    return QDir::homePath() + QStringLiteral("/Q-Backup.mdb");
}

} // namespace velnora
