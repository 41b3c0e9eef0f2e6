#pragma once

#include <QDialog>
#include <QList>

class QListWidget;
class QListWidgetItem;

namespace velnora {

// The chart "Chronological Sequence of Revelations": six lists of the suras in the order
// of their revelation; a click on an entry shows that sura in the current main window. A
// single window that keeps its own colours and has no keys of its own.
class frmChro : public QDialog
{
    Q_OBJECT

public:
    explicit frmChro(QWidget *parent = nullptr);

    // rvList(0) to rvList(5).
    QListWidget *rvList(int index) const { return m_lists.value(index); }
    void pick(QListWidgetItem *item);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();

    QList<QListWidget *> m_lists;
};

} // namespace velnora
