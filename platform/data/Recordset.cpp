#include "Recordset.h"

#include "Database.h"
#include "SqlLexer.h"
#include "SqlText.h"

namespace velnora {

namespace {

const QString rowidColumn = QStringLiteral("_rowid_");

bool startsWithSelect(const QString &sql)
{
    for (const SqlToken &token : tokenizeSql(sql)) {
        if (token.kind == SqlToken::Space || token.kind == SqlToken::Comment)
            continue;
        return isKeyword(sql, token, QLatin1String("select"));
    }
    return false;
}

} // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

Recordset::State Recordset::state() const
{
    if (!m_hasResult)
        return State::NoResult;
    return m_rows.isEmpty() ? State::Empty : State::Rows;
}

void Recordset::clear()
{
    m_hasResult = false;
    m_fields.clear();
    m_rows.clear();
    m_rowids.clear();
    m_current = -1;
    m_onDeleted = false;
    m_table.clear();
    m_editing = m_adding = false;
    m_pending.clear();
    m_changed.clear();
}

bool Recordset::open(const std::shared_ptr<Database> &db, const QString &recordSource,
                     QString *error)
{
    return open(db, fetch(db, recordSource), error);
}

RecordsetRows Recordset::fetch(const std::shared_ptr<Database> &db, const QString &recordSource)
{
    if (db)
        return fetch(*db, recordSource);
    RecordsetRows none;
    none.error = QStringLiteral("There is no database connection.");
    return none;
}

RecordsetRows Recordset::fetch(Database &db, const QString &recordSource)
{
    RecordsetRows read;
    auto refuse = [&](const QString &message) {
        read = RecordsetRows{};
        read.error = message;
        return read;
    };
    if (!db.isOpen())
        return refuse(QStringLiteral("There is no database connection."));

    QString sql;
    const QString table = bareTableName(recordSource);
    if (!table.isEmpty()) {
        if (!db.hasTable(table))
            return refuse(QStringLiteral("There is no table named \"%1\".").arg(table));
        sql = QStringLiteral("SELECT * FROM ") + sqlIdentifier(table);
    } else {
        // prepare() applies the Jet translation; the checks below hold for either text.
        sql = recordSource;
        if (!startsWithSelect(sql))
            return refuse(
                QStringLiteral("A record source must be one SELECT statement or a table name."));
    }

    // A source over one table gets the rowid of every row, so that its rows can be edited.
    Statement statement;
    int selectEnd = 0;
    const QString sourceTable = singleSourceTable(sql, &selectEnd);
    bool withRowid = false;
    if (!sourceTable.isEmpty()) {
        const QString withId = sql.left(selectEnd) + QLatin1Char(' ') + rowidColumn +
                               QLatin1Char(',') + sql.mid(selectEnd);
        statement = db.prepare(withId);
        withRowid = statement.isValid();
    }
    QString message;
    if (!withRowid)
        statement = db.prepare(sql, &message);
    if (!statement.isValid())
        return refuse(message);
    if (!statement.isReadOnly())
        return refuse(
            QStringLiteral("A record source must be one SELECT statement or a table name."));

    const int first = withRowid ? 1 : 0;
    const int columns = statement.columnCount();
    for (int i = first; i < columns; ++i)
        read.fields.append(
            {statement.columnName(i), statement.columnTable(i), statement.columnOrigin(i)});
    while (statement.next()) {
        QVector<QVariant> row;
        row.reserve(read.fields.size());
        for (int i = first; i < columns; ++i)
            row.append(statement.value(i));
        read.rows.append(std::move(row));
        read.rowids.append(withRowid ? statement.value(0).toLongLong() : 0);
    }
    if (statement.hasError())
        return refuse(statement.error());

    if (withRowid) {
        bool allFromTable = !read.fields.isEmpty();
        for (const Field &field : std::as_const(read.fields))
            allFromTable = allFromTable && !field.origin.isEmpty() &&
                           field.table.compare(sourceTable, Qt::CaseInsensitive) == 0;
        if (allFromTable)
            read.table = read.fields.front().table;
    }
    read.ok = true;
    return read;
}

bool Recordset::open(const std::shared_ptr<Database> &db, RecordsetRows rows, QString *error)
{
    clear();
    m_db = db;
    if (!rows.ok) {
        m_lastError = rows.error;
        if (error)
            *error = rows.error;
        return false;
    }
    m_fields = std::move(rows.fields);
    m_rows = std::move(rows.rows);
    m_rowids = std::move(rows.rowids);
    m_table = std::move(rows.table);
    m_hasResult = true;
    m_current = 0;
    m_lastError.clear();
    moved();
    return true;
}

bool Recordset::isEof() const
{
    return !m_hasResult || (!m_onDeleted && m_current >= m_rows.size());
}

bool Recordset::isBof() const
{
    return !m_hasResult || m_rows.isEmpty() || (!m_onDeleted && m_current < 0);
}

bool Recordset::hasCurrentRow() const
{
    if (m_adding)
        return true;
    return m_hasResult && !m_onDeleted && m_current >= 0 && m_current < m_rows.size();
}

void Recordset::moved()
{
    if (m_moveHandler)
        m_moveHandler();
}

bool Recordset::prepareMove()
{
    if (!m_hasResult)
        return false;
    if (m_editing && !update()) {
        // A row that cannot be saved must not stop a walk through the rows.
        const QString message = m_lastError;
        cancelUpdate();
        m_lastError = message;
    }
    return true;
}

bool Recordset::moveTo(int row)
{
    m_onDeleted = false;
    m_current = row;
    moved();
    return true;
}

bool Recordset::moveFirst()
{
    if (!prepareMove() || m_rows.isEmpty())
        return false;
    return moveTo(0);
}

bool Recordset::moveLast()
{
    if (!prepareMove() || m_rows.isEmpty())
        return false;
    return moveTo(int(m_rows.size()) - 1);
}

bool Recordset::moveNext()
{
    if (!prepareMove())
        return false;
    if (m_onDeleted) {
        // The row after the deleted one already stands at its index.
        m_onDeleted = false;
    } else {
        if (m_current >= m_rows.size())
            return false;
        ++m_current;
    }
    moved();
    return true;
}

bool Recordset::movePrevious()
{
    if (!prepareMove())
        return false;
    if (m_onDeleted) {
        m_onDeleted = false;
    } else if (isBof()) {
        return false;
    }
    // With no rows left the position stays where EOF and BOF both hold.
    if (!m_rows.isEmpty())
        --m_current;
    moved();
    return true;
}

int Recordset::absolutePosition() const
{
    if (!m_hasResult || m_current < 0 || m_current >= m_rows.size() + (m_onDeleted ? 1 : 0))
        return 0;
    return m_current + 1;
}

bool Recordset::setAbsolutePosition(int position)
{
    if (!m_hasResult || position < 1 || position > m_rows.size() || !prepareMove())
        return false;
    return moveTo(position - 1);
}

QString Recordset::fieldName(int index) const
{
    return index >= 0 && index < m_fields.size() ? m_fields[index].name : QString();
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (const Field &field : m_fields)
        names.append(field.name);
    return names;
}

int Recordset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString table = name.left(dot);
        const QString column = name.mid(dot + 1);
        for (int i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].table.compare(table, Qt::CaseInsensitive) == 0 &&
                (m_fields[i].origin.compare(column, Qt::CaseInsensitive) == 0 ||
                 m_fields[i].name.compare(column, Qt::CaseInsensitive) == 0))
                return i;
        }
    }
    return -1;
}

