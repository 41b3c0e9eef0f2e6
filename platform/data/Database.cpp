#include "Database.h"

#include "InstallationFolder.h"
#include "JetSql.h"
#include "PasswordVerifier.h"
#include "SqlFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <sqlite3.h>

namespace velnora {

namespace {

constexpr int busyTimeoutMs = 5000;

// Searches read on several connections side by side. SQLite's count of the memory it uses
// takes one lock of the whole process around every allocation of every connection, which
// keeps threads waiting on each other; nothing here reads that count. It can be switched
// off only before the library starts, so before main() runs.
[[maybe_unused]] const bool sqliteCountsNoMemory =
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

const char metaTableSql[] =
    "CREATE TABLE IF NOT EXISTS _velnora_meta (name TEXT PRIMARY KEY, value TEXT)";

QString fileLabel(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// The blanks and ";" that may follow the one statement of a text.
bool onlyStatementEnd(const char *tail)
{
    for (; *tail; ++tail) {
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n')
            return false;
    }
    return true;
}

// Every open connection, so that the end of the program can close those that windows kept
// open to the last.
QMutex openMutex;
QSet<Database *> openConnections;

} // namespace

QString defaultDatabasePassword()
{
    return QStringLiteral("PaLmSoRt73");
}

Database::Database() = default;

Database::~Database()
{
    close();
}

void Database::close()
{
    if (m_db) {
        {
            const QMutexLocker lock(&openMutex);
            openConnections.remove(this);
        }
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.clear();
    m_foreign = false;
}

void Database::closeAll()
{
    QSet<Database *> open;
    {
        const QMutexLocker lock(&openMutex);
        open = openConnections;
    }
    for (Database *db : std::as_const(open))
        db->close();
}

bool Database::copyTo(Database &target, QString *error) const
{
    if (!m_db || !target.m_db) {
        if (error)
            *error = QStringLiteral("There is no database connection.");
        return false;
    }
    sqlite3_backup *backup = sqlite3_backup_init(target.m_db, "main", m_db, "main");
    if (!backup) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(target.m_db));
        return false;
    }
    sqlite3_backup_step(backup, -1);
    const int rc = sqlite3_backup_finish(backup);
    if (rc != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("The database %1 could not be copied: %2.")
                         .arg(fileLabel(m_path), QString::fromUtf8(sqlite3_errstr(rc)));
        return false;
    }
    return true;
}

bool Database::fail(const QString &message, QString *error)
{
    m_lastError = message;
    if (error)
        *error = message;
    return false;
}

bool Database::isPlainLanguageName(const QString &language)
{
    return isPlainFileName(language);
}

bool Database::openFile(const QString &path, OpenMode mode, QString *error)
{
    close();
    const bool create = mode == OpenMode::Create;
    const QFileInfo info(path);
    if (create && info.exists())
        return fail(QStringLiteral("The database %1 already exists.").arg(fileLabel(path)), error);
    if (!create && !info.exists())
        return fail(QStringLiteral("The database %1 does not exist.").arg(fileLabel(path)), error);
    if (!create && info.isDir())
        return fail(QStringLiteral("%1 is a folder, not a database file.").arg(fileLabel(path)),
                    error);
    if (!create && !info.isFile())
        return fail(QStringLiteral("%1 is not a database file.").arg(fileLabel(path)), error);

    sqlite3 *db = nullptr;
    // A connection beside another is never used by two threads at once: it needs no lock of
    // its own around every call.
    const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                      : mode == OpenMode::Beside
                          ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX
                          : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return fail(
            QStringLiteral("The database %1 could not be opened: %2.").arg(fileLabel(path), reason),
            error);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    if (mode == OpenMode::ReadOnly) {
        // A file from elsewhere: what its schema holds never runs here.
        const int settings[] = {
            SQLITE_DBCONFIG_DEFENSIVE,      1, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0,
            SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, SQLITE_DBCONFIG_ENABLE_VIEW,    0};
        for (int i = 0; i < 8; i += 2)
            sqlite3_db_config(db, settings[i], settings[i + 1], nullptr);
    }
    if (!registerSqlFunctions(db)) {
        sqlite3_close_v2(db);
        return fail(
            QStringLiteral("The database %1 could not be prepared for use.").arg(fileLabel(path)),
            error);
    }
    m_db = db;
    m_path = path;
    {
        const QMutexLocker lock(&openMutex);
        openConnections.insert(this);
    }
    m_foreign = mode == OpenMode::ReadOnly;

    // SQLite reads the file lazily: make it read now, so that a file that is no database (or
    // a damaged one) fails here rather than in the first query of some window.
    QString reason;
    if (!scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &reason).isValid()) {
        close();
        return fail(
            QStringLiteral("The database %1 could not be opened: %2.").arg(fileLabel(path), reason),
            error);
    }
    return true;
}

