#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace velnora {

class RichTextBox;

// The article editor's find-and-replace dialog "Find and Replace": finds, replaces the
// current match or replaces every match in the article, with whole word and match case,
// and keeps the find and replace histories that the document viewer's find dialog shares.
// Esc hides it and keeps its state; Cancel and the close box unload it and store the
// histories. While Replace All runs, Cancel and the close box only stop it.
class frmFind : public QDialog
{
    Q_OBJECT

public:
    explicit frmFind(QWidget *parent = nullptr);
    ~frmFind() override;

    // The box searched; its window stops painting while a search runs.
    void setTarget(RichTextBox *box);
    // Shown modeless in front of the owner; the first time centred on it.
    void showFor(QWidget *owner);

    QComboBox *cboFind() const { return m_cboFind; }
    QComboBox *cboReplace() const { return m_cboReplace; }
    int searchStart() const { return m_searchStart; }
    bool busy() const { return m_busy; }

    void findNext();
    void replace();
    void replaceAll();
    // "Cancel": stops a running Replace All, else unloads the dialog.
    void cancel();
    // The "." buttons: the article's selected text into the find or the replace text.
    void getSelectedText(int index);
    // Closes the dialog for good, storing the histories.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void findTextChanged();
    int findNextMatch(const QString &text);
    void saveHistories();

    QPointer<RichTextBox> m_target;
    QComboBox *m_cboFind = nullptr;
    QComboBox *m_cboReplace = nullptr;
    QCheckBox *m_chCase = nullptr;
    QCheckBox *m_chWord = nullptr;
    QPushButton *m_cmdFindNext = nullptr;
    QPushButton *m_cmdReplace = nullptr;
    QPushButton *m_cmdReplaceAll = nullptr;
    int m_searchStart = 0;
    bool m_busy = false;
    bool m_cancelRequested = false;
    bool m_saved = false;
};

} // namespace velnora
