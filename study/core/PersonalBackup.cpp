#include "PersonalBackup.h"

#include "Database.h"
#include "SearchText.h"
#include "TopicStore.h"
#include "Transaction.h"
#include "VbConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velnora {

namespace {

const QString articleTables[] = {QStringLiteral("Articles"), QStringLiteral("Articles1")};

// Rows outside the index collections.
const QLatin1String personalRow("(Ind IS NULL OR Ind <> 'Y')");

struct BackupTable
{
    QString name;
    QStringList columns;
};

const QList<BackupTable> &backupTables()
{
    static const QList<BackupTable> tables = {
        {QStringLiteral("YourNotes"),
         {QStringLiteral("Sura"), QStringLiteral("Verse"), QStringLiteral("YourNotes")}},
        {QStringLiteral("Articles"),
         {QStringLiteral("Articles"), QStringLiteral("Sura"), QStringLiteral("Verse"),
          QStringLiteral("Words")}},
        {QStringLiteral("Articles1"),
         {QStringLiteral("Articles"), QStringLiteral("Sura"), QStringLiteral("Verse"),
          QStringLiteral("Words")}},
    };
    return tables;
}

bool fail(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

// A Sura or Verse of a backup row as a whole number; anything else gives nothing.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    const qint64 whole = wholePart<qint64>(number);
    if (!ok || double(whole) != number)
        return std::nullopt;
    return whole;
}

struct NoteRow
{
    qint64 sura = 0;
    qint64 verse = 0;
    QString note;
};

struct ArticleRow
{
    QVariant articles;
    qint64 sura = 0;
    qint64 verse = 0;
    QVariant words;
};

struct BackupContent
{
    QList<NoteRow> notes;
    QList<ArticleRow> articles;    // the rows of Articles
    QList<ArticleRow> noteRowText; // the note rows of Articles1 (Sura 0), as typed
    int namingNoVerse = 0;         // rows whose Sura or Verse is no whole number
};

int column(const Statement &rows, const QString &name)
{
    for (int i = 0; i < rows.columnCount(); ++i) {
        if (rows.columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Runs a query of the backup and hands each row to `take`; rows whose Sura or Verse is no
// whole number are left out and counted (unless `namingNoVerse` is null), those without
// text only when `textNeeded` is false.
template <typename Take>
bool readRows(Database &backup, const QString &sql, const QString &textColumn, bool textNeeded,
              int *namingNoVerse, Take take, QString *error)
{
    Statement rows = backup.prepare(sql, error);
    if (!rows.isValid())
        return false;
    const int sura = column(rows, QStringLiteral("Sura"));
    const int verse = column(rows, QStringLiteral("Verse"));
    const int text = column(rows, textColumn);
    while (rows.next()) {
        if (textNeeded && rows.value(text).toString().isEmpty())
            continue;
        const auto s = wholeNumber(rows.value(sura));
        const auto v = wholeNumber(rows.value(verse));
        if (s && v)
            take(*s, *v, rows.value(text), rows);
        else if (namingNoVerse)
            ++*namingNoVerse;
    }
    if (rows.hasError())
        return fail(rows.error(), error);
    return true;
}

bool readBackup(Database &backup, BackupContent *content, QString *error)
{
    if (!readRows(
            backup, QStringLiteral("Select * from YourNotes order by sura,verse"),
            QStringLiteral("YourNotes"), true, &content->namingNoVerse,
            [&](qint64 s, qint64 v, const QVariant &note, const Statement &) {
                content->notes.append({s, v, note.toString()});
            },
            error))
        return false;
    // Topic rows in the order they were written, so that a topic keeps the order in which
    // the reader put its verses. Of Articles1, which holds search copies, only the text of
    // the note rows is the reader's own (the notes on the appendices live there alone); its
    // other rows are made again from the rows of Articles.
    const auto articleRow = [](const Statement &rows, qint64 s, qint64 v, const QVariant &words) {
        return ArticleRow{rows.value(column(rows, QStringLiteral("Articles"))), s, v, words};
    };
    return readRows(
               backup, QStringLiteral("Select * from Articles order by rowid"),
               QStringLiteral("Words"), false, &content->namingNoVerse,
               [&](qint64 s, qint64 v, const QVariant &words, const Statement &rows) {
                   content->articles.append(articleRow(rows, s, v, words));
               },
               error) &&
           readRows(
               backup, QStringLiteral("Select * from Articles1 where Sura = 0 order by rowid"),
               QStringLiteral("Words"), false, nullptr,
               [&](qint64 s, qint64 v, const QVariant &words, const Statement &rows) {
                   content->noteRowText.append(articleRow(rows, s, v, words));
               },
               error);
}

// Runs a prepared statement once more with new values.
bool run(Statement &statement, const QVariantList &values, QString *error)
{
    statement.reset();
    if (!statement.bindAll(values) || !statement.exec())
        return fail(statement.error(), error);
    return true;
}

bool prepared(Database &db, Statement *statement, const QString &sql, QString *error)
{
    *statement = db.prepare(sql, error);
    return statement->isValid();
}

// Writes verse notes and their normalised copies.
class NoteWriter
{
public:
    bool prepare(Database &db, QString *error)
    {
        m_db = &db;
        return prepared(db, &m_note,
                        QStringLiteral("UPDATE Lumtex SET YourNotes=?1 WHERE sura=?2 AND verse=?3"),
                        error) &&
               prepared(db, &m_copy,
                        QStringLiteral("UPDATE Lumtex1 SET YourNotes=?1 WHERE sura=?2 AND "
                                       "verse=?3"),
                        error);
    }
    // *written is false when the translation has no such verse.
    bool write(qint64 sura, qint64 verse, const QString &note, QString *error,
               bool *written = nullptr)
    {
        if (!run(m_note, {note, sura, verse}, error))
            return false;
        if (written)
            *written = m_db->changes() > 0;
        return run(m_copy, {noteSearchCopy(note), sura, verse}, error);
    }

private:
    Database *m_db = nullptr;
    Statement m_note;
    Statement m_copy;
};

bool isNoteRow(const ArticleRow &row)
{
    return row.sura == 0;
}

bool isGeneralNotes(const QVariant &articles)
{
    return articles.toString().compare(QLatin1String("GeneralNotes"), Qt::CaseInsensitive) == 0;
}

// Which rows of Articles keep a backup's topic row out when they hold its name and verse.
enum class HeldBy
{
    AnyRow,   // merge: an index row of that name too
    TopicRow, // restore: only a topic row, such as one added just before
};

// Adds the topic rows among `rows` (not the note rows), each with its twin row holding the
// search copy of its verse: a row naming a verse the translation lacks is counted in
// *leftOut, and a row held already (also one added just before from the same backup) is not
// added again.
bool addTopics(Database &db, const QList<ArticleRow> &rows, HeldBy heldBy, int *leftOut,
               QString *error)
{
    Statement verse;
    Statement held;
    Statement insert[2];
    Statement staleTwin;
    if (!prepared(db, &verse, QStringLiteral("SELECT 1 FROM Lumtex WHERE sura=?1 AND verse=?2"),
                  error) ||
        !prepared(
            db, &held,
            QStringLiteral("SELECT count(*) FROM Articles WHERE Articles IS ?1 AND Sura=?2 "
                           "AND Verse=?3") +
                (heldBy == HeldBy::TopicRow ? QStringLiteral(" AND ") + personalRow : QString()),
            error) ||
        !prepared(db, &staleTwin,
                  QStringLiteral("DELETE FROM Articles1 WHERE Articles IS ?1 AND Sura=?2 AND "
                                 "Verse=?3 AND ") +
                      personalRow,
                  error))
        return false;
    for (int t = 0; t < 2; ++t) {
        if (!prepared(db, &insert[t],
                      QStringLiteral("INSERT INTO ") + articleTables[t] +
                          QStringLiteral(" (Articles, Sura, Verse, Words) VALUES (?1, ?2, ?3, ?4)"),
                      error))
            return false;
    }
    for (const ArticleRow &row : rows) {
        if (isNoteRow(row))
            continue;
        verse.reset();
        if (!verse.bindAll({row.sura, row.verse}))
            return fail(verse.error(), error);
        const bool known = verse.next();
        if (verse.hasError())
            return fail(verse.error(), error);
        verse.reset();
        if (!known) {
            ++*leftOut;
            continue;
        }
        held.reset();
        if (!held.bindAll({row.articles, row.sura, row.verse}) || !held.next())
            return fail(held.error(), error);
        const bool present = held.value(0).toLongLong() > 0;
        held.reset();
        if (present)
            continue;
        const QVariant copy = topicSearchCopy(db, row.sura, row.verse, row.words, error);
        if (!copy.isValid() ||
            !run(insert[0], {row.articles, row.sura, row.verse, row.words}, error) ||
            !run(staleTwin, {row.articles, row.sura, row.verse}, error) ||
            !run(insert[1], {row.articles, row.sura, row.verse, copy}, error))
            return false;
    }
    return true;
}

bool noTriggers(Database &db, QString *error)
{
    const QVariant count = db.scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger','view')"), {},
        error);
    if (!count.isValid())
        return false;
    if (count.toLongLong() > 0)
        return fail(QStringLiteral("it holds triggers or views."), error);
    return true;
}

bool checkBackupTables(Database &backup, QString *error)
{
    for (const BackupTable &table : backupTables()) {
        QString reason;
        const QVariant type = backup.scalar(
            QStringLiteral("SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE"),
            {table.name}, &reason);
        if (!reason.isEmpty())
            return fail(reason, error);
        if (type.toString() != QLatin1String("table"))
            return fail(QStringLiteral("it has no table %1.").arg(table.name), error);
        const QVariant withoutRowid = backup.scalar(
            QStringLiteral("SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = ?1 "
                           "COLLATE NOCASE"),
            {table.name}, &reason);
        if (!reason.isEmpty())
            return fail(reason, error);
        if (withoutRowid.toLongLong() != 0)
            return fail(QStringLiteral("its table %1 is a table WITHOUT ROWID, which holds no "
                                       "order of its rows.")
                            .arg(table.name),
                        error);
        Statement info =
            backup.prepare(QStringLiteral("SELECT name FROM pragma_table_xinfo(?1)"), &reason);
        if (!info.isValid() || !info.bind(1, table.name))
            return fail(reason, error);
        QStringList present;
        while (info.next())
            present << info.value(0).toString();
        for (const QString &wanted : table.columns) {
            if (!present.contains(wanted, Qt::CaseInsensitive))
                return fail(QStringLiteral("its table %1 has no column %2; it may have been "
                                           "made by an older program.")
                                .arg(table.name, wanted),
                            error);
        }
    }
    return true;
}

QString canonical(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QFileInfo(path).absoluteFilePath() : resolved;
}

const char *const logSuffixes[] = {"-journal", "-wal", "-shm"};

void removeWithLogs(const QString &path)
{
    QFile::remove(path);
    for (const char *log : logSuffixes)
        QFile::remove(path + QLatin1String(log));
}

// Whether another program holds a lock on the file, as SQLite does while it writes one.
bool lockedByAnotherProgram(const QString &path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// The staging files of a backup to `target` are named ".NAME.XXXXXX".
QString stagingPrefix(const QFileInfo &target)
{
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.');
}

// Removes what a backup to the same target left when it was ended half-way: its staging files
// and their logs, unless another program is filling one at this moment.
void removeStagingLeftovers(const QFileInfo &target)
{
    const QRegularExpression leftover(QStringLiteral("^\\.") +
                                      QRegularExpression::escape(target.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}(-journal|-wal|-shm)?$"));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (!match.hasMatch())
            continue;
        const QString staging = folder.filePath(name.chopped(match.capturedLength(1)));
        if (!lockedByAnotherProgram(staging))
            QFile::remove(folder.filePath(name));
    }
}

// A new, empty staging file beside the target, created with the mode a new document gets (the
// umask applied), not the owner-only mode of temporary files.
QString createStagingFile(const QFileInfo &target, QString *error)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString path = stagingPrefix(target);
        for (int i = 0; i < 6; ++i)
            path += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
    }
    *error = QStringLiteral("no free name for a file beside it");
    return {};
}

// The staging file keeps its rollback journal in memory: a journal file beside it could be
// left behind by a kill, and a staging file ended half-way is thrown away whole anyway.
bool keepJournalInMemory(Database &db, QString *error)
{
    const QVariant mode = db.scalar(QStringLiteral("PRAGMA journal_mode=MEMORY"), {}, error);
    if (mode.toString().compare(QLatin1String("memory"), Qt::CaseInsensitive) == 0)
        return true;
    if (error && error->isEmpty())
        *error = QStringLiteral("its journal cannot be kept in memory.");
    return false;
}

// Reads the whole backup, then applies it to the language database in one transaction.
template <typename Apply>
bool applyBackup(Database &language, Database &backup, QString *error, Apply apply)
{
    BackupContent content;
    if (!readBackup(backup, &content, error))
        return false;
    Transaction transaction(language);
    if (!transaction.isActive())
        return fail(transaction.error(), error);
    return apply(content) && transaction.commit(error);
}

bool deleteTopics(Database &language, const QString &table, QString *error)
{
    return language.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") +
                             personalRow + QStringLiteral(" AND (Sura IS NULL OR Sura <> 0)"),
                         {}, error);
}

bool mergeContent(Database &language, const BackupContent &content, int *leftOut, QString *error)
{
    *leftOut = content.namingNoVerse;
    Statement present;
    NoteWriter notes;
    if (!prepared(language, &present,
                  QStringLiteral("SELECT YourNotes FROM Lumtex WHERE sura=?1 AND verse=?2"),
                  error) ||
        !notes.prepare(language, error))
        return false;
    for (const NoteRow &row : content.notes) {
        present.reset();
        if (!present.bindAll({row.sura, row.verse}))
            return fail(present.error(), error);
        if (!present.next()) {
            if (present.hasError())
                return fail(present.error(), error);
            ++*leftOut;
            continue;
        }
        const QString note = present.value(0).toString();
        present.reset();
        // A note merged before is not added again.
        const QString added =
            QStringLiteral("\r\n") + noteSeparator() + QStringLiteral("\r\n") + row.note;
        if (note == row.note || note.endsWith(added))
            continue;
        if (!notes.write(row.sura, row.verse, note + added, error))
            return false;
    }

    return addTopics(language, content.articles, HeldBy::AnyRow, leftOut, error);
}

bool restoreContent(Database &language, const BackupContent &content, int *leftOut, QString *error)
{
    *leftOut = content.namingNoVerse;
    NoteWriter notes;
    if (!notes.prepare(language, error))
        return false;
    for (const NoteRow &row : std::as_const(content.notes)) {
        bool written = false;
        if (!notes.write(row.sura, row.verse, row.note, error, &written))
            return false;
        if (!written)
            ++*leftOut;
    }

    for (const QString &table : articleTables) {
        if (!deleteTopics(language, table, error))
            return false;
    }
    // The note rows take the backup's text: those of Articles from its Articles, the notes on
    // the appendices from its Articles1; the search copy of the general notes is made from
    // the restored notes, whatever the file's own copy says.
    Statement noteText[2];
    for (int t = 0; t < 2; ++t) {
        if (!prepared(language, &noteText[t],
                      QStringLiteral("UPDATE ") + articleTables[t] +
                          QStringLiteral(" SET Words=?1 WHERE Articles=?2 AND Sura=0 AND "
                                         "Verse=0 AND ") +
                          personalRow,
                      error))
            return false;
    }
    for (const ArticleRow &row : content.articles) {
        if (isNoteRow(row) && row.verse == 0 && !run(noteText[0], {row.words, row.articles}, error))
            return false;
    }
    for (const ArticleRow &row : content.noteRowText) {
        if (row.verse == 0 && !isGeneralNotes(row.articles) &&
            !run(noteText[1], {row.words, row.articles}, error))
            return false;
    }
    const QLatin1String generalNotes("Articles='GeneralNotes' AND Sura=0 AND Verse=0 AND ");
    QString reason;
    const QVariant generalNotesText = language.scalar(
        QStringLiteral("SELECT Words FROM Articles WHERE ") + generalNotes + personalRow, {},
        &reason);
    if (!reason.isEmpty())
        return fail(reason, error);
    if (generalNotesText.isValid() &&
        !language.exec(QStringLiteral("UPDATE Articles1 SET Words=?1 WHERE ") + generalNotes +
                           personalRow,
                       {noteSearchCopy(generalNotesText.toString())}, error))
        return false;
    return addTopics(language, content.articles, HeldBy::TopicRow, leftOut, error);
}

} // namespace

