#pragma once

#include "Recordset.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

namespace velnora {

class Database;

// A data control: a connection, a record source and the recordset it yields. The record
// source is kept exactly as set (callers read it back). refresh() runs it and stands on the
// first row. moveComplete is emitted on every move of the recordset (refresh included); then
// the bound fields are given the new row's values (empty text when there is no row).
class DataControl : public QObject
{
    Q_OBJECT

public:
    explicit DataControl(QObject *parent = nullptr);
    ~DataControl() override;

    // Opens its own connection to <installFolder>/<language>.ttb (see Database).
    bool connectLanguage(const QString &installFolder, const QString &language,
                         const QString &password, QString *error = nullptr);
    // Opens its own connection to a file (a backup: empty password).
    bool connectFile(const QString &path, const QString &password, QString *error = nullptr);
    // Uses a connection opened elsewhere.
    void setDatabase(std::shared_ptr<Database> db);
    std::shared_ptr<Database> database() const { return m_db; }
    bool hasConnection() const;
    // Drops the connection and the result set.
    void clearConnection();

    void setRecordSource(const QString &source) { m_recordSource = source; }
    QString recordSource() const { return m_recordSource; }

    // Runs the record source. On failure the recordset has no result set, the bound fields are
    // emptied and false is returned with the engine's message.
    bool refresh(QString *error = nullptr);
    // The same with the rows of its record source read on another connection to its
    // database (Recordset::fetch), such as a search reading several sources side by side.
    bool refresh(RecordsetRows rows, QString *error = nullptr);

    // The row set of the last refresh; its move handler belongs to this control.
    Recordset *recordset() { return &m_recordset; }
    const Recordset *recordset() const { return &m_recordset; }
    QString lastError() const { return m_lastError; }

    // Binds a field to a QObject property (a text box's "plainText", a label's "text"...):
    // the property follows the current row. A null field is given as empty text. Returns an id.
    int bindField(const QString &field, QObject *target, const QByteArray &property);
    // Binds a field to a callback given the current row's value (invalid QVariant: no row).
    int bindField(const QString &field, std::function<void(const QVariant &)> callback);
    void unbindField(int id);
    void clearBindings();
    // Writes the properties of the bound objects back into the current row and updates it.
    // Bound objects are never written back on their own: only this call stores their text.
    bool saveBoundFields(QString *error = nullptr);

Q_SIGNALS:
    void moveComplete();

private:
    struct Binding
    {
        int id = 0;
        QString field;
        QPointer<QObject> target;
        QByteArray property;
        std::function<void(const QVariant &)> callback;
    };

    void onMoved();
    void updateBindings();

    std::shared_ptr<Database> m_db;
    QString m_recordSource;
    Recordset m_recordset;
    QVector<Binding> m_bindings;
    int m_nextBindingId = 1;
    QString m_lastError;
};

} // namespace velnora
