#include "BuildSteps.h"

#include "BuildProgress.h"
#include "Database.h"
#include "TableCopies.h"

#include <QSet>

namespace velnora {

namespace {

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

int columnIndex(const Statement &statement, const QString &name)
{
    for (int i = 0; i < statement.columnCount(); ++i) {
        if (statement.columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant valueAt(const Statement &statement, int column)
{
    return column >= 0 ? statement.value(column) : QVariant();
}

// The columns of a table, read from a statement that is prepared but never run.
QStringList tableColumns(Database &db, const QString &table, QString *error)
{
    Statement columns = db.prepare(QStringLiteral("SELECT * FROM ") + table, error);
    if (!columns.isValid())
        return {};
    QStringList names;
    for (int i = 0; i < columns.columnCount(); ++i)
        names.append(columns.columnName(i));
    return names;
}

bool hasColumn(const QStringList &columns, const QString &name)
{
    return columns.contains(name, Qt::CaseInsensitive);
}

QString insertSql(const QString &target, const QStringList &columns)
{
    QStringList placeholders;
    for (int i = 1; i <= columns.size(); ++i)
        placeholders.append(u'?' + QString::number(i));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(target, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}

bool isZero(const QVariant &value)
{
    return value.isValid() && value.toLongLong() == 0;
}

// The articles copy keeps what the reader wrote into its note rows (the general notes
// and the notes on the appendices live only there) and gives topic rows the search copy
// of their verse, as the topic commands write them. Note rows stand at Sura 0, Verse 0
// with no Ind; topic rows have no Ind and a verse.
class ArticleRules
{
public:
    explicit ArticleRules(Database &db) : m_db(db) {}

    bool clearTarget(QString *error)
    {
        const QString noteRow =
            QStringLiteral("coalesce(Sura, -1) = 0 AND coalesce(Verse, -1) = 0 AND "
                           "coalesce(Ind, '') = ''");
        Statement kept =
            m_db.prepare(QStringLiteral("SELECT Articles FROM Articles1 WHERE ") + noteRow, error);
        if (!kept.isValid())
            return false;
        while (kept.next()) {
            const QVariant name = kept.value(0);
            if (name.isValid())
                m_keptNotes.insert(name.toString().toCaseFolded());
        }
        if (kept.hasError())
            return fail(error, kept.error());
        m_verseText = m_db.prepare(
            QStringLiteral("SELECT words FROM Lumtex1 WHERE sura = ?1 AND verse = ?2"), error);
        if (!m_verseText.isValid())
            return false;
        return m_db.exec(QStringLiteral("DELETE FROM Articles1 WHERE NOT (") + noteRow +
                             QStringLiteral(")"),
                         {}, error);
    }

    // Whether Articles1 already holds this note row, kept from before.
    bool isKeptNote(const QVariant &name, const QVariant &ind, const QVariant &sura,
                    const QVariant &verse) const
    {
        return ind.toString().isEmpty() && isZero(sura) && isZero(verse) && name.isValid() &&
               m_keptNotes.contains(name.toString().toCaseFolded());
    }

    // The search copy of a topic row's verse; invalid for other rows or an unknown verse.
    QVariant topicText(const QVariant &ind, const QVariant &sura, const QVariant &verse)
    {
        if (!ind.toString().isEmpty() || !sura.isValid() || isZero(sura) || !verse.isValid())
            return {};
        m_verseText.reset();
        m_verseText.bind(1, sura);
        m_verseText.bind(2, verse);
        const QVariant text = m_verseText.next() ? m_verseText.value(0) : QVariant();
        m_verseText.reset();
        return text;
    }

private:
    Database &m_db;
    QSet<QString> m_keptNotes;
    Statement m_verseText;
};

} // namespace

bool copyTable(Database &db, const TableCopy &copy, BuildProgress &progress,
               QStringList *skippedColumns, QString *error)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return fail(error, transaction.error());

    QString reason;
    Statement source = db.prepare(copy.sourceQuery, &reason);
    if (!source.isValid())
        return fail(error, reason);
    const QStringList targetColumns = tableColumns(db, copy.target, &reason);
    if (targetColumns.isEmpty())
        return fail(error, reason);

    // A column that cannot be read or set is left out of every row, which keeps the
    // target's default there; the other columns are copied as usual.
    QList<int> copied;
    QList<int> written; // positions in `copied` of the columns each row sets
    QStringList insertColumns;
    auto skip = [&](const QString &column, const QString &why) {
        if (skippedColumns)
            skippedColumns->append(copy.target + u'.' + column + QStringLiteral(": ") + why);
    };
    for (const QString &column : copy.copiedColumns) {
        copied.append(columnIndex(source, column));
        if (copied.last() < 0)
            skip(column, QStringLiteral("no such column in ") + copy.sourceQuery);
        else if (!hasColumn(targetColumns, column))
            skip(column, QStringLiteral("no such column"));
        else {
            written.append(int(copied.size()) - 1);
            insertColumns.append(column);
        }
    }
    const int normalised = columnIndex(source, copy.normalisedSource);
    const bool writesNormalised =
        normalised >= 0 && hasColumn(targetColumns, copy.normalisedTarget);
    if (normalised < 0)
        skip(copy.normalisedTarget, QStringLiteral("no such column in ") + copy.sourceQuery);
    else if (!writesNormalised)
        skip(copy.normalisedTarget, QStringLiteral("no such column"));
    if (writesNormalised)
        insertColumns.append(copy.normalisedTarget);

    Statement insert;
    if (!insertColumns.isEmpty()) {
        insert = db.prepare(insertSql(copy.target, insertColumns), &reason);
        if (!insert.isValid())
            return fail(error, reason);
    }

    ArticleRules articles(db);
    if (copy.articleRules) {
        if (!articles.clearTarget(&reason))
            return fail(error, reason);
    } else if (!db.exec(QStringLiteral("DELETE FROM ") + copy.target, {}, &reason)) {
        return fail(error, reason);
    }

    const int articlesColumn = copy.copiedColumns.indexOf(QStringLiteral("Articles"));
    const int indColumn = copy.copiedColumns.indexOf(QStringLiteral("Ind"));
    const int suraColumn = copy.copiedColumns.indexOf(QStringLiteral("Sura"));
    const int verseColumn = copy.copiedColumns.indexOf(QStringLiteral("Verse"));

    while (source.next()) {
        QVariantList values;
        values.reserve(copied.size());
        for (const int column : copied)
            values.append(valueAt(source, column));

        bool append = insert.isValid();
        QVariant text;
        if (copy.articleRules) {
            const QVariant sura = values.at(suraColumn);
            const QVariant verse = values.at(verseColumn);
            append = append && !articles.isKeptNote(values.at(articlesColumn), values.at(indColumn),
                                                    sura, verse);
            text = articles.topicText(values.at(indColumn), sura, verse);
        }
        if (append) {
            QVariantList row;
            row.reserve(insertColumns.size());
            for (const int position : written)
                row.append(values.at(position));
            if (writesNormalised) {
                if (!text.isValid())
                    text = makeSearchText(valueAt(source, normalised).toString(), copy.emptySource);
                row.append(text);
            }
            insert.reset();
            if (insert.bindAll(row))
                insert.exec();
        }
        progress.advance();
    }
    if (source.hasError())
        return fail(error, source.error());
    if (!transaction.commit(&reason))
        return fail(error, reason);
    progress.endStep();
    return true;
}

bool writeFixedVerseTexts(Database &db, QString *error)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return fail(error, transaction.error());

    QString reason;
    const QString firstRow =
        QStringLiteral("UPDATE %1 SET Words = ?1 WHERE rowid = "
                       "(SELECT rowid FROM %1 WHERE Sura = ?2 AND Verse = ?3 LIMIT 1)");
    if (!db.exec(firstRow.arg(QStringLiteral("Q")),
                 {QStringLiteral("[50:1] Q., and the glorious Quran.* "), 50, 1}, &reason) ||
        !db.exec(firstRow.arg(QStringLiteral("Q1")),
                 {QStringLiteral(" 50 1 Q and the glorious Quran "), 50, 1}, &reason))
        return fail(error, reason);

    const QString lastVerse =
        QStringLiteral(" 114 6 Be they of the jinns or the people 2698 118123 ");
    reason.clear();
    const QVariant row = db.scalar(
        QStringLiteral("SELECT rowid FROM Q1 WHERE Sura = 114 AND Verse = 6 LIMIT 1"), {}, &reason);
    if (!row.isValid() && !reason.isEmpty())
        return fail(error, reason);
    const bool written =
        row.isValid()
            ? db.exec(QStringLiteral("UPDATE Q1 SET Words = ?1 WHERE rowid = ?2"), {lastVerse, row},
                      &reason)
            : db.exec(QStringLiteral("INSERT INTO Q1 (Sura, Verse, Words) VALUES (114, 6, ?1)"),
                      {lastVerse}, &reason);
    if (!written || !transaction.commit(&reason))
        return fail(error, reason);
    return true;
}

} // namespace velnora
