#pragma once

#include "RecordsetRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

namespace velnora {

class Database;

// An in-memory snapshot of one query's rows with one current row, the row set behind a data
// control. Positions are 1-based; BOF is "before the first row", EOF "past the last row".
// Field values are QVariant: an SQL Null is an invalid QVariant, kept apart from empty text.
//
// A source over one table ("Select ... from T [where ...] [order by ...]" or a bare table
// name) can be edited: addNew/setValue/update/remove write that table by rowid with bound
// parameters. Joined, grouped or distinct sources are read-only.
class Recordset
{
public:
    enum class State
    {
        NoResult, // never run, or the query failed
        Empty,    // ran, no rows
        Rows,     // ran, at least one row
    };

    Recordset();
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Runs the record source (one SELECT statement or a bare table name; anything else is
    // refused) and stands on the first row. On failure the recordset has no result set.
    bool open(const std::shared_ptr<Database> &db, const QString &recordSource,
              QString *error = nullptr);
    // The same in two steps: the rows of the record source read on a connection (any thread
    // may read, each on a connection it alone uses while it reads), then a recordset over the
    // connection `db` standing on rows read on another connection to the same database.
    static RecordsetRows fetch(Database &db, const QString &recordSource);
    // The same where there may be no connection at all.
    static RecordsetRows fetch(const std::shared_ptr<Database> &db, const QString &recordSource);
    bool open(const std::shared_ptr<Database> &db, RecordsetRows rows, QString *error = nullptr);
    // Back to "no result set".
    void clear();

    State state() const;
    bool hasResult() const { return m_hasResult; }
    int recordCount() const { return int(m_rows.size()); }
    bool isEof() const;
    bool isBof() const;
    // True while the current position holds a row whose fields can be read.
    bool hasCurrentRow() const;

    // Every move tells the move handler, whether or not the position changed. A move that
    // cannot be made (no result set, MoveNext at EOF, MovePrevious at BOF) returns false and
    // changes nothing. Pending edits of the current row are saved first, as update() would.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    // 1-based position of the current row; 0 at BOF, EOF or without rows.
    int absolutePosition() const;
    // Out of range (below 1, above recordCount) returns false and does not move.
    bool setAbsolutePosition(int position);

    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const;
    QStringList fieldNames() const;
    // By name ignoring letter case; the first match when a join returns a name twice. A name
    // "Table.Column" finds the column of that table. -1 when there is no such field.
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // Values of the current row (invalid QVariant when there is no current row or field).
    QVariant value(int index) const;
    QVariant value(const QString &name) const;
    // The value as text, Null as empty text (how text boxes and concatenation show it).
    QString text(const QString &name) const;
    // A stored value of any row (0-based) without moving, for grids that show every row;
    // invalid when the row or field does not exist.
    QVariant valueAt(int row, int index) const;
    bool isNull(const QString &name) const;

    bool isUpdatable() const { return !m_table.isEmpty(); }
    QString tableName() const { return m_table; }

    // Starts a new row with every field Null; update() inserts it (fields never set keep the
    // table's default, Null for most) and it becomes the current row, appended at the end.
    bool addNew();
    // Sets a field of the current (or new) row; written by update().
    bool setValue(int index, const QVariant &value);
    bool setValue(const QString &name, const QVariant &value);
    bool isEditing() const { return m_editing; }
    // Writes the pending new row or the changed fields of the current row. Nothing pending:
    // true. On failure nothing is written and the edit stays pending.
    bool update(QString *error = nullptr);
    void cancelUpdate();
    // Deletes the current row from the table and from the snapshot. Until the next move the
    // position stands on the deleted row (no fields); moveNext then goes to the row that
    // followed it, so "delete, move next" walks through all rows.
    bool remove(QString *error = nullptr);

    QString lastError() const { return m_lastError; }

    void setMoveHandler(std::function<void()> handler) { m_moveHandler = std::move(handler); }

private:
    using Field = RecordsetField;

    bool prepareMove();
    // Stands on a stored row (0-based) and tells the move handler.
    bool moveTo(int row);
    void moved();
    bool saveRow(int row, QString *error);
    bool reloadRow(int row, qint64 rowid);
    bool failEdit(const QString &message, QString *error);

    std::shared_ptr<Database> m_db;
    bool m_hasResult = false;
    QVector<Field> m_fields;
    QVector<QVector<QVariant>> m_rows;
    QVector<qint64> m_rowids;
    int m_current = -1; // -1 BOF, m_rows.size() EOF
    bool m_onDeleted = false;
    QString m_table;

    bool m_editing = false;
    bool m_adding = false;
    QVector<QVariant> m_pending;
    QVector<bool> m_changed;

    QString m_lastError;
    std::function<void()> m_moveHandler;
};

} // namespace velnora
