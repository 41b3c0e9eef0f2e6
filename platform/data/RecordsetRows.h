#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace velnora {

// One column of a record source's rows.
struct RecordsetField
{
    QString name;
    QString table;  // table the column comes from, empty for expressions
    QString origin; // declared column name in that table
};

// The rows of one record source as read (Recordset::fetch), before a recordset stands on
// them: plain values, so that they may be read on one thread and shown on another.
struct RecordsetRows
{
    bool ok = false;
    QString error; // why the source could not be read
    QVector<RecordsetField> fields;
    QVector<QVector<QVariant>> rows;
    QVector<qint64> rowids; // of the rows of a source over one table, else 0
    QString table;          // that table when every field is one of its columns
};

} // namespace velnora
