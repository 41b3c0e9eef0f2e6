#pragma once

#include "SearchCategory.h"
#include "SearchRequest.h"
#include "SearchResults.h"
#include "SearchTerms.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace velnora {

class DataControl;
class DataGrid;
class RichTextBox;
class Velnora2;

// The results window: the hits of one search, a tab per category, grids for the
// subtitles, footnotes, titles, glossary, index, pages, notes and topics, rich-text
// panes for the verses (paged in blocks of 500 records) and the topics, and a pane for
// the comprehensive search. Any number of them can be open; each lives on its own until
// it is closed. Its layout, tabs, keys and theme live in VNSearch22.cpp, the filling of
// its panes, the paging and the emphasis of the terms in VNSearch22Fill.cpp.
//
// The commands that act on its hits find their controls by name: the open buttons
// (Command1, Command50, Command2, Command27, Command3, CommandXYZ, Command4, Command6,
// cmdTitle1 to cmdTitle3) and the grids' dblClick; the paste buttons (Command10,
// Command48, Command7, pae1 to pae8) and the entries of paneMenu(), with F10 running its
// entry mnuCET; paneOfKey() is the pane those entries act on.
class VNSearch22 : public QMainWindow
{
    Q_OBJECT

public:
    // The tabs along the top, from left to right.
    enum class Tab
    {
        Titles,
        Lumtex,
        Verses,
        Subtitles,
        Footnotes,
        Pages,
        Notes,
        Topics,
        Glossary,
        Index,
    };

    explicit VNSearch22(QWidget *parent = nullptr);
    ~VNSearch22() override;

    // Splits the query, as the search dialog's box held it, into the window's own term
    // list, which its page buttons emphasise.
    void getQSearch(const QString &query);
    const SearchTermList &terms() const { return m_terms; }

    // The hits the window shows: its grids are bound to their data controls, the tabs of
    // the categories searched show, and the first tab is chosen.
    void setResults(std::shared_ptr<SearchResults> results);
    const std::shared_ptr<SearchResults> &results() const { return m_results; }
    DataControl *dataControl(SearchText text) const;

    // The fill after the category queries of the request: the grids' captions, the verse
    // panes (listed directly up to 499 hits, else paged) and the topics pane, with the
    // terms emphasised when the search asked for it.
    void fill(const SearchRequest &request);

    // Raises the cascade offsets of the main window the shown window belongs to; closing
    // the window lowers the offsets of that same main window again.
    void raiseCascadeOffsets(Velnora2 *main);

    // The pane key: "" or "Lumtex" (Lumtexrtf), "Qn" (Qnrtf), "Ar" (rtfTopic), "Adv" (rtf).
    QString iFrame() const { return m_iFrame; }
    void setIFrameAdv();
    // The comprehensive search's pane `rtf` and its frame, shown over the tabs, which hide;
    // the pane key names it.
    RichTextBox *comprehensivePane() const { return m_rtf; }
    void showComprehensivePane();
    // The pane the key names; null for a key of no pane.
    RichTextBox *paneOfKey() const;

    // "1 to 500" of the verses-with-subtitles pane and of the verses pane.
    void Command13_Click();
    void Command46_Click();

    // The emphasis of one term in a pane: Lumtexrtf, Qnrtf, rtfTopic, rtf.
    void colorH(const QString &term);
    void colorHTQn(const QString &term);
    void colorHTTopic(const QString &term);
    void colorHTrtf(const QString &term);

    // The colour theme, applied when the window loads.
    void searchprocess2();

    // A tab chosen as by a click: its frame comes to the front.
    void chooseTab(Tab tab);
    QWidget *frontFrame() const { return m_front; }

    // "Menu": the commands on the pane the key names; also the panes' pop-up menu.
    QMenu *paneMenu() const { return m_mnuMenu; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A verse pane with its data control, page column and page buttons.
    struct PagedPane
    {
        SearchText text;
        RichTextBox *pane = nullptr;
        QWidget *column = nullptr;
        QLabel *label = nullptr;
        QLabel *note = nullptr;
        std::array<QPushButton *, 13> buttons{};
    };

    struct TabParts
    {
        QAbstractButton *button = nullptr;
        QGroupBox *frame = nullptr;
    };

    // Layout (VNSearch22.cpp).
    void buildTabs();
    void buildGridFrames();
    void buildVerseFrames();
    void buildTopicFrame();
    void buildMenus();
    QGroupBox *makeFrame(const char *name, const char *caption, int left, int top, int width,
                         int height);
    DataGrid *makeGrid(QWidget *frame, const char *name, const char *caption, SearchText text,
                       const QList<std::pair<const char *, const char *>> &columns, int left,
                       int top, int width, int height);
    QPushButton *makeButton(QWidget *parent, const char *name, const char *caption, int left,
                            int top, int width, int height);
    RichTextBox *makePane(QWidget *parent, const char *name, int left, int top, int width,
                          int height);
    PagedPane makePagedPane(QWidget *frame, SearchText text, const char *paneName,
                            const char *columnName, const char *labelName, const char *noteName,
                            int noteTop, const std::array<const char *, 13> &buttonNames);
    bool keyDown(class QKeyEvent *event);
    void tabToggled(Tab tab, bool on);
    void showJumpDialog();
    void moreSearch();
    int px(double twips) const;

    // Filling, paging and emphasis (VNSearch22Fill.cpp).
    void fillPane(PagedPane &paged, const QStringList &emphasis, bool oneLineSubtitle);
    void fillTopics(const QStringList &emphasis);
    void showBlock(PagedPane &paged, int button);
    void emphasizePane(RichTextBox *pane, const QStringList &terms);
    QStringList fillEmphasis(const SearchRequest &request) const;
    QStringList pageEmphasis() const;
    // The terms as a text shows them, where the search tested its normalised copy; the text
    // is read only then.
    QStringList asShown(const QStringList &terms, const std::function<QString()> &text) const;

    std::shared_ptr<SearchResults> m_results;
    SearchTermList m_terms;
    QString m_iFrame;

    std::array<TabParts, 10> m_tabs{};
    QWidget *m_central = nullptr;
    QWidget *m_front = nullptr;
    QList<std::pair<SearchText, DataGrid *>> m_grids;
    PagedPane m_lumtex;
    PagedPane m_verses;
    RichTextBox *m_rtfTopic = nullptr;
    RichTextBox *m_rtf = nullptr;
    QMenu *m_mnuMenu = nullptr;

    // The main window whose cascade offsets this window raised, while it has them raised.
    QPointer<Velnora2> m_cascadeOwner;
};

} // namespace velnora
