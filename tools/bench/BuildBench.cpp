#include "BuildBench.h"

#include "BenchInstallation.h"
#include "SearchText.h"
#include "TableCopies.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <sqlite3.h>

#include <cstdio>

namespace velnora::bench {

namespace {

// Statement that finalises itself.
class Sql
{
public:
    Sql(sqlite3 *db, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    }
    ~Sql() { sqlite3_finalize(m_stmt); }
    Sql(const Sql &) = delete;
    Sql &operator=(const Sql &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

int columnIndex(sqlite3_stmt *stmt, const QString &name)
{
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        if (name.compare(QString::fromUtf8(sqlite3_column_name(stmt, i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool copyOne(sqlite3 *db, const TableCopy &copy, QString *error)
{
    auto fail = [&](const QString &what) {
        *error = copy.name + QStringLiteral(": ") + what + QStringLiteral(": ") +
                 QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    };
    Sql clear(db, QStringLiteral("DELETE FROM ") + copy.target);
    if (!clear.get() || sqlite3_step(clear.get()) != SQLITE_DONE)
        return fail(QStringLiteral("clearing"));

    Sql source(db, copy.sourceQuery);
    if (!source.get())
        return fail(QStringLiteral("reading"));
    QList<int> columns;
    for (const QString &name : copy.copiedColumns)
        columns.append(columnIndex(source.get(), name));
    const int textColumn = columnIndex(source.get(), copy.normalisedSource);
    if (columns.contains(-1) || textColumn < 0)
        return fail(QStringLiteral("columns"));

    QString insertText = QStringLiteral("INSERT INTO ") + copy.target + QStringLiteral(" (") +
                         copy.copiedColumns.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                         copy.normalisedTarget + QStringLiteral(") VALUES (");
    for (qsizetype i = 0; i <= columns.size(); ++i)
        insertText += (i ? QStringLiteral(", ?") : QStringLiteral("?"));
    insertText += QLatin1Char(')');
    Sql insert(db, insertText);
    if (!insert.get())
        return fail(QStringLiteral("writing"));

    while (sqlite3_step(source.get()) == SQLITE_ROW) {
        for (qsizetype i = 0; i < columns.size(); ++i)
            sqlite3_bind_value(insert.get(), int(i + 1),
                               sqlite3_column_value(source.get(), columns.at(i)));
        const auto *text =
            static_cast<const char16_t *>(sqlite3_column_text16(source.get(), textColumn));
        const QString plain =
            text ? QString::fromUtf16(text, sqlite3_column_bytes16(source.get(), textColumn) / 2)
                 : QString();
        const QString normalised = makeSearchText(plain, copy.emptySource);
        sqlite3_bind_text16(insert.get(), int(columns.size() + 1), normalised.utf16(),
                            int(normalised.size() * 2), SQLITE_TRANSIENT);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            return fail(QStringLiteral("inserting"));
        sqlite3_reset(insert.get());
    }
    return true;
}

} // namespace

double runBuilderProgram(const BenchInstallation &installation, QString *error)
{
    QProcess builder;
    builder.setProcessEnvironment(installation.environment());
    builder.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    builder.start(installation.filePath(QStringLiteral("process")), {});
    if (!builder.waitForFinished(120000)) {
        *error = QStringLiteral("process did not finish");
        builder.kill();
        builder.waitForFinished();
        return -1;
    }
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (builder.exitStatus() != QProcess::NormalExit || builder.exitCode() != 0) {
        std::fputs(builder.readAllStandardError().constData(), stderr);
        *error = QStringLiteral("process failed (exit code %1)").arg(builder.exitCode());
        return -1;
    }
    if (QFileInfo(installation.filePath(QStringLiteral("css"))).size() <= 2000) {
        *error = QStringLiteral("process left the build marker short");
        return -1;
    }
    return elapsed;
}

bool plainSearchCopy(const QString &databasePath, QString *error)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        *error = QStringLiteral("cannot open ") + databasePath;
        sqlite3_close(db);
        return false;
    }
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const TableCopy &copy : tableCopies()) {
        if (ok)
            ok = copyOne(db, copy, error);
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

BenchRow measureBuild(const QString &installation, int repetitions)
{
    BenchRow row;
    row.figure = QStringLiteral("First-use build (`process`, whole program)");
    row.unit = QStringLiteral("ms");
    row.reference = QStringLiteral("plain SQLite copy + makeSearchText, one pass");
    row.limit = 1000;
    row.maxRatio = 3;

    // Figure and reference alternate, so that a change in the machine's load meets both.
    for (int i = 0; i < repetitions; ++i) {
        QString error;
        {
            BenchInstallation copy(installation);
            if (!copy.isValid()) {
                row.note = copy.error();
                return row;
            }
            const double elapsed = runBuilderProgram(copy, &error);
            if (elapsed < 0) {
                row.note = error;
                row.samples.clear();
                return row;
            }
            row.samples.append(elapsed);
        }
        {
            BenchInstallation copy(installation);
            QElapsedTimer clock;
            clock.start();
            if (!plainSearchCopy(copy.filePath(QStringLiteral("English.ttb")), &error)) {
                row.note = error;
                return row;
            }
            row.refSamples.append(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    return row;
}

} // namespace velnora::bench
