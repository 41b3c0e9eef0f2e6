#include "Transaction.h"

#include "Database.h"

namespace velnora {

Transaction::Transaction(Database &db) : m_db(db)
{
    if (!db.isOpen()) {
        m_error = QStringLiteral("There is no database connection.");
        return;
    }
    if (db.inTransaction()) {
        m_error = QStringLiteral("A transaction is already running on this connection.");
        return;
    }
    m_active = db.execScript(QStringLiteral("BEGIN IMMEDIATE"), &m_error);
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit(QString *error)
{
    if (!m_active) {
        if (error)
            *error = m_error.isEmpty() ? QStringLiteral("No transaction is running.") : m_error;
        return false;
    }
    if (!m_db.execScript(QStringLiteral("COMMIT"), &m_error)) {
        if (error)
            *error = m_error;
        rollback();
        return false;
    }
    m_active = false;
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_db.isOpen() && m_db.inTransaction())
        m_db.execScript(QStringLiteral("ROLLBACK"));
}

} // namespace velnora
