#pragma once

#include <QString>

namespace velnora {

class Database;

// Writes that belong together: begins a transaction at construction and rolls it back at
// destruction unless commit() succeeded, so a failure half-way leaves nothing written.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // False when the transaction could not begin (no connection, or one already running).
    bool isActive() const { return m_active; }
    QString error() const { return m_error; }

    bool commit(QString *error = nullptr);
    void rollback();

private:
    Database &m_db;
    bool m_active = false;
    QString m_error;
};

} // namespace velnora