QString noteSeparator()
{
    return QString(39, QLatin1Char('*'));
}

bool openBackup(Database &backup, const QString &path, QString *error)
{
    QString reason;
    if (!backup.openForeign(path, &reason))
        return fail(reason, error);
    if (!checkBackupTables(backup, &reason)) {
        backup.close();
        return fail(QStringLiteral("\"%1\" is not a backup of notes and topics: %2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    error);
    }
    return true;
}

bool mergeBackup(Database &language, Database &backup, int *leftOut, QString *error)
{
    return applyBackup(language, backup, error, [&](const BackupContent &content) {
        return mergeContent(language, content, leftOut, error);
    });
}

bool restoreBackup(Database &language, Database &backup, int *leftOut, QString *error)
{
    return applyBackup(language, backup, error, [&](const BackupContent &content) {
        return restoreContent(language, content, leftOut, error);
    });
}

bool eraseCollection(Database &language, QString *error)
{
    Transaction transaction(language);
    if (!transaction.isActive())
        return fail(transaction.error(), error);
    if (!language.exec(QStringLiteral("UPDATE Lumtex1 SET YourNotes=?1 WHERE EXISTS (SELECT 1 "
                                      "FROM Lumtex WHERE Lumtex.sura=Lumtex1.sura AND "
                                      "Lumtex.verse=Lumtex1.verse AND Lumtex.YourNotes <> '')"),
                       {noteSearchCopy(QString())}, error) ||
        !language.exec(QStringLiteral("UPDATE Lumtex SET YourNotes='' WHERE YourNotes <> ''"), {},
                       error))
        return false;
    for (const QString &table : articleTables) {
        if (!deleteTopics(language, table, error))
            return false;
    }
    return transaction.commit(error);
}

bool writeBackup(Database &language, const QString &templatePath, const QString &installFolder,
                 const QString &target, QString *error)
{
    const QFileInfo info(target);
    if (info.isDir())
        return fail(QStringLiteral("\"%1\" is a folder.").arg(QDir::toNativeSeparators(target)),
                    error);
    if (info.exists()) {
        const QString file = canonical(target);
        const QString folder = canonical(installFolder) + QLatin1Char('/');
        if (file == canonical(language.path()) || file.startsWith(folder))
            return fail(QStringLiteral("\"%1\" is a file of the program; a backup is never "
                                       "written over it.")
                            .arg(QDir::toNativeSeparators(target)),
                        error);
    }
    if (!QFileInfo(info.absolutePath()).isDir())
        return fail(QStringLiteral("The folder \"%1\" does not exist.")
                        .arg(QDir::toNativeSeparators(info.absolutePath())),
                    error);

    QString reason;
    Database pattern;
    if (!pattern.openForeign(templatePath, &reason) || !checkBackupTables(pattern, &reason) ||
        !noTriggers(pattern, &reason))
        return fail(QStringLiteral("The backup template \"%1\" cannot be used: %2")
                        .arg(QDir::toNativeSeparators(templatePath), reason),
                    error);

    removeStagingLeftovers(info);
    const QString staging = createStagingFile(info, &reason);
    if (staging.isEmpty())
        return fail(QStringLiteral("\"%1\" cannot be written: %2.")
                        .arg(QDir::toNativeSeparators(target), reason),
                    error);
    auto discard = qScopeGuard([&] { removeWithLogs(staging); });
    {
        Database copy;
        if (!copy.open(staging, QString(), &reason) || !keepJournalInMemory(copy, &reason) ||
            !pattern.copyTo(copy, &reason) || !keepJournalInMemory(copy, &reason))
            return fail(reason, error);
        Transaction transaction(copy);
        if (!transaction.isActive())
            return fail(transaction.error(), error);
        for (const BackupTable &table : backupTables()) {
            if (!copy.exec(QStringLiteral("DELETE FROM ") + table.name, {}, error))
                return false;
        }

        Statement insertNote;
        Statement notes;
        if (!prepared(copy, &insertNote,
                      QStringLiteral("INSERT INTO YourNotes (Sura, Verse, YourNotes) VALUES "
                                     "(?1, ?2, ?3)"),
                      error) ||
            !prepared(language, &notes,
                      QStringLiteral("SELECT sura, verse, YourNotes FROM Lumtex WHERE "
                                     "YourNotes <> '' ORDER BY sura, verse"),
                      error))
            return false;
        while (notes.next()) {
            if (!run(insertNote, {notes.value(0), notes.value(1), notes.value(2)}, error))
                return false;
        }
        if (notes.hasError())
            return fail(notes.error(), error);

        for (const QString &table : articleTables) {
            Statement insert;
            Statement rows;
            if (!prepared(copy, &insert,
                          QStringLiteral("INSERT INTO ") + table +
                              QStringLiteral(" (Articles, Sura, Verse, Words) VALUES (?1, ?2, "
                                             "?3, ?4)"),
                          error) ||
                !prepared(language, &rows,
                          QStringLiteral("SELECT Articles, Sura, Verse, Words FROM ") + table +
                              QStringLiteral(" WHERE ") + personalRow +
                              QStringLiteral(" ORDER BY ID"),
                          error))
                return false;
            while (rows.next()) {
                if (!run(insert, {rows.value(0), rows.value(1), rows.value(2), rows.value(3)},
                         error))
                    return false;
            }
            if (rows.hasError())
                return fail(rows.error(), error);
        }
        if (!transaction.commit(error))
            return false;
    }

    // A log beside the target belongs to the file it replaces, and SQLite would play it into
    // the new one: none may stand beside the name when the new file takes it.
    for (const char *log : logSuffixes) {
        const QFileInfo stale(target + QLatin1String(log));
        if ((stale.exists() || stale.isSymLink()) && !QFile::remove(stale.filePath()))
            return fail(QStringLiteral("\"%1\" cannot be replaced: %2 beside it cannot be "
                                       "removed.")
                            .arg(QDir::toNativeSeparators(target),
                                 QDir::toNativeSeparators(stale.filePath())),
                        error);
    }
    // A backup replacing a file keeps its mode; a new one has the mode of a new document.
    struct stat replaced;
    if (::stat(QFile::encodeName(target).constData(), &replaced) == 0)
        ::chmod(QFile::encodeName(staging).constData(), replaced.st_mode & 07777);
    if (std::rename(QFile::encodeName(staging).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("\"%1\" cannot be replaced: %2.")
                        .arg(QDir::toNativeSeparators(target),
                             QString::fromLocal8Bit(std::strerror(errno))),
                    error);
    discard.dismiss();
    return true;
}

} // namespace velnora
