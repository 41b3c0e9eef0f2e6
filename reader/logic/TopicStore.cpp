#include "TopicStore.h"

#include "Database.h"
#include "SearchText.h"

#include <optional>

namespace velnora {

namespace {

// A topic's own rows: neither index rows (Ind set) nor note rows (Sura 0).
const QString ownRows = QStringLiteral("Articles = ?1 and Ind is null and Sura > 0");

TopicChangeResult failed(const QString &error)
{
    return {TopicChange::Failed, error.isEmpty() ? QStringLiteral("unknown error") : error, 0};
}

// The count a query gives, or nothing on an error.
std::optional<qint64> count(Database &db, const QString &sql, const QVariantList &params,
                            QString *error)
{
    const QVariant n = db.scalar(sql, params, error);
    if (!n.isValid())
        return std::nullopt;
    return n.toLongLong();
}

} // namespace

TopicChangeResult insertTopicVerse(Database &db, const QString &topic, const VerseRef &verse,
                                   const QVariant &words)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return failed(transaction.error());
    QString error;
    const auto taken =
        count(db, QStringLiteral("Select count(*) from Articles where Sura = ?1 and Verse = ?2"),
              {verse.sura, verse.verse}, &error);
    if (!taken)
        return failed(error);
    if (*taken > 0)
        return {TopicChange::VerseTaken, {}, 0};

    if (!db.exec(QStringLiteral("Insert into Articles (Articles, Sura, Verse, Words) values "
                                "(?1, ?2, ?3, ?4)"),
                 {topic, verse.sura, verse.verse, words}, &error))
        return failed(error);

    const QVariant searchCopy = topicSearchCopy(db, verse.sura, verse.verse, words, &error);
    if (!searchCopy.isValid())
        return failed(error);
    if (!db.exec(QStringLiteral("Insert into Articles1 (Articles, Sura, Verse, Words) values "
                                "(?1, ?2, ?3, ?4)"),
                 {topic, verse.sura, verse.verse, searchCopy}, &error))
        return failed(error);

    if (!transaction.commit(&error))
        return failed(error);
    return {TopicChange::Done, {}, 1};
}

QVariant topicSearchCopy(Database &db, qint64 sura, qint64 verse, const QVariant &words,
                         QString *error)
{
    QString reason;
    const QVariant copy =
        db.scalar(QStringLiteral("Select words from Lumtex1 where sura = ?1 and verse = ?2"),
                  {sura, verse}, &reason);
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return {};
    }
    return copy.isValid() ? copy
                          : QVariant(makeSearchText(words.toString(), EmptySource::EmptyText));
}

TopicChangeResult removeTopicVerse(Database &db, const QString &topic, const VerseRef &verse)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return failed(transaction.error());
    QString error;
    const QString rows = ownRows + QStringLiteral(" and Verse = ?3 and Sura = ?2");
    const QVariantList params{topic, verse.sura, verse.verse};
    if (!db.exec(QStringLiteral("Delete from Articles where ") + rows, params, &error))
        return failed(error);
    const int removed = db.changes();
    if (removed == 0)
        return {TopicChange::VerseNotInTopic, {}, 0};
    if (!db.exec(QStringLiteral("Delete from Articles1 where ") + rows, params, &error))
        return failed(error);
    if (!transaction.commit(&error))
        return failed(error);
    return {TopicChange::Done, {}, removed};
}

TopicChangeResult removeTopic(Database &db, const QString &topic)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return failed(transaction.error());
    QString error;
    if (!db.exec(QStringLiteral("Delete from Articles where ") + ownRows, {topic}, &error))
        return failed(error);
    const int removed = db.changes();
    if (!db.exec(QStringLiteral("Delete from Articles1 where ") + ownRows, {topic}, &error))
        return failed(error);
    if (!transaction.commit(&error))
        return failed(error);
    return {TopicChange::Done, {}, removed};
}

} // namespace velnora
