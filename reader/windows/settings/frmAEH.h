#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace velnora {

// The highlight words dialog "Highlight Option": up to 36 words or phrases that the
// reading pane of the current main window emphasises, apart from any search. A single
// window, hidden between uses; it keeps nothing of its own, the words live in the main
// window's term list.
class frmAEH : public QDialog
{
    Q_OBJECT

public:
    static constexpr int boxCount = 36;

    explicit frmAEH(QWidget *parent = nullptr);

    QLineEdit *txt(int index) const { return m_txt.value(index); }
    // The texts of the boxes, in order.
    QStringList terms() const;
    // Empties the boxes, then writes term i into box i for each term that has a box.
    void setTerms(const QStringList &terms);

    // "OK": the current main window emphasises the boxes' words.
    void ok();
    // "Cancel" and Esc: nothing changes.
    void cancel();
    // "Delete All": every colour highlight out of the current main window's pane, and
    // its terms emptied.
    void deleteAll();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QLineEdit *> m_txt;
};

} // namespace velnora