bool Database::open(const QString &path, const QString &password, QString *error)
{
    if (!openFile(path, OpenMode::Existing, error) || !checkPassword(path, password, error))
        return false;
    if (!password.isEmpty() && sqlite3_db_readonly(m_db, "main") == 0) {
        // The builder rewrites tables while the reader holds the file open: readers and the
        // writer must not block each other. Files are shipped with a rollback journal, which
        // opens on read-only media too; a file that can be written switches here and keeps
        // WAL. Backups stay single files for copying.
        execScript(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
    }
    m_lastError.clear();
    return true;
}

bool Database::openForeign(const QString &path, QString *error)
{
    if (!openFile(path, OpenMode::ReadOnly, error) || !checkPassword(path, QString(), error))
        return false;
    m_lastError.clear();
    return true;
}

bool Database::openBeside(const Database &checked, QString *error)
{
    if (!checked.isOpen()) {
        close();
        return fail(QStringLiteral("There is no database connection."), error);
    }
    const QString path = checked.path();
    if (!openFile(path, checked.m_foreign ? OpenMode::ReadOnly : OpenMode::Beside, error))
        return false;
    QString reason;
    if (!execScript(QStringLiteral("PRAGMA query_only=1"), &reason)) {
        close();
        return fail(reason, error);
    }
    m_lastError.clear();
    return true;
}

bool Database::checkPassword(const QString &path, const QString &password, QString *error)
{
    PasswordVerifier stored;
    if (hasTable(QStringLiteral("_velnora_meta"))) {
        Statement query = prepare(QStringLiteral("SELECT name, value FROM _velnora_meta"));
        while (query.next()) {
            const QString name = query.value(0).toString();
            const QString value = query.value(1).toString();
            if (name == QLatin1String("passwordSalt"))
                stored.salt = QByteArray::fromHex(value.toLatin1());
            else if (name == QLatin1String("passwordIterations"))
                stored.iterations = value.toInt();
            else if (name == QLatin1String("passwordVerifier"))
                stored.verifier = QByteArray::fromHex(value.toLatin1());
        }
    }
    const bool hasVerifier = !stored.verifier.isEmpty();
    const QString file = fileLabel(path);
    if (password.isEmpty() && hasVerifier) {
        close();
        return fail(QStringLiteral("The database %1 is protected by a password.").arg(file), error);
    }
    if (!password.isEmpty() && !hasVerifier) {
        close();
        return fail(QStringLiteral("The database %1 has no password check: it is not a "
                                   "language database of this program.")
                        .arg(file),
                    error);
    }
    if (!password.isEmpty() && !stored.matches(password)) {
        close();
        return fail(QStringLiteral("The database %1 could not be opened: the database password "
                                   "is not correct.")
                        .arg(file),
                    error);
    }
    return true;
}

bool Database::openLanguageDatabase(const QString &installFolder, const QString &language,
                                    const QString &password, QString *error)
{
    close();
    if (!isPlainLanguageName(language))
        return fail(QStringLiteral("\"%1\" is not a language name.").arg(language), error);
    const QString wanted = language + QLatin1String(".ttb");
    const QDir folder(installFolder);
    QString found;
    // Whatever stands under the name is opened, so that a folder or another kind of entry
    // is reported as what it is rather than as missing.
    if (QFileInfo::exists(folder.filePath(wanted))) {
        found = wanted;
    } else {
        const QStringList files =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : files) {
            if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
                found = name;
                break;
            }
        }
    }
    if (found.isEmpty())
        return fail(QStringLiteral("The language database %1 does not exist.")
                        .arg(fileLabel(folder.filePath(wanted))),
                    error);
    return open(folder.filePath(found), password, error);
}