QVariant Recordset::value(int index) const
{
    if (index < 0 || index >= m_fields.size() || !hasCurrentRow())
        return {};
    if (m_editing)
        return m_pending[index];
    return m_rows[m_current][index];
}

QVariant Recordset::value(const QString &name) const
{
    return value(fieldIndex(name));
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    return v.isValid() ? v.toString() : QString();
}

QVariant Recordset::valueAt(int row, int index) const
{
    if (row < 0 || row >= m_rows.size() || index < 0 || index >= m_fields.size())
        return {};
    return m_rows[row][index];
}

bool Recordset::isNull(const QString &name) const
{
    return !value(name).isValid();
}

bool Recordset::failEdit(const QString &message, QString *error)
{
    m_lastError = message;
    if (error)
        *error = message;
    return false;
}

bool Recordset::addNew()
{
    if (!isUpdatable())
        return failEdit(QStringLiteral("This record source cannot be changed."), nullptr);
    if (m_editing && !update())
        return false;
    m_editing = m_adding = true;
    m_pending = QVector<QVariant>(m_fields.size());
    m_changed = QVector<bool>(m_fields.size(), false);
    return true;
}

bool Recordset::setValue(int index, const QVariant &value)
{
    if (!isUpdatable())
        return failEdit(QStringLiteral("This record source cannot be changed."), nullptr);
    if (index < 0 || index >= m_fields.size())
        return failEdit(QStringLiteral("There is no such field."), nullptr);
    if (!hasCurrentRow())
        return failEdit(QStringLiteral("There is no current row."), nullptr);
    if (!m_editing) {
        m_editing = true;
        m_pending = m_rows[m_current];
        m_changed = QVector<bool>(m_fields.size(), false);
    }
    m_pending[index] = value;
    m_changed[index] = true;
    return true;
}

