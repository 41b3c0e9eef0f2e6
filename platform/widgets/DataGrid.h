#pragma once

#include "DataControl.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTableView>

class QLabel;

namespace velnora {

class DataGridModel;

// The data-bound grid: the rows of a data control's recordset under a caption line, in
// named columns with captions, read-only. The current row follows the selection and the
// selection follows the recordset's moves. A double-click on a row makes that row current
// and then emits dblClick; a double-click elsewhere (the caption line, empty space)
// emits it for the row that is current.
class DataGrid : public QTableView
{
    Q_OBJECT

public:
    struct Column
    {
        QString field;   // recordset field, letter case ignored; a missing field shows blank
        QString caption; // header text; empty: the field name
        int width = 0;   // pixels; 0: as wide as the contents
    };

    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    void setDataControl(DataControl *control);
    DataControl *dataControl() const { return m_control; }
    // The columns shown; none set shows every field under its own name.
    void setColumns(const QList<Column> &columns);
    QList<Column> columns() const;

    // Each cell on one line: a value stored as RTF shows its text, and each run of line
    // breaks one blank (the values themselves are left as they are).
    void setCellsOnOneLine(bool on);

    void setCaption(const QString &caption);
    QString caption() const;

    int rowCount() const;
    int columnCount() const;
    // The text of a cell as shown (Null and missing fields as empty text).
    QString cellText(int row, int column) const;

Q_SIGNALS:
    void dblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void recordsetMoved();
    void showCurrentRow();
    void placeCaption();

    QPointer<DataControl> m_control;
    DataGridModel *m_model = nullptr;
    QLabel *m_caption = nullptr;
    int m_binding = 0;
    bool m_following = false; // the selection is being set from the recordset
};

} // namespace velnora
