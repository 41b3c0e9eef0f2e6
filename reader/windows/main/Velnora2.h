#pragma once

#include "CascadeOffsets.h"
#include "VerseRef.h"

#include <QFlags>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace velnora {

class DataControl;
class Database;
class Recordset;
class RichTextBox;
class VbTimer;
class Velnora2AutoScroll;
class Velnora2Cursor;
class Velnora2Emphasis;
class Velnora2Navigator;
class Velnora2Pages;
class Velnora2Renderer;
class Velnora2Topics;

// The main reading window. Any number may be open; the program reaches the current one
// through currentMainWindow(). This class holds the controls, the data controls and the
// window's life cycle; what the reading pane shows, the verse cursor's frame and the
// navigation live in the helper classes Velnora2Renderer, Velnora2Cursor and
// Velnora2Navigator; the content pages it opens in Velnora2Pages.
class Velnora2 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Velnora2(QWidget *parent = nullptr);
    ~Velnora2() override;

    // The start-up steps (the window's load), run before it is first shown and again by
    // ReloadLanguage(). False when the program ended because no language database exists.
    bool startUp();
    // Shows the window as designed: maximised.
    void showFirstTime();
    bool isLoading() const { return m_loading; }

    // Connects the data controls and loads the main verse cursor with mainQuery().
    void load();
    // Connects the secondary data controls.
    void initialize();
    // Reads the verses-per-page mode from the setting txtNV.
    void getNV();
    // Shows the current verse again with its data read afresh.
    void reload();

    // "&New Window": a new main window, made current, shown in normal state.
    void mnuONW();

    // Window state other windows and the helpers read and set.
    QString mainQuery() const { return m_mainQuery; }
    void setMainQuery(const QString &query) { m_mainQuery = query; }
    bool multiVerseMode() const { return m_multiVerseMode; }
    QString versesPerPage() const { return m_versesPerPage; }
    bool topicMode() const { return m_topicMode; }
    void setTopicMode(bool on) { m_topicMode = on; }
    bool readAloudAll() const { return m_readAloudAll; }
    void setReadAloudAll(bool on) { m_readAloudAll = on; }
    // The voice properties' OK: every page shown from now on is read aloud.
    void makerontrue() { m_readAloudAll = true; }
    int captionSura() const { return m_captionSura; }
    void setCaptionSura(int sura) { m_captionSura = sura; }
    int frontPage() const { return m_frontPage; }
    void setFrontPage(int page) { m_frontPage = page; }
    QString prevSura() const { return m_prevSura; }
    QString prevVerse() const { return m_prevVerse; }
    // Remembers a verse as the previously navigated one and stores it as the last position.
    void setSuraVerse(const QString &sura, const QString &verse);

    // Controls.
    QComboBox *sqCh() const { return m_sqCh; }
    QComboBox *comboApp() const { return m_comboApp; }
    RichTextBox *Msg2() const { return m_msg2; }
    RichTextBox *Msg() const { return m_msg; }
    QScrollBar *RecScroll() const { return m_recScroll; }
    QLabel *Label2() const { return m_label2; }
    QLabel *Label3() const { return m_label3; }
    QLabel *lblTopic() const { return m_lblTopic; }
    QLabel *VTopicIndic() const { return m_vTopicIndic; }
    QPushButton *button(const QString &objectName) const;
    QMenu *mnuSalat() const { return m_mnuSalat; }
    VbTimer *tauto() const { return m_tauto; }

    // The verse of the verse cursor's current row; none when the cursor has no row.
    std::optional<VerseRef> currentVerse() const;
    // The verse cursor's rows, to read.
    const Recordset *verseRows() const;
    // The hit list's query: the last search shown in this window.
    QString hitListQuery() const;
    // The open connection to the language database the window shows; none without one.
    std::shared_ptr<Database> languageDatabase() const;
    // Reads the verse cursor's rows afresh and keeps its record position.
    void refreshVerseRows();

    enum class ShowVerseOption
    {
        // The sura is loaded with "Select * from Lumtex where sura=" followed by its number
        // (setsql), and the sura list names it without running its click rule; without this
        // option the sura list's click rule loads it.
        SuraQuery = 0x1,
        // The window is shown (plain show) once the sura is loaded.
        ShowWindow = 0x2,
    };
    Q_DECLARE_FLAGS(ShowVerseOptions, ShowVerseOption)
    // Goes to a verse: leaves topic mode, loads its sura and moves the verse cursor onto it.
    // False when the sura's rows did not load; the cursor then stays on the rows it has.
    bool showVerse(const VerseRef &verse, ShowVerseOptions options = {});

private:
    // Data controls, for the window's own helper classes.
    DataControl *LumtexAdodc() const { return m_lumtexAdodc; }
    DataControl *AAdodc() const { return m_aAdodc; }
    DataControl *IAdodc() const { return m_iAdodc; }
    DataControl *TAdodc() const { return m_tAdodc; }
    DataControl *TempAdodc() const { return m_tempAdodc; }
    DataControl *checkApp() const { return m_checkApp; }

