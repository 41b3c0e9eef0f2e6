#include "Velnora2Topics.h"

#include "DataControl.h"
#include "Database.h"
#include "DialogService.h"
#include "LanguageConnection.h"
#include "Recordset.h"
#include "ToolWindowFrame.h"
#include "TopicRules.h"
#include "TopicStore.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Cursor.h"
#include "WindowRegistry.h"
#include "frmIndexVerses.h"
#include "frmVTopic.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace velnora {

namespace {

const QString noTopicMessage = QStringLiteral("Please create/open a Topic First");

void tell(Velnora2 *window, const QString &text)
{
    dialogs().information(text, {}, window);
}

void tellFailure(Velnora2 *window, const QString &what, const QString &error)
{
    dialogs().critical(what + QStringLiteral(" Nothing was changed.\n\n") + error, {}, window);
}

} // namespace

Velnora2Topics::Velnora2Topics(Velnora2 *window, QMenu *menu) : QObject(window), m_window(window)
{
    window->lblTopic()->setEnabled(false);

    // Each entry makes its window the current main window first.
    auto add = [&](const char *name, const QString &caption, const QKeySequence &shortcut,
                   auto step) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [window, step] {
            setCurrentMainWindow(window);
            step();
        });
    };
    add("mnuInsertVerse", QStringLiteral("&Insert Verse"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
        [this] { insertVerseIntoTopic(); });
    add("mnuRemoveVerse", QStringLiteral("&Remove Verse"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        [this] { removeVerseFromTopic(); });
    menu->addSeparator();
    add("mnuManageTopics", QStringLiteral("&Manage Your Topics"), QKeySequence(),
        [] { singleWindow<frmVTopic>()->TopicManage(); });
    add("mnuIndexTopics", QStringLiteral("Index &Topics"), QKeySequence(), [window] {
        frmIndexVerses *index = singleWindow<frmIndexVerses>();
        showCentredOn(index, window);
        index->loadList();
    });
}

QString Velnora2Topics::openTopic() const
{
    return topicNameFromLabel(m_window->lblTopic()->text());
}

void Velnora2Topics::setOpenTopic(const QString &name, bool indexCollection)
{
    m_window->lblTopic()->setText(name.isEmpty() ? QString() : topicLabelCaption(name));
    m_indexCollection = indexCollection && !name.isEmpty();
}

void Velnora2Topics::showCollection(const QString &query, const QString &name, bool indexCollection)
{
    m_window->setsql(query);
    setOpenTopic(name, indexCollection);
    m_window->TopicON();
}

void Velnora2Topics::closeTopic()
{
    setOpenTopic({});
    m_window->VTopicIndic()->hide();
    m_window->TopicOFF();
}

bool Velnora2Topics::refuseChange()
{
    if (m_window->lblTopic()->text().isEmpty()) {
        tell(m_window, noTopicMessage);
        return true;
    }
    if (m_indexCollection) {
        tell(m_window, QStringLiteral("The index collection \"") + openTopic() +
                           QStringLiteral("\" is open, and index collections cannot be "
                                          "changed. ") +
                           noTopicMessage);
        return true;
    }
    return false;
}

std::shared_ptr<Database> Velnora2Topics::topicDatabase(QString *error)
{
    DataControl *topics = m_window->TAdodc();
    if (!topics->hasConnection() && !connectToLanguage(topics, error))
        return nullptr;
    return topics->database();
}

void Velnora2Topics::insertVerseIntoTopic()
{
    if (refuseChange())
        return;
    const Recordset *rows = m_window->verseRows();
    const std::optional<VerseRef> verse = m_window->currentVerse();
    if (!verse)
        return;
    QString error;
    const std::shared_ptr<Database> db = topicDatabase(&error);
    const TopicChangeResult result =
        db ? insertTopicVerse(*db, openTopic(), *verse, rows->value(QStringLiteral("Words")))
           : TopicChangeResult{TopicChange::Failed, error};
    switch (result.change) {
    case TopicChange::VerseTaken:
        tell(m_window, QStringLiteral("Verse already exists!"));
        return;
    case TopicChange::Done:
        tell(m_window, QStringLiteral("Verse Successfully added to the Topic"));
        m_window->cursor()->topicLabel(rows);
        return;
    case TopicChange::VerseNotInTopic:
    case TopicChange::Failed:
        tellFailure(m_window, QStringLiteral("The verse could not be added to the topic."),
                    result.error);
        return;
    }
}

void Velnora2Topics::removeVerseFromTopic()
{
    if (refuseChange())
        return;
    const std::optional<VerseRef> verse = m_window->currentVerse();
    if (!verse)
        return;
    QString error;
    const std::shared_ptr<Database> db = topicDatabase(&error);
    const TopicChangeResult result = db ? removeTopicVerse(*db, openTopic(), *verse)
                                        : TopicChangeResult{TopicChange::Failed, error};
    switch (result.change) {
    case TopicChange::VerseNotInTopic:
        tell(m_window,
             QStringLiteral("Trying to Delete a Verse which is Not Present in the Topic"));
        return;
    case TopicChange::Done:
        tell(m_window, QStringLiteral("Verse successfully deleted from the Topic if exists, but "
                                      "may retain in the scroll until topic closed."));
        m_window->VTopicIndic()->hide();
        return;
    case TopicChange::VerseTaken:
    case TopicChange::Failed:
        tellFailure(m_window, QStringLiteral("The verse could not be removed from the topic."),
                    result.error);
        return;
    }
}

void Velnora2::TopicON()
{
    m_topicMode = true;
}

void Velnora2::mnuCTopic_Click()
{
    m_topics->setOpenTopic({});
}

} // namespace velnora