bool Recordset::setValue(const QString &name, const QVariant &value)
{
    const int index = fieldIndex(name);
    if (index < 0)
        return failEdit(QStringLiteral("There is no field named \"%1\".").arg(name), nullptr);
    return setValue(index, value);
}

void Recordset::cancelUpdate()
{
    m_editing = m_adding = false;
    m_pending.clear();
    m_changed.clear();
}

bool Recordset::reloadRow(int row, qint64 rowid)
{
    QStringList columns;
    for (const Field &field : m_fields)
        columns.append(sqlIdentifier(field.origin));
    Statement statement = m_db->prepare(QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) +
                                        QStringLiteral(" FROM ") + sqlIdentifier(m_table) +
                                        QStringLiteral(" WHERE _rowid_ = ?1"));
    if (!statement.isValid() || !statement.bind(1, rowid) || !statement.next())
        return false;
    QVector<QVariant> values;
    for (int i = 0; i < m_fields.size(); ++i)
        values.append(statement.value(i));
    if (row < m_rows.size()) {
        m_rows[row] = values;
    } else {
        m_rows.append(values);
        m_rowids.append(rowid);
    }
    return true;
}

bool Recordset::update(QString *error)
{
    if (!m_editing)
        return true;
    if (!m_db || !m_db->isOpen())
        return failEdit(QStringLiteral("There is no database connection."), error);

    // One value per table column, the last one set when a column shows up twice.
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_changed[i])
            continue;
        const QString column = sqlIdentifier(m_fields[i].origin);
        const qsizetype seen = columns.indexOf(column);
        if (seen >= 0) {
            values[seen] = m_pending[i];
        } else {
            columns.append(column);
            values.append(m_pending[i]);
        }
    }

    QString message;
    if (m_adding) {
        QString sql = QStringLiteral("INSERT INTO ") + sqlIdentifier(m_table);
        if (columns.isEmpty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks.append(QLatin1Char('?') + QString::number(i + 1));
            sql += QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
                   QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        if (!m_db->exec(sql, values, &message))
            return failEdit(message, error);
        const qint64 rowid = m_db->lastInsertRowId();
        if (!reloadRow(int(m_rows.size()), rowid)) {
            m_rows.append(m_pending);
            m_rowids.append(rowid);
        }
        m_current = int(m_rows.size()) - 1;
        m_onDeleted = false;
        m_hasResult = true;
    } else if (!columns.isEmpty()) {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets.append(columns[i] + QStringLiteral(" = ?") + QString::number(i + 1));
        values.append(m_rowids[m_current]);
        const QString sql = QStringLiteral("UPDATE ") + sqlIdentifier(m_table) +
                            QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) +
                            QStringLiteral(" WHERE _rowid_ = ?") + QString::number(values.size());
        if (!m_db->exec(sql, values, &message))
            return failEdit(message, error);
        if (m_db->changes() == 0)
            return failEdit(
                QStringLiteral("The row is no longer in the table \"%1\"; it was not saved.")
                    .arg(m_table),
                error);
        if (!reloadRow(m_current, m_rowids[m_current]))
            m_rows[m_current] = m_pending;
    }
    cancelUpdate();
    return true;
}

bool Recordset::remove(QString *error)
{
    if (!isUpdatable())
        return failEdit(QStringLiteral("This record source cannot be changed."), error);
    if (m_adding) {
        cancelUpdate();
        return true;
    }
    if (!hasCurrentRow())
        return failEdit(QStringLiteral("There is no current row."), error);
    QString message;
    if (!m_db->exec(QStringLiteral("DELETE FROM ") + sqlIdentifier(m_table) +
                        QStringLiteral(" WHERE _rowid_ = ?1"),
                    {m_rowids[m_current]}, &message))
        return failEdit(message, error);
    cancelUpdate();
    m_rows.remove(m_current);
    m_rowids.remove(m_current);
    m_onDeleted = true;
    return true;
}

} // namespace velnora
