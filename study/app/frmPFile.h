#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace velnora {

class DataControl;
class RichTextBox;

// The export window "Write to File / Printer": lays out a range of verses, from a beginning
// to an ending sura and verse, in an editable preview, and writes the preview to an RTF
// file, prints it, copies it or pastes it into the article editor. One instance serves the
// program, hidden between uses.
class frmPFile : public QWidget
{
    Q_OBJECT

public:
    explicit frmPFile(QWidget *parent = nullptr);

    // "Write to File/Printer (F5)": shows the window in front of its owner with empty range
    // boxes and an empty preview.
    void openFor(QWidget *owner);

    // The colour theme, as the window takes it when it loads.
    void display_change();
    // Empties the four range boxes and the preview; the count labels keep their text.
    void clearAll();
    // "View Verses": the range laid out in the preview. False when nothing was laid out.
    bool viewVerses();
    // "Save to File": the preview as displayed, edits included, written to the path box. The
    // range is laid out first when the preview is empty or the boxes name another range than
    // the one laid out last.
    void saveToFile();
    void browse();
    // "Print Displayed Preview": the preview as displayed, or its selection.
    void printPreview();
    // "Copy All" and F10.
    void copyAll();
    // "Paste in Article Editor": the whole preview.
    void pasteInArticleEditor();
    // "Cancel" and Esc: hides the window and gives the focus to the current main window.
    void cancel();

    RichTextBox *rtf() const { return m_rtf; }
    QMenu *popupMenu() const { return m_popup; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *makeBox(QWidget *parent, const char *name);
    void buildPopupMenu();
    bool windowKey(QKeyEvent *event);
    void showVerseCount(QLineEdit *suraBox, QLabel *label);
    QStringList rangeBoxes() const;
    bool rangeComplete() const;
    void selectAllText();
    void copySelectedText();
    void paste();

    QLineEdit *m_bSura = nullptr;
    QLineEdit *m_bVerse = nullptr;
    QLineEdit *m_eSura = nullptr;
    QLineEdit *m_eVerse = nullptr;
    QLabel *m_bMax = nullptr;
    QLabel *m_eMax = nullptr;
    QCheckBox *m_check3 = nullptr;
    RichTextBox *m_rtf = nullptr;
    QLineEdit *m_text1 = nullptr;
    QPushButton *m_viewVerses = nullptr;
    QMenu *m_popup = nullptr;
    DataControl *m_qAdodc = nullptr;

    // The line breaks after the verse laid out last, kept while the window lives.
    int m_lineBreaks = 0;
    // The range boxes as they stood when the preview was laid out.
    QStringList m_laidOutRange;
    bool m_layingOut = false;
};

} // namespace velnora
