#pragma once

#include "VerseRef.h"

#include <QString>
#include <QVariant>

namespace velnora {

class Database;

// The writes of the topic commands. Every verse of a topic is a row of `Articles` (the
// verse block) with a twin row in `Articles1` (its search copy); each change writes both
// tables in one transaction, so that a failure, or the end of the program half-way, leaves
// both as they were. Only a topic's own rows are touched: rows without `Ind` whose `Sura`
// is above 0; index collections and note rows keep theirs whatever their name.
enum class TopicChange
{
    Done,
    VerseTaken,      // the verse stands in a row of Articles already
    VerseNotInTopic, // the topic has no row for the verse
    Failed,          // the database refused; nothing was changed
};

struct TopicChangeResult
{
    TopicChange change = TopicChange::Failed;
    QString error; // the engine's message when Failed
    int rows = 0;  // rows of Articles added or removed
};

// Adds a verse to a topic, unless any row of Articles (of any topic or index collection)
// holds the verse already. The twin row takes the topicSearchCopy of the verse.
TopicChangeResult insertTopicVerse(Database &db, const QString &topic, const VerseRef &verse,
                                   const QVariant &words);

// The search copy that the twin row of a topic row holds: the verse's from Lumtex1, or, when
// the search tables hold no row for the verse, that of the block itself, as the database
// builder makes it. Invalid, with *error set, when the database refused.
QVariant topicSearchCopy(Database &db, qint64 sura, qint64 verse, const QVariant &words,
                         QString *error);

// Removes a verse from a topic: the topic's rows of the verse in both tables.
TopicChangeResult removeTopicVerse(Database &db, const QString &topic, const VerseRef &verse);

// Removes a topic: all its rows in both tables.
TopicChangeResult removeTopic(Database &db, const QString &topic);

} // namespace velnora
