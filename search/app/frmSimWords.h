#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velnora {

class DataControl;
class DataControlBar;

// The word-group editor: the groups of alternate words in the table SimWords, one at a
// time in ten boxes (the tenth, Similar4, kept hidden), with a navigation bar and buttons
// to begin, write and delete a group. What the boxes show is written to the group when
// the user moves to another one, begins a new one, presses Update or OK, or closes the
// window. A single window: Esc and OK hide it.
class frmSimWords : public QDialog
{
    Q_OBJECT

public:
    explicit frmSimWords(QWidget *parent = nullptr);
    ~frmSimWords() override;

    DataControl *Adodc1() const { return m_adodc1; }

    // Shows the window modeless, centred on its owner. When the display settings changed
    // the language since the window loaded, it first opens that language's groups.
    void showFor(QWidget *owner);

    void Command2_Click(); // "New Group of Words"
    void Command4_Click(); // "Update this Group"
    void Command1_Click(); // "Delete this Group"
    void Command3_Click(); // "OK"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadGroups();
    QStringList boxTexts() const;
    void clearBoxes();
    // The boxes show the current group again, or nothing when there is none.
    void showCurrentGroup();
    // Writes the boxes into the new group being begun or into the current one. A new group
    // of empty boxes is dropped. False, with the reader told why, when the database refused.
    bool storeBoxes();

    QGroupBox *m_frame = nullptr;
    QList<QLineEdit *> m_boxes; // in the order of wordGroupColumns()
    DataControl *m_adodc1 = nullptr;
    DataControlBar *m_bar = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_ok = nullptr;
    QString m_language;    // the language whose groups are loaded
    bool m_adding = false; // the boxes hold a new group not stored yet
};

} // namespace velnora
