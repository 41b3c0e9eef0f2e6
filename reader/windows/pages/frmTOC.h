#pragma once

#include <QDialog>

class QCheckBox;

namespace velnora {

class DataControl;
class DataGrid;

// The table of contents: a grid over the table TableofContents, whose double-click shows
// a sura in the current main window or opens the glossary, the introduction, the index or
// the first appendix. A single window: Esc and a pick hide it, the close box unloads it.
class frmTOC : public QDialog
{
    Q_OBJECT

public:
    explicit frmTOC(QWidget *parent = nullptr);
    ~frmTOC() override;

    DataGrid *DataGrid1() const { return m_grid; }
    DataControl *Adodc1() const { return m_adodc1; }

    // The grid's double-click: acts on its current row.
    void openCurrentRow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    DataGrid *m_grid = nullptr;
    DataControl *m_adodc1 = nullptr;
    QCheckBox *m_check1 = nullptr;
};

} // namespace velnora
