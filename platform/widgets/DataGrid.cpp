#include "DataGrid.h"

#include "DataControl.h"
#include "Recordset.h"
#include "RtfReader.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace velnora {

namespace {

// A cell has one line: a value stored as RTF shows its text, and each run of line breaks
// becomes one blank, so that text after a break is not hidden.
QString oneLine(const QString &value)
{
    const QString text = isRtfText(value) ? rtfToPlainText(value) : value;
    QString line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        const bool isBreak =
            c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (isBreak) {
            inBreak = true;
            continue;
        }
        if (inBreak && !line.isEmpty() && !line.endsWith(u' '))
            line.append(u' ');
        inBreak = false;
        line.append(c);
    }
    return line.trimmed();
}

} // namespace

// The rows of the data control's recordset, read without moving it.
class DataGridModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setControl(DataControl *control)
    {
        beginResetModel();
        m_control = control;
        refreshShape();
        endResetModel();
    }

    void setColumns(const QList<DataGrid::Column> &columns)
    {
        beginResetModel();
        m_columns = columns;
        refreshShape();
        endResetModel();
    }
    QList<DataGrid::Column> columns() const { return m_columns; }

    void setCellsOnOneLine(bool on)
    {
        beginResetModel();
        m_oneLine = on;
        endResetModel();
    }

    // After a move: a new row set resets the model, the same shape repaints it.
    void recordsetChanged()
    {
        const Recordset *rs = recordset();
        const int rows = rs && rs->hasResult() ? rs->recordCount() : 0;
        const QStringList fields = rs ? rs->fieldNames() : QStringList();
        if (rows != m_rows || fields != m_fields) {
            beginResetModel();
            refreshShape();
            endResetModel();
        } else if (m_rows > 0 && columnCount() > 0) {
            Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        return m_columns.isEmpty() ? int(m_fields.size()) : int(m_columns.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return text(index.row(), index.column());
    }

    QString text(int row, int column) const
    {
        const Recordset *rs = recordset();
        if (!rs || column < 0 || column >= m_fieldIndexes.size())
            return {};
        const QVariant v = rs->valueAt(row, m_fieldIndexes[column]);
        if (!v.isValid())
            return {};
        return m_oneLine ? oneLine(v.toString()) : v.toString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        if (m_columns.isEmpty())
            return m_fields.value(section);
        if (section < 0 || section >= m_columns.size())
            return {};
        const DataGrid::Column &c = m_columns[section];
        return c.caption.isEmpty() ? c.field : c.caption;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    const Recordset *recordset() const { return m_control ? m_control->recordset() : nullptr; }

    void refreshShape()
    {
        const Recordset *rs = recordset();
        m_rows = rs && rs->hasResult() ? rs->recordCount() : 0;
        m_fields = rs ? rs->fieldNames() : QStringList();
        m_fieldIndexes.clear();
        if (m_columns.isEmpty()) {
            for (int i = 0; i < m_fields.size(); ++i)
                m_fieldIndexes.append(i);
        } else {
            for (const DataGrid::Column &c : m_columns)
                m_fieldIndexes.append(rs ? rs->fieldIndex(c.field) : -1);
        }
    }

    QPointer<DataControl> m_control;
    QList<DataGrid::Column> m_columns;
    QStringList m_fields;
    QList<int> m_fieldIndexes;
    int m_rows = 0;
    bool m_oneLine = false;
};

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    m_model = new DataGridModel(this);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setAutoFillBackground(true);
    m_caption->setBackgroundRole(QPalette::Button);
    m_caption->setFrameShape(QFrame::StyledPanel);
    m_caption->hide();
}

DataGrid::~DataGrid()
{
    if (m_control)
        m_control->unbindField(m_binding);
}

void DataGrid::setDataControl(DataControl *control)
{
    if (m_control)
        m_control->unbindField(m_binding);
    m_control = control;
    m_model->setControl(control);
    // A bound callback hears of every move and also of a refresh that failed, which
    // leaves no rows and raises no move.
    if (control)
        m_binding = control->bindField(QString(), [this](const QVariant &) { recordsetMoved(); });
    showCurrentRow();
}

void DataGrid::setColumns(const QList<Column> &columns)
{
    m_model->setColumns(columns);
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].width > 0)
            setColumnWidth(i, columns[i].width);
    }
    showCurrentRow();
}

QList<DataGrid::Column> DataGrid::columns() const
{
    return m_model->columns();
}

void DataGrid::setCellsOnOneLine(bool on)
{
    m_model->setCellsOnOneLine(on);
    showCurrentRow();
}

void DataGrid::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
    updateGeometries();
}

QString DataGrid::caption() const
{
    return m_caption->text();
}

int DataGrid::rowCount() const
{
    return m_model->rowCount();
}

int DataGrid::columnCount() const
{
    return m_model->columnCount();
}

QString DataGrid::cellText(int row, int column) const
{
    return m_model->text(row, column);
}

void DataGrid::recordsetMoved()
{
    m_model->recordsetChanged();
    showCurrentRow();
}

void DataGrid::showCurrentRow()
{
    const Recordset *rs = m_control ? m_control->recordset() : nullptr;
    const int row = rs ? rs->absolutePosition() - 1 : -1;
    m_following = true;
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex index = m_model->index(row, qMax(0, currentIndex().column()));
        setCurrentIndex(index);
        scrollTo(index);
    } else {
        clearSelection();
        setCurrentIndex({});
    }
    m_following = false;
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_following || !current.isValid() || !m_control)
        return;
    Recordset *rs = m_control->recordset();
    if (rs->absolutePosition() != current.row() + 1)
        rs->setAbsolutePosition(current.row() + 1);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && m_control) {
        // The row under the pointer is current before anything acts on it.
        setCurrentIndex(index);
        Recordset *rs = m_control->recordset();
        if (rs->absolutePosition() != index.row() + 1)
            rs->setAbsolutePosition(index.row() + 1);
    }
    QTableView::mouseDoubleClickEvent(event);
    Q_EMIT dblClick();
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!m_caption || m_caption->isHidden())
        return;
    // The caption line stands above the column headers.
    const int h = m_caption->sizeHint().height();
    const QMargins m = viewportMargins();
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    if (m.top() != header + h)
        setViewportMargins(m.left(), header + h, m.right(), m.bottom());
    const QRect vg = viewport()->geometry();
    if (!horizontalHeader()->isHidden())
        horizontalHeader()->setGeometry(vg.left(), vg.top() - header, vg.width(), header);
    placeCaption();
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeCaption();
}

void DataGrid::placeCaption()
{
    if (!m_caption || m_caption->isHidden())
        return;
    const int f = frameWidth();
    m_caption->setGeometry(f, f, width() - 2 * f, m_caption->sizeHint().height());
    m_caption->raise();
}

} // namespace velnora