public:
    Velnora2Renderer *renderer() const { return m_renderer; }
    Velnora2Cursor *cursor() const { return m_cursor; }
    Velnora2Navigator *navigator() const { return m_navigator; }
    Velnora2Emphasis *emphasis() const { return m_emphasis; }
    Velnora2Pages *pages() const { return m_pages; }
    Velnora2Topics *topics() const { return m_topics; }
    Velnora2AutoScroll *autoScroll() const { return m_autoScroll; }

    // Empties the appendix list and the sura list but its header.
    void clearLists();

    // Services for other windows (Velnora2Services.cpp), called on the current main window.
    // Loads a query into the verse cursor, which shows its first row.
    void setsql(const QString &sql);
    // Shows the first hit of a search (rows with `sura` and `verse`) and keeps the hits for
    // "+" and "-".
    void setSQL2(const QString &sql);
    // "+" and "-": the next and the previous hit.
    void nextHit();
    void previousHit();
    // Where the next results window goes, in twips from the current place.
    int marginLeft() const { return m_cascade.left(); }
    int marginTop() const { return m_cascade.top(); }
    // A results window was shown; one was closed.
    void incLT();
    void decLT();
    // The front-matter page that the next "Front Matter" opens.
    void setsrch(int num);
    // "Search (F2)" and "&Search Selected Word/Phrase".
    void openSearchDialog();
    void searchSelectedText();
    // Enters and leaves topic mode (Velnora2Topics.cpp: the open topic and its commands).
    void TopicON();
    void TopicOFF();
    // No topic open any more; topic mode and the reading pane stay as they are.
    void mnuCTopic_Click();
    // The pane's pop-up menu.
    QMenu *popupMenu() const;

    // Term emphasis in the reading pane (Velnora2Emphasis.cpp). A search shown in this
    // window emphasises its query; one shown apart, or a jump from a list, ends it.
    void colorMV(const QString &query);
    void OFFson();
    // The highlight dialog's words become the terms; its confirmation is set or cleared.
    void changeQSearch();
    void setfrmAEHon();
    void resetfrmAEHon();
    // "&Remove All": every colour highlight out of the pane, the terms emptied.
    void mnuQuit();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void applyLayout();
    void fillLists();
    void mergeStartupBackup();
    void stopActivity();
    void stepHit(bool forward);
    // Keys the window sees before the control that has the focus. True when handled.
    bool windowKeyDown(QKeyEvent *event);

    friend void ConfirmExit(Velnora2 *window);
    friend class Velnora2AutoScroll;
    friend class Velnora2Cursor;
    friend class Velnora2Navigator;
    friend class Velnora2Pages;
    friend class Velnora2Renderer;
    friend class Velnora2Topics;

    QWidget *m_client = nullptr;
    QComboBox *m_sqCh = nullptr;
    QComboBox *m_comboApp = nullptr;
    QComboBox *m_sqRv = nullptr;
    QFrame *m_mFrame = nullptr;
    QFrame *m_frameStandard = nullptr;
    RichTextBox *m_msg2 = nullptr;
    RichTextBox *m_msg = nullptr;
    QScrollBar *m_recScroll = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_lblTopic = nullptr;
    QLabel *m_vTopicIndic = nullptr;
    QMenu *m_mnuSalat = nullptr;
    VbTimer *m_tauto = nullptr;

    DataControl *m_lumtexAdodc = nullptr;
    DataControl *m_lumtexextra = nullptr;
    DataControl *m_aAdodc = nullptr;
    DataControl *m_iAdodc = nullptr;
    DataControl *m_tAdodc = nullptr;
    DataControl *m_tempAdodc = nullptr;
    DataControl *m_adodc1 = nullptr;
    DataControl *m_checkApp = nullptr;
    DataControl *m_bNav = nullptr;

    Velnora2Renderer *m_renderer = nullptr;
    Velnora2Cursor *m_cursor = nullptr;
    Velnora2Navigator *m_navigator = nullptr;
    Velnora2Emphasis *m_emphasis = nullptr;
    Velnora2Pages *m_pages = nullptr;
    Velnora2Topics *m_topics = nullptr;
    Velnora2AutoScroll *m_autoScroll = nullptr;

    QString m_mainQuery;
    QString m_prevSura;
    QString m_prevVerse;
    QString m_versesPerPage;
    bool m_multiVerseMode = false;
    bool m_topicMode = false;
    bool m_readAloudAll = false;
    bool m_loading = false;
    int m_captionSura = 0;
    int m_frontPage = 1;
    CascadeOffsets m_cascade;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Velnora2::ShowVerseOptions)

// Esc in a main window: the exit question. Yes ends the program when fewer than two main
// windows are counted, else hides the window in which Esc was pressed.
void ConfirmExit(Velnora2 *window);

// Rebuilds the current main window on the language now chosen.
void ReloadLanguage();

// Where a backup left for merging at start-up is looked for: ~/Q-Backup.mdb.
QString startupBackupPath();

} // namespace velnora
