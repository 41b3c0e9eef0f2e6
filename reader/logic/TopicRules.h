#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace velnora {

class Recordset;

// A main window's topic label: "Current Topic: " and the name of the open topic; an empty
// caption means that no topic is open.
QString topicLabelCaption(const QString &name);
// The name in a topic label's caption: everything after its first 15 characters.
QString topicNameFromLabel(const QString &caption);

// What a name typed for a new topic is.
enum class TopicNameCheck
{
    Valid,
    Empty,    // empty, or blanks only
    Reserved, // the key of a note row, or the title of an index collection
};

// The note rows ("GeneralNotes", "01" to "38") and the index collections share the table
// with the topics and carry their name in the same column, so a topic of such a name would
// show, change and remove their rows too. Names compare as the database compares them,
// ignoring letter case.
TopicNameCheck checkNewTopicName(const QString &name, const QStringList &indexTitles);

// The topics: one row per distinct name among the rows that are neither index rows nor note
// rows.
QString topicListQuery();
// The verses of one topic, in the order they were added; the name goes in quoted, so any
// name selects exactly its own rows.
QString topicVersesQuery(const QString &name);
// The titles of the index collections, for the name check.
QString indexTitlesQuery();
// The index collections: one row per group, with the number of its rows.
QString indexListQuery();
// The verses of one index collection (its heading rows left out); nothing when the group
// number is not a number, as a collection without verses.
std::optional<QString> indexVersesQuery(const QVariant &groupId);

// A verse block as it goes into the article editor: every "[" of its text preceded by
// " \li1 ", so each verse tag starts an indented paragraph.
QString articlePasteBlock(const QString &words);
// The verse blocks (`Words`) of every row of a collection, in the rows' order, each as
// articlePasteBlock makes it.
QStringList articlePasteBlocks(const Recordset &rows);

} // namespace velnora
