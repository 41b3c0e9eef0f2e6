#pragma once

#include <QObject>
#include <QString>

#include "VerseRef.h"

#include <memory>
#include <optional>

class QMenu;

namespace velnora {

class Database;
class Velnora2;

// The topics of a main window: the menu "&Topics", the open topic named in the topic label,
// adding the verse under the cursor to it and removing it, and showing a collection of
// verses (a topic or an index collection) in the reading pane in topic mode.
class Velnora2Topics : public QObject
{
    Q_OBJECT

public:
    // Fills the window's menu "&Topics".
    Velnora2Topics(Velnora2 *window, QMenu *menu);

    // The open topic's name, read from the topic label; empty when none is open.
    QString openTopic() const;
    // Whether the open collection is an index collection, which is read-only.
    bool indexCollectionOpen() const { return m_indexCollection; }
    // Names the open topic in the label; an empty name closes it.
    void setOpenTopic(const QString &name, bool indexCollection = false);

    // Shows the rows of a collection in the reading pane and opens it: the label names it,
    // and topic mode goes on once the rows are loaded.
    void showCollection(const QString &query, const QString &name, bool indexCollection);
    // No collection open any more: the label emptied, "Verse in Topic" hidden, topic mode
    // off. The reading pane keeps what it shows.
    void closeTopic();

    // "&Insert Verse" and "&Remove Verse": the verse under the main verse cursor.
    void insertVerseIntoTopic();
    void removeVerseFromTopic();

    // The connection the topic commands write through, connected on first use.
    std::shared_ptr<Database> topicDatabase(QString *error = nullptr);

private:
    // True when there is no topic to change; the user has been told why.
    bool refuseChange();

    Velnora2 *m_window;
    bool m_indexCollection = false;
};

} // namespace velnora
