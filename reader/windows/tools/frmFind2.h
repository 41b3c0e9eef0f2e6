#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace velnora {

class RichTextBox;

// The document viewer's find dialog "Find and Replace": finds one occurrence per click
// in the viewer's text, with whole word and match case, and keeps the find history that
// the article editor's find-and-replace dialog shares. Its replace part stays hidden, but
// the replace history is read and written back with the find history. Esc hides it and
// keeps its state; Cancel and the close box unload it and store the histories.
class frmFind2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmFind2(QWidget *parent = nullptr);
    ~frmFind2() override;

    // The box searched, whose window stops painting during a search.
    void setTarget(RichTextBox *box);

    QComboBox *cboFind() const { return m_cboFind; }
    QComboBox *cboReplace() const { return m_cboReplace; }
    QPushButton *cmdFindNext() const { return m_cmdFindNext; }
    int searchStart() const { return m_searchStart; }

    void findNext();
    // "." beside the find text: the target's selected text.
    void getSelectedText();
    // Cancel and the close box.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void findTextChanged();
    void saveHistories();

    QPointer<RichTextBox> m_target;
    QComboBox *m_cboFind = nullptr;
    QComboBox *m_cboReplace = nullptr;
    QCheckBox *m_chCase = nullptr;
    QCheckBox *m_chWord = nullptr;
    QPushButton *m_cmdFindNext = nullptr;
    int m_searchStart = 0;
    bool m_saved = false;
};

} // namespace velnora
