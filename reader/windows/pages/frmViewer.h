#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class QToolBar;

namespace velnora {

class DataControl;
class RichTextBox;

// The document viewer: one rich-text document at a time, the front-matter pages it pages
// through itself, or the glossary or index the main window writes into it. It copies,
// prints, saves and finds text, opens the general notes, and goes to a verse reference
// selected in the text. A single window: Esc and the last page's "OK" hide it, the close
// box unloads it.
class frmViewer : public QWidget
{
    Q_OBJECT

public:
    explicit frmViewer(QWidget *parent = nullptr);
    ~frmViewer() override;

    RichTextBox *rtf() const { return m_rtf; }
    DataControl *Adodc1() const { return m_adodc1; }
    QPushButton *cmdPrevious() const { return m_cmdPrevious; }
    QPushButton *cmdNext() const { return m_cmdNext; }
    QToolBar *tbToolBar() const { return m_toolBar; }
    // The toolbar button of a key ("Jump", "Back", "Forward", "Home", "Refresh", "Search",
    // "Print", "Save").
    QAction *toolButton(const QString &key) const;
    QMenu *mnuMenu() const { return m_menu; }

    // Loads an RTF file read-only and sets the caption; a file that cannot be loaded
    // leaves text and caption as they were.
    void loadfileprotected2(const QString &path, const QString &caption);
    void setpage(int n);
    // Page 1, and "Next >>" on the next button.
    void ResetPage();
    int pageNumber() const { return m_pageNumber; }

    // "<< Previous" and "Next >>" (the toolbar's "Previous" and "Next").
    void previousPage();
    void nextPage();
    // "Go to Verse": minimises the viewer and opens the jump dialog.
    void jumpDialog();
    // "My Notes": the general notes.
    void generalNotes();
    // "Find Text".
    void findText();
    // "Print": the whole document, paginated, after the question and the print dialog.
    void printDocument();
    // "Save Page": the document as an RTF file.
    void saveAs();

    // The right-click menu's commands.
    void selectAllText();
    void copySelectedText();
    void copyAllText();
    void pasteText();
    void goToSelectedVerse();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Centred on the main window when first shown; afterwards it keeps the reader's place.
    void buildControls();
    bool keyDown(QKeyEvent *event);
    void loadPage();

    RichTextBox *m_rtf = nullptr;
    QToolBar *m_toolBar = nullptr;
    QPushButton *m_cmdPrevious = nullptr;
    QPushButton *m_cmdNext = nullptr;
    DataControl *m_adodc1 = nullptr;
    QMenu *m_menu = nullptr;
    int m_pageNumber = 1;
    // The save dialog's file name, kept for the life of the viewer.
    QString m_saveName;
};

} // namespace velnora
