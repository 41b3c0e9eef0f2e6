#include "frmVTopic.h"

#include "ArticleEditorHooks.h"
#include "ColourTheme.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "Database.h"
#include "DialogService.h"
#include "LanguageConnection.h"
#include "Recordset.h"
#include "StartupRules.h"
#include "ToolWindowFrame.h"
#include "TopicRules.h"
#include "TopicStore.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "Velnora2Topics.h"
#include "WindowRegistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

namespace {

const QString invalidNameMessage = QStringLiteral("Please enter a valid topic name.");

} // namespace

frmVTopic::frmVTopic(QWidget *parent) : QDialog(parent)
{
    setUpToolWindow(this, QStringLiteral("frmVTopic"), QStringLiteral("Open/Edit/Remove Topics"),
                    11310, 7860);

    m_tAdodc = new DataControl(this);
    m_tAdodc->setObjectName(QStringLiteral("tAdodc"));
    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setColumns({{QStringLiteral("Articles"), QStringLiteral("Topics Name")}});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setDataControl(m_tAdodc);
    connect(m_grid, &DataGrid::dblClick, this, &frmVTopic::openTopic);

    auto *buttons = new QHBoxLayout;
    auto add = [&](const char *name, const QString &caption, int width, void (frmVTopic::*step)()) {
        QPushButton *button = makeCommandButton(this, QString::fromLatin1(name), caption, width);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, step);
        buttons->addWidget(button);
        return button;
    };
    add("Command3", QStringLiteral("New Topic"), 1800, &frmVTopic::newTopic);
    add("Command2", QStringLiteral("Open Topic"), 1800, &frmVTopic::openTopic)->setDefault(true);
    add("Command4", QStringLiteral("Close Topic"), 1800, &frmVTopic::closeTopic);
    add("Command5", QStringLiteral("Paste in Article Editor"), 2160, &frmVTopic::pasteTopic);
    add("Command1", QStringLiteral("Remove Topic"), 1800, &frmVTopic::removeTopic);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    backprocess(this);
}

void frmVTopic::TopicManage()
{
    Velnora2 *window = currentMainWindow();
    if (firstUseBuildUnfinished()) {
        dialogs().information(QStringLiteral("Please wait for some time as the Database is being "
                                             "initialized for First Time use."),
                              {}, window);
        if (window)
            window->activateWindow();
        return;
    }
    showCentredOn(this, window);
    connectToLanguage(m_tAdodc);
    connectToLanguage(m_adodc1);
    m_tAdodc->setRecordSource(topicListQuery());
    m_tAdodc->refresh();
    m_grid->setFocus();
}

bool frmVTopic::listEmpty() const
{
    return !m_tAdodc->recordset()->hasResult() || m_tAdodc->recordset()->recordCount() == 0;
}

QString frmVTopic::selectedName() const
{
    return m_tAdodc->recordset()->text(QStringLiteral("Articles"));
}

void frmVTopic::openTopic()
{
    if (listEmpty()) {
        dialogs().information(QStringLiteral("No Topic or Invalid Selection"), {}, this);
        return;
    }
    Velnora2 *window = currentMainWindow();
    if (window)
        window->OFFson();
    const QString name = selectedName();
    if (name.isEmpty()) {
        dialogs().information(QStringLiteral("Please select a Topic first."), {}, this);
        return;
    }
    if (!window)
        return;
    window->topics()->showCollection(topicVersesQuery(name), name, false);
    hideToMainWindow(this);
}

QStringList frmVTopic::indexTitles() const
{
    QStringList titles;
    if (!m_tAdodc->hasConnection())
        return titles;
    Statement rows = m_tAdodc->database()->prepare(indexTitlesQuery());
    while (rows.next())
        titles.append(rows.value(0).toString());
    return titles;
}

void frmVTopic::newTopic()
{
    const std::optional<QString> answer = dialogs().inputBox(
        QStringLiteral("Enter the name of the topic: "), QStringLiteral("Topic Mode"), {}, this);
    const QString name = answer.value_or(QString());
    switch (checkNewTopicName(name, indexTitles())) {
    case TopicNameCheck::Empty:
        dialogs().information(invalidNameMessage, {}, this);
        return;
    case TopicNameCheck::Reserved:
        dialogs().information(QStringLiteral("\"") + name +
                                  QStringLiteral("\" names the notes or an index collection and "
                                                 "cannot name a topic. ") +
                                  invalidNameMessage,
                              {}, this);
        return;
    case TopicNameCheck::Valid:
        break;
    }
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    window->topics()->setOpenTopic(name);
    dialogs().information(QStringLiteral("Now you can add verses to this Topic. The Topic will be "
                                         "added in the list only when atleast one verse is added "
                                         "to it."),
                          {}, this);
    hideToMainWindow(this);
}

void frmVTopic::closeTopic()
{
    hide();
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    window->topics()->closeTopic();
    // Sura 1 is shown even when its entry was selected already: the pane showed the topic.
    window->navigator()->selectSuraEntry(1);
    window->activateWindow();
}

void frmVTopic::pasteTopic()
{
    if (listEmpty())
        return;
    m_adodc1->setRecordSource(topicVersesQuery(selectedName()));
    QStringList blocks;
    if (m_adodc1->refresh())
        blocks = articlePasteBlocks(*m_adodc1->recordset());
    hide();
    if (!blocks.isEmpty())
        pasteIntoArticleEditor(nullptr, blocks, currentMainWindow());
}

void frmVTopic::removeTopic()
{
    Velnora2 *window = currentMainWindow();
    if (window)
        window->mnuCTopic_Click();
    if (listEmpty()) {
        dialogs().information(QStringLiteral("No Topic selected/exist"), {}, this);
    } else {
        const QString name = selectedName();
        TopicChangeResult result{TopicChange::Failed,
                                 QStringLiteral("There is no database connection.")};
        if (m_tAdodc->hasConnection())
            result = velnora::removeTopic(*m_tAdodc->database(), name);
        if (result.change == TopicChange::Done && result.rows > 0)
            dialogs().information(QStringLiteral("Topic successfully removed."), {}, this);
        else if (result.change == TopicChange::Done)
            // A name no row matches: a topic stored without a name, or one removed meanwhile.
            dialogs().exclamation(QStringLiteral("The topic \"") + name +
                                      QStringLiteral("\" has no verses that could be removed; "
                                                     "nothing was changed."),
                                  {}, this);
        else
            dialogs().critical(QStringLiteral("The topic \"") + name +
                                   QStringLiteral("\" could not be removed. Nothing was "
                                                  "changed.\n\n") +
                                   result.error,
                               {}, this);
    }
    hide();
    if (!window)
        return;
    window->navigator()->selectSuraEntry(1);
    window->activateWindow();
}

void frmVTopic::reject()
{
    hideToMainWindow(this);
}

} // namespace velnora
