#pragma once

#include <QObject>
#include <QString>

class QMenu;

namespace velnora {

class Velnora2;

// The menu bar of a main window, every menu with its entries in their order; the commands
// are connected by the helpers that own them. Returns the "&Salat Tools" menu, which the
// window shows only where the companion programs are installed.
QMenu *buildMainMenus(Velnora2 *window);

// The addresses of the maker's pages and of the online dictionary.
struct WebPages
{
    static QString tellAFriend();
    static QString catalogue();
    static QString booksAndNewsletters();
    static QString videos();
    // The dictionary's entry address; the looked-up word follows it, percent-encoded.
    static QString dictionary();
};

// The dictionary address for a selection: the entry address and the trimmed selection as
// one percent-encoded path segment.
QString dictionaryAddress(const QString &selection);

// The launchers of a main window: the menu entries and buttons that open another window,
// a page in the browser window or a companion program.
class Velnora2Launchers : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Launchers(Velnora2 *window);

    // "Tutorial" (F1).
    void showTutorial();
    // "Get &Dictionary Meaning from Merriam-Webster": the pane's selection in the online
    // dictionary, leaving the browser's caption and address as they are.
    void showDictionaryMeaning();
    // "&Table of Contents" of the hidden menu "&View".
    void mnuTOC();
    void startCompanion(const QString &program);

private:
    void connectEntry(const char *name, void (Velnora2Launchers::*launcher)());
    void openWebPage(const QString &address, const QString &title);
    void moveToWindowInNormalState(QWidget *opened) const;
    void wordGroups();
    void numberDivision();
    void wordCount();
    void calculator();
    void backup();
    void displaySettings();
    void writeToFile();
    void articleEditor();
    void contactUs();
    void aboutUs();
    void revelationOrder();
    void registerForUpgrades();
    void tellAFriend();
    void catalogue();
    void booksAndNewsletters();
    void videos();

    Velnora2 *m_window;
};

} // namespace velnora
