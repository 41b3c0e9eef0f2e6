#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace velnora {

class HtmlView;

// The reader's HTML window: appendix pages, the introduction, the concordances, the
// tutorial and the maker's pages. Other windows drive it through openPage(); the window
// itself pages through the appendices, offers the appendix and concordance lists over
// its address box, the notes on the appendix shown, a find bar and printing. A single
// window: Esc hides it, the close box unloads it.
class frmBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit frmBrowser(QWidget *parent = nullptr);
    ~frmBrowser() override;

    HtmlView *brwWebBrowser() const { return m_view; }
    QComboBox *cboAddress() const { return m_cboAddress; }
    QComboBox *comboApp() const { return m_comboApp; }
    QComboBox *comboConcord() const { return m_comboConcord; }
    QToolBar *tbToolBar() const { return m_toolBar; }
    // The toolbar button of a key ("Jump", "Back", "Forward", "Home", "Refresh", "Search",
    // "Print").
    QAction *toolButton(const QString &key) const;

    // Shows the window modeless, owned by the current main window, navigates it to a page
    // path or a web address, sets its caption and address box to the title and gives it
    // the focus. A web or mail address goes to the user's own program and leaves the
    // window as it was shown or hidden.
    void openPage(const QString &address, const QString &title);
    // Shows the window as openPage does and navigates, leaving caption and address box.
    void showAndNavigate(const QString &address);
    void navigate(const QString &address);
    // The caption and the address box's text.
    void setTitle(const QString &title);

    // The toolbar's actions.
    void goToVerse();
    void previousAppendix();
    void nextAppendix();
    void appendixNotes();
    void showFindBar();
    void printPage();

    // Run once a navigation has finished: shows the appendix or concordance list that fits
    // the title in the address box.
    void pageLoaded();
    // A pick in the appendix list and in the concordance list.
    void pickAppendix(int index);
    void pickConcordance(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Centred on the main window when first shown; afterwards it keeps the reader's place.
    void buildControls();
    void applyLayout();
    bool keyDown(QKeyEvent *event);
    void openAppendixUnchecked(int appendix, int entry);
    void findNext();

    QToolBar *m_toolBar = nullptr;
    QWidget *m_picAddress = nullptr;
    QLabel *m_lblAddress = nullptr;
    QComboBox *m_cboAddress = nullptr;
    QComboBox *m_comboApp = nullptr;
    QComboBox *m_comboConcord = nullptr;
    HtmlView *m_view = nullptr;
    QWidget *m_findBar = nullptr;
    QLineEdit *m_findText = nullptr;
    QLabel *m_findStatus = nullptr;
};

} // namespace velnora
