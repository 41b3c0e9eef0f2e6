#include "Velnora2Menus.h"

#include "DialogService.h"
#include "InstallationFolder.h"
#include "MainWindowSearch.h"
#include "ProcessLauncher.h"
#include "RichTextBox.h"
#include "StudyHooks.h"
#include "ToolNotAvailable.h"
#include "Velnora2.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"
#include "disform.h"
#include "frmAU.h"
#include "frmAboutUs.h"
#include "frmBR.h"
#include "frmBrowser.h"
#include "frmChro.h"
#include "frmContactus.h"
#include "frmHeaders.h"
#include "frmTOC.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

namespace velnora {

namespace {

struct Entry
{
    const char *name; // nullptr: a separator
    const char *caption;
};

QMenu *addMenu(QMenuBar *bar, const char *name, const char *caption,
               std::initializer_list<Entry> entries)
{
    QMenu *menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    for (const Entry &entry : entries) {
        if (!entry.name)
            menu->addSeparator();
        else
            menu->addAction(QString::fromLatin1(entry.caption))
                ->setObjectName(QString::fromLatin1(entry.name));
    }
    return menu;
}

// A companion program is one of the program files in the installation folder.
const struct
{
    const char *name;
    const char *caption;
    const char *program;
} companions[] = {
    {"mnuAS", "&Callvane Settings", "Callvane"},
    {"mnuST", "&Salat Timings", "Vesperon"},
    {"mnuQL", "&Qibla Locator", "Bearingo"},
    {"mnuHTP", "&How to Pray?", "Kneelwise"},
};

} // namespace

QMenu *buildMainMenus(Velnora2 *window)
{
    QMenuBar *bar = window->menuBar();
    addMenu(bar, "mnuTools", "T&ools",
            {{"mnuSimWords", "&Word Group/Alternate Words"},
             {nullptr, nullptr},
             {"mnuGVC", "&GV Calculator"},
             {"mnuNumDiv", "&Number Division"},
             {"mnuWC", "&Word Count"},
             {nullptr, nullptr},
             {"mnuBR", "&Backup your Notes && Topics"},
             {nullptr, nullptr},
             {"mnuSettings", "&Display Settings"}});
    QMenu *lists = bar->addMenu(QStringLiteral("&Lists"));
    lists->setObjectName(QStringLiteral("mnuLists"));
    addListEntries(window, lists);
    lists->addAction(QStringLiteral("Suras in &Revelation Order"))
        ->setObjectName(QStringLiteral("mnuSRO"));
    addMenu(bar, "mnuTopics", "&Topics", {});
    addMenu(bar, "mnuConcordance", "&Concordance",
            {{"mnuCVerses", "&Verses"},
             {"mnuCSubtitles", "&Subtitles"},
             {"mnuCFootnotes", "&Footnotes"}});
    bar->addAction(QStringLiteral("H&ighlight"))->setObjectName(QStringLiteral("mnuAEH"));
    QAction *removeAll = bar->addAction(QStringLiteral("&Remove All"));
    removeAll->setObjectName(QStringLiteral("mnuQuit"));
    removeAll->setVisible(false);
    addMenu(bar, "mnuReadAloud", "Voice",
            {{"mnuRON", "&Enable for all Verses"},
             {"mnuROFF", "&Disable for all Verses"},
             {nullptr, nullptr},
             {"mnuRD", "&Voice for Display"},
             {"mnuSR", "&Stop Reading"}});

    QMenu *salat = bar->addMenu(QStringLiteral("&Salat Tools"));
    salat->setObjectName(QStringLiteral("mnuSalat"));
    salat->menuAction()->setVisible(false);
    for (const auto &c : companions)
        salat->addAction(QString::fromLatin1(c.caption))
            ->setObjectName(QString::fromLatin1(c.name));

    addMenu(bar, "mnuWindow", "&Window", {{"mnuONW", "&New Window"}});
    QMenu *help = addMenu(bar, "mnuHelp", "&Help",
                          {{"mnuTut", "Tutorial"},
                           {nullptr, nullptr},
                           {"mnuRYC", "&Register for upgrades"},
                           {"mnuTAF", "&Tell A Friend"},
                           {"mnuCatalogue", "&Catalogue"}});
    QMenu *download = help->addMenu(QStringLiteral("&Download"));
    download->setObjectName(QStringLiteral("mnuDownload"));
    download->addAction(QStringLiteral("&Books/Newsletters"))
        ->setObjectName(QStringLiteral("mnuBN"));
    download->addAction(QStringLiteral("&Videos"))->setObjectName(QStringLiteral("mnuVideos"));
    help->addSeparator();
    help->addAction(QStringLiteral("&Contact us"))->setObjectName(QStringLiteral("mnuContactUs"));
    help->addAction(QStringLiteral("&About us"))->setObjectName(QStringLiteral("mnuAboutUs"));

    QMenu *view = addMenu(bar, "mnuView", "&View", {{"mnuTOC", "&Table of Contents"}});
    view->menuAction()->setVisible(false);
    return salat;
}

QString WebPages::tellAFriend()
{
    return QStringLiteral("https://velnora.example/tell-a-friend");
}

QString WebPages::catalogue()
{
    return QStringLiteral("https://velnora.example/catalogue");
}

QString WebPages::booksAndNewsletters()
{
    return QStringLiteral("https://velnora.example/downloads/books");
}

QString WebPages::videos()
{
    return QStringLiteral("https://velnora.example/downloads/videos");
}

QString WebPages::dictionary()
{
    return QStringLiteral("https://www.merriam-webster.com/dictionary/");
}

QString dictionaryAddress(const QString &selection)
{
    return WebPages::dictionary() +
           QString::fromLatin1(QUrl::toPercentEncoding(selection.trimmed()));
}

Velnora2Launchers::Velnora2Launchers(Velnora2 *window) : QObject(window), m_window(window)
{
    const struct
    {
        const char *name;
        void (Velnora2Launchers::*launcher)();
    } entries[] = {
        {"mnuSimWords", &Velnora2Launchers::wordGroups},
        {"mnuNumDiv", &Velnora2Launchers::numberDivision},
        {"mnuWC", &Velnora2Launchers::wordCount},
        {"mnuGVC", &Velnora2Launchers::calculator},
        {"mnuBR", &Velnora2Launchers::backup},
        {"mnuSettings", &Velnora2Launchers::displaySettings},
        {"mnuSRO", &Velnora2Launchers::revelationOrder},
        {"mnuTOC", &Velnora2Launchers::mnuTOC},
        {"mnuTut", &Velnora2Launchers::showTutorial},
        {"mnuRYC", &Velnora2Launchers::registerForUpgrades},
        {"mnuTAF", &Velnora2Launchers::tellAFriend},
        {"mnuCatalogue", &Velnora2Launchers::catalogue},
        {"mnuBN", &Velnora2Launchers::booksAndNewsletters},
        {"mnuVideos", &Velnora2Launchers::videos},
        {"mnuContactUs", &Velnora2Launchers::contactUs},
        {"mnuAboutUs", &Velnora2Launchers::aboutUs},
        {"mnuDict", &Velnora2Launchers::showDictionaryMeaning},
    };
    for (const auto &entry : entries)
        connectEntry(entry.name, entry.launcher);
    for (const auto &c : companions) {
        if (auto *action = window->findChild<QAction *>(QString::fromLatin1(c.name))) {
            const QString program = QString::fromLatin1(c.program);
            connect(action, &QAction::triggered, this,
                    [this, program] { startCompanion(program); });
        }
    }
    connect(window->button(QStringLiteral("cmdContents")), &QPushButton::clicked, this, [this] {
        setCurrentMainWindow(m_window);
        mnuTOC();
    });
    connect(window->button(QStringLiteral("mnuWFP")), &QPushButton::clicked, this,
            &Velnora2Launchers::writeToFile);
    connect(window->button(QStringLiteral("Command7")), &QPushButton::clicked, this,
            &Velnora2Launchers::articleEditor);
}

void Velnora2Launchers::connectEntry(const char *name, void (Velnora2Launchers::*launcher)())
{
    // The pane's pop-up menu holds the dictionary entry.
    if (auto *action = m_window->findChild<QAction *>(QString::fromLatin1(name)))
        connect(action, &QAction::triggered, this, launcher);
}

void Velnora2Launchers::moveToWindowInNormalState(QWidget *opened) const
{
    if (opened && !m_window->isMinimized() && !m_window->isMaximized() && !m_window->isFullScreen())
        opened->move(m_window->pos());
}

void Velnora2Launchers::wordGroups()
{
    setCurrentMainWindow(m_window);
    if (!mainWindowSearch().openWordGroups) {
        reportToolNotAvailable(m_window);
        return;
    }
    mainWindowSearch().openWordGroups(currentMainWindow());
}

void Velnora2Launchers::numberDivision()
{
    setCurrentMainWindow(m_window);
    if (!studyHooks().openNumberDivision)
        reportToolNotAvailable(m_window);
    else
        studyHooks().openNumberDivision(m_window);
}

void Velnora2Launchers::wordCount()
{
    setCurrentMainWindow(m_window);
    if (!studyHooks().openWordCount)
        reportToolNotAvailable(m_window);
    else
        studyHooks().openWordCount(m_window);
}

void Velnora2Launchers::calculator()
{
    setCurrentMainWindow(m_window);
    if (!studyHooks().openCalculator)
        reportToolNotAvailable(m_window);
    else
        studyHooks().openCalculator(m_window);
}

void Velnora2Launchers::writeToFile()
{
    setCurrentMainWindow(m_window);
    if (!studyHooks().openExport)
        reportToolNotAvailable(m_window);
    else
        studyHooks().openExport(m_window);
}

void Velnora2Launchers::articleEditor()
{
    // The editor leaves the current main window where it was.
    if (!studyHooks().openArticleEditor) {
        reportToolNotAvailable(m_window);
        return;
    }
    moveToWindowInNormalState(studyHooks().openArticleEditor(m_window));
}

void Velnora2Launchers::backup()
{
    setCurrentMainWindow(m_window);
    frmBR *window = singleWindow<frmBR>();
    centreOnOwner(window, m_window);
    showOwned(window, m_window);
}

void Velnora2Launchers::displaySettings()
{
    singleWindow<disform>()->showFor(m_window);
}

void Velnora2Launchers::contactUs()
{
    setCurrentMainWindow(m_window);
    showOwned(singleWindow<frmContactus>(), m_window);
}

void Velnora2Launchers::aboutUs()
{
    setCurrentMainWindow(m_window);
    showOwned(singleWindow<frmAU>(), m_window);
}

void Velnora2Launchers::revelationOrder()
{
    setCurrentMainWindow(m_window);
    showOwned(singleWindow<frmChro>(), m_window);
}

void Velnora2Launchers::mnuTOC()
{
    showOwned(singleWindow<frmTOC>(), m_window);
}

void Velnora2Launchers::openWebPage(const QString &address, const QString &title)
{
    setCurrentMainWindow(m_window);
    singleWindow<frmBrowser>()->openPage(address, title);
}

void Velnora2Launchers::showTutorial()
{
    openWebPage(installationPath(QStringLiteral("Files\\Help.htm")), QStringLiteral("Tutorial"));
}

void Velnora2Launchers::registerForUpgrades()
{
    openWebPage(frmAboutUs::signUpAddress(), QStringLiteral("Register for upgrades"));
}

void Velnora2Launchers::tellAFriend()
{
    openWebPage(WebPages::tellAFriend(), QStringLiteral("Tell A Friend"));
}

void Velnora2Launchers::catalogue()
{
    openWebPage(WebPages::catalogue(), QStringLiteral("Catalogue"));
}

void Velnora2Launchers::booksAndNewsletters()
{
    openWebPage(WebPages::booksAndNewsletters(), QStringLiteral("Books/Newsletters"));
}

void Velnora2Launchers::videos()
{
    openWebPage(WebPages::videos(), QStringLiteral("Videos"));
}

void Velnora2Launchers::showDictionaryMeaning()
{
    singleWindow<frmBrowser>()->showAndNavigate(dictionaryAddress(m_window->Msg2()->selText()));
}

void Velnora2Launchers::startCompanion(const QString &program)
{
    // By its path in the installation folder only: no shell, no search of PATH.
    const QString path = programPath(program);
    if (!QFileInfo(path).isFile()) {
        dialogs().message(QStringLiteral("The program \"%1\" is not installed in the program "
                                         "folder.")
                              .arg(program),
                          QString(), MessageIcon::Information, MessageButtons::Ok, m_window);
        return;
    }
    QString error;
    if (!processLauncher().start(path, {}, &error))
        dialogs().message(
            QStringLiteral("The program \"%1\" could not be started: %2").arg(program, error),
            QString(), MessageIcon::Information, MessageButtons::Ok, m_window);
}

} // namespace velnora
