#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;

namespace velnora {

// One prepared statement (move-only). Made by Database::prepare. Values come back as
// QVariant: an SQL Null is an invalid QVariant (isValid() false), kept apart from empty text;
// integers are qlonglong, reals double, text QString, blobs QByteArray.
class Statement
{
public:
    Statement() = default;
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    // Binds parameter 1..n (an invalid QVariant binds Null).
    bool bind(int index, const QVariant &value);
    bool bindAll(const QVariantList &values);

    // Steps to the next row: true while a row is there; false at the end or on an error
    // (then error() tells which).
    bool next();
    // Runs a statement that returns no rows (or ignores them); false on an error.
    bool exec();
    // Back to the start, keeping the bound values (clearBindings drops them).
    void reset();
    void clearBindings();

    int columnCount() const;
    QString columnName(int column) const;
    // The table and the declared column a result column comes from (empty for expressions).
    QString columnTable(int column) const;
    QString columnOrigin(int column) const;
    QVariant value(int column) const;

    bool hasError() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    bool isReadOnly() const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    void setErrorFromHandle();

    sqlite3_stmt *m_stmt = nullptr;
    QString m_error;
};

} // namespace velnora
