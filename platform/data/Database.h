#pragma once

#include "Statement.h"
#include "Transaction.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;

namespace velnora {

// The password of the shipped language databases; the reader keeps it in the setting
// `databasePassword` with this value as its default and hands it to open().
QString defaultDatabasePassword();

// One connection to an SQLite database file (a language database <L>.ttb or a backup).
// Every connection gets the case-insensitive Unicode NOCASE collation and the instr()
// variants with three and four arguments; every statement it prepares goes through
// translateJetSql first. Errors come back as text the caller can show; no message ever
// contains the password.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing file. A non-empty password must match the verifier stored in the file
    // (a file without one is refused); an empty password opens only files that have no verifier
    // (backup databases). Language databases (non-empty password) that can be written switch to
    // WAL mode and keep it; every connection waits up to a few seconds for a lock held by
    // another program.
    // A missing, locked, corrupt or non-SQLite file fails with a message in *error.
    bool open(const QString &path, const QString &password, QString *error = nullptr);

    // Opens a file that came from elsewhere (a backup the user chose) for reading only, so
    // that nothing stored in it runs here: no trigger fires, no view is read, and its schema
    // calls none of the program's functions. A file with a password verifier is refused.
    bool openForeign(const QString &path, QString *error = nullptr);

    // Opens another connection to the file of an open connection, whose password check
    // stands for this one, for reading only (writes are refused): several threads can then
    // read the database side by side, each on a connection of its own.
    bool openBeside(const Database &checked, QString *error = nullptr);

    // Opens <installFolder>/<language>.ttb. The language must be a plain file name (no "/",
    // "\", "..", nor empty) whose file exists in the folder (found ignoring letter case).
    bool openLanguageDatabase(const QString &installFolder, const QString &language,
                              const QString &password, QString *error = nullptr);

    // Creates a new, empty database file (refused when the file exists). With a non-empty
    // password the salted verifier is stored in it.
    bool create(const QString &path, const QString &password, QString *error = nullptr);

    // Stores a new verifier for the password (an empty password removes it). The salt is random
    // unless one is given (the demo generator writes reproducible files).
    bool setPassword(const QString &password, QString *error = nullptr,
                     const QByteArray &salt = {});

    // Whether the open file can be written now: not read-only, and no other program holds
    // its write lock (waited for as long as any statement waits). False with the reason.
    bool checkWritable(QString *error = nullptr);

    // Copies this whole database into `target` with SQLite's online backup, replacing what
    // `target` held.
    bool copyTo(Database &target, QString *error = nullptr) const;

    void close();
    // Closes every connection still open, at the end of the program: the last connection to
    // a database in WAL mode to close folds the log into the file and removes it, so that
    // the file alone holds everything (a copy of it too). No statement may be left open.
    static void closeAll();
    bool isOpen() const { return m_db != nullptr; }
    // Opened by openForeign (or beside such a connection).
    bool isForeign() const { return m_foreign; }
    QString path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

    // Prepares one statement (the Jet translation applied). Text after the first statement,
    // other than blanks and ";", is refused.
    Statement prepare(const QString &sql, QString *error = nullptr);
    // Prepares and runs one statement with bound parameters (?1.. in the text).
    bool exec(const QString &sql, const QVariantList &params = {}, QString *error = nullptr);
    // The first column of the first row (invalid when there is no row or on an error).
    QVariant scalar(const QString &sql, const QVariantList &params = {}, QString *error = nullptr);
    // Runs several statements as they stand (schema scripts); no translation, no parameters.
    bool execScript(const QString &sql, QString *error = nullptr);

    qint64 lastInsertRowId() const;
    int changes() const;
    bool inTransaction() const;
    QString lastError() const { return m_lastError; }

    // Whether a table (or view) of that name exists, letter case ignored.
    bool hasTable(const QString &name) const;

    // A language name that may become part of a path: not empty, no "/", "\" or "..", no
    // control characters.
    static bool isPlainLanguageName(const QString &language);

private:
    enum class OpenMode
    {
        Existing,
        Create,
        ReadOnly,
        // Beside another connection, used by one thread at a time.
        Beside,
    };
    bool openFile(const QString &path, OpenMode mode, QString *error);
    bool checkPassword(const QString &path, const QString &password, QString *error);
    bool fail(const QString &message, QString *error);

    sqlite3 *m_db = nullptr;
    QString m_path;
    // Opened as a file from elsewhere: connections beside it get the same protections.
    bool m_foreign = false;
    QString m_lastError;
};

} // namespace velnora
