#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace velnora {

class DataControl;
class RichTextBox;
class VNArEditorFiles;
class ctrTintwell;

// The article editor "VN Editor": the reader's articles that quote verses, in one rich-text
// box. It opens and saves RTF files, prints, formats the selection, highlights and
// emphasises words, pastes a verse with the reader's note on it, and hands the selection
// to the reader (go to verse, search, dictionary) and to the number division. Other windows
// paste into it. A single window shown with the current main window as owner; Exit, Esc
// and the close box unload it after the save question.
class VNArEditor : public QWidget
{
    Q_OBJECT

public:
    explicit VNArEditor(QWidget *parent = nullptr);
    ~VNArEditor() override;

    RichTextBox *rtf() const { return m_rtf; }
    VNArEditorFiles *files() const { return m_files; }
    QMenu *popupMenu() const { return m_menu; }
    DataControl *Adodc1() const { return m_adodc1; }

    // 1 after every change of the article, 0 after loading and after every save.
    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

    // Shows the editor modeless in front of its owner; the first time centred on it, and at
    // the caller's left and top when a caller in its normal state is given.
    void showFor(QWidget *owner, QWidget *caller = nullptr);
    // Inserts at the caret: an RTF document as formatted text, other text as text (CR LF a
    // line break); the caret goes after it.
    void insertAtCaret(const QString &content);
    // Inserts the contents in turn as insertAtCaret does, as one step of the undo history.
    // A long paste shows its progress over `progressOwner` after half a second and may be
    // cancelled: the article is then as it was, and false returned. A paste asked for while
    // one runs is refused.
    bool pasteAtCaret(const QStringList &contents, QWidget *progressOwner);
    // The whole text replaced by plain text, another document: no file name, none loaded.
    void replaceText(const QString &text);

    // The commands of the window.
    void exitEditor();
    void fontChosen(const QString &name);
    // Enter in the font box: the typed name applied, when the list or the system has it.
    void fontTyped();
    void sizeChosen(const QString &size);
    void chooseColor();
    void boldClicked();
    void italicClicked();
    void underlineClicked();
    void undo();
    void align(Qt::Alignment alignment);
    // "Word", "Selection", "Remove" under "Highlight".
    void highlightWord();
    void highlightSelection();
    void removeHighlight();
    void findText();
    void divideSelectedNumber();
    void pasteVerse();

    // The right-click menu.
    void selectAllText();
    void copySelectedText();
    void copyAllText();
    void pasteText();
    void goToSelectedVerse();
    void searchSelectedText();
    void dictionaryMeaning();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void applyLayout();
    bool keyDown(QKeyEvent *event);
    // The "B", "I", "U" boxes ticked unless the selection is wholly without the style.
    void showSelectionStyle();
    void toggleStyle(QPushButton *box, void (VNArEditor::*handler)());

    RichTextBox *m_rtf = nullptr;
    VNArEditorFiles *m_files = nullptr;
    QComboBox *m_combo1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QPushButton *m_bold = nullptr;
    QPushButton *m_italic = nullptr;
    QPushButton *m_underline = nullptr;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    ctrTintwell *m_cp = nullptr;
    DataControl *m_adodc1 = nullptr;
    QMenu *m_menu = nullptr;
    QWidget *m_controls = nullptr;
    bool m_changed = false;
    bool m_mouseDown = false;
    bool m_pasting = false;
    bool m_placed = false;
};

} // namespace velnora