bool Database::checkWritable(QString *error)
{
    if (!m_db)
        return fail(QStringLiteral("There is no database connection."), error);
    const QString file = fileLabel(m_path);
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return fail(QStringLiteral("The database %1 is read-only: it cannot be changed.").arg(file),
                    error);
    // Taking the write lock for a moment shows what the first write would meet.
    const int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return true;
    }
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return fail(QStringLiteral("The database %1 is in use by another program, which keeps it "
                                   "locked for writing.")
                        .arg(file),
                    error);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return fail(QStringLiteral("The database %1 is read-only: it cannot be changed.").arg(file),
                    error);
    default:
        return fail(QStringLiteral("The database %1 cannot be changed: %2.")
                        .arg(file, QString::fromUtf8(sqlite3_errmsg(m_db))),
                    error);
    }
}

bool Database::create(const QString &path, const QString &password, QString *error)
{
    if (!openFile(path, OpenMode::Create, error))
        return false;
    if (!password.isEmpty() && !setPassword(password, error)) {
        close();
        QFile::remove(path);
        return false;
    }
    return true;
}

bool Database::setPassword(const QString &password, QString *error, const QByteArray &salt)
{
    if (!m_db)
        return fail(QStringLiteral("There is no database connection."), error);
    if (!execScript(QString::fromLatin1(metaTableSql), error))
        return false;
    if (password.isEmpty())
        return exec(QStringLiteral("DELETE FROM _velnora_meta WHERE name LIKE 'password%'"), {},
                    error);
    const PasswordVerifier verifier = PasswordVerifier::make(password, salt);
    const QString sql =
        QStringLiteral("INSERT OR REPLACE INTO _velnora_meta (name, value) VALUES (?1, ?2)");
    return exec(sql, {QStringLiteral("passwordSalt"), QString::fromLatin1(verifier.salt.toHex())},
                error) &&
           exec(sql, {QStringLiteral("passwordIterations"), QString::number(verifier.iterations)},
                error) &&
           exec(
               sql,
               {QStringLiteral("passwordVerifier"), QString::fromLatin1(verifier.verifier.toHex())},
               error);
}

Statement Database::prepare(const QString &sql, QString *error)
{
    if (!m_db) {
        fail(QStringLiteral("There is no database connection."), error);
        return {};
    }
    const QByteArray text = translateJetSql(sql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        fail(QString::fromUtf8(sqlite3_errmsg(m_db)), error);
        return {};
    }
    if (!stmt) {
        fail(QStringLiteral("The SQL text holds no statement."), error);
        return {};
    }
    if (tail && !onlyStatementEnd(tail)) {
        sqlite3_finalize(stmt);
        fail(QStringLiteral("The SQL text holds more than one statement."), error);
        return {};
    }
    return Statement(stmt);
}

bool Database::exec(const QString &sql, const QVariantList &params, QString *error)
{
    Statement statement = prepare(sql, error);
    if (!statement.isValid())
        return false;
    if (!statement.bindAll(params) || !statement.exec())
        return fail(statement.error(), error);
    return true;
}

QVariant Database::scalar(const QString &sql, const QVariantList &params, QString *error)
{
    Statement statement = prepare(sql, error);
    if (!statement.isValid())
        return {};
    if (!statement.bindAll(params)) {
        fail(statement.error(), error);
        return {};
    }
    if (statement.next())
        return statement.value(0);
    if (statement.hasError())
        fail(statement.error(), error);
    return {};
}

bool Database::execScript(const QString &sql, QString *error)
{
    if (!m_db)
        return fail(QStringLiteral("There is no database connection."), error);
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text =
            message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_free(message);
        return fail(text, error);
    }
    return true;
}

qint64 Database::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Database::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

bool Database::hasTable(const QString &name) const
{
    if (!m_db)
        return false;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db,
                           "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND "
                           "name = ?1 COLLATE NOCASE",
                           -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    const QByteArray text = name.toUtf8();
    sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

} // namespace velnora
