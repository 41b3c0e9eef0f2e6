#include "frmIndexVerses.h"

#include "ArticleEditorHooks.h"
#include "ColourTheme.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "DialogService.h"
#include "LanguageConnection.h"
#include "Recordset.h"
#include "ToolWindowFrame.h"
#include "TopicRules.h"
#include "Velnora2.h"
#include "Velnora2Topics.h"
#include "WindowRegistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

frmIndexVerses::frmIndexVerses(QWidget *parent) : QDialog(parent)
{
    setUpToolWindow(this, QStringLiteral("frmIndexVerses"),
                    QStringLiteral("Index as Collection of Verses"), 11340, 8010);
    setFixedSize(size());

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));
    m_adodc2 = new DataControl(this);
    m_adodc2->setObjectName(QStringLiteral("Adodc2"));

    auto *hint =
        new QLabel(QStringLiteral("Double click on the any title to open related verses"), this);
    hint->setObjectName(QStringLiteral("Label1"));
    QFont hintFont = font();
    hintFont.setItalic(true);
    hint->setFont(hintFont);
    hint->setAlignment(Qt::AlignCenter);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setColumns({{QStringLiteral("Articles"), QStringLiteral("List of titles")}});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setDataControl(m_adodc1);
    connect(m_grid, &DataGrid::dblClick, this, &frmIndexVerses::openTitle);

    auto *note = new QLabel(
        QStringLiteral("*This feature requires a separate add-on to be installed."), this);
    note->setObjectName(QStringLiteral("Label2"));
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPointSizeF(8.25);
    note->setFont(noteFont);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *buttons = new QHBoxLayout;
    auto add = [&](const char *name, const QString &caption, int width,
                   void (frmIndexVerses::*step)()) {
        QPushButton *button = makeCommandButton(this, QString::fromLatin1(name), caption, width);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, step);
        buttons->addWidget(button);
        return button;
    };
    buttons->addStretch();
    add("Command2", QStringLiteral("Open Title"), 1800, &frmIndexVerses::openTitle)
        ->setDefault(true);
    add("Command4", QStringLiteral("Close Title"), 1800, &frmIndexVerses::closeTitle);
    add("Command5", QStringLiteral("Paste in Article Editor"), 2160, &frmIndexVerses::pasteTitle);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_grid, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    backprocess(this);
}

void frmIndexVerses::loadList()
{
    connectToLanguage(m_adodc1);
    connectToLanguage(m_adodc2);
    m_adodc1->setRecordSource(indexListQuery());
    m_adodc1->refresh();
    m_grid->setFocus();
}

bool frmIndexVerses::listEmpty() const
{
    return !m_adodc1->recordset()->hasResult() || m_adodc1->recordset()->recordCount() == 0;
}

void frmIndexVerses::openTitle()
{
    if (listEmpty())
        return;
    Velnora2 *window = currentMainWindow();
    if (window)
        window->OFFson();
    const Recordset *list = m_adodc1->recordset();
    const QString title = list->text(QStringLiteral("Articles"));
    if (title.isEmpty()) {
        dialogs().information(QStringLiteral("Please select a title first"), {}, this);
        return;
    }
    const std::optional<QString> query = indexVersesQuery(list->value(QStringLiteral("GroupID")));
    bool hasVerses = false;
    if (query) {
        m_adodc2->setRecordSource(*query);
        hasVerses = m_adodc2->refresh() && m_adodc2->recordset()->recordCount() > 0;
    }
    if (!hasVerses) {
        dialogs().information(
            QStringLiteral("No verse(s) under this title. Try selecting the subtitle."), {}, this);
        return;
    }
    if (!window)
        return;
    window->topics()->showCollection(*query, title, true);
    hideToMainWindow(this);
}

void frmIndexVerses::closeTitle()
{
    if (Velnora2 *window = currentMainWindow())
        window->topics()->closeTopic();
    hideToMainWindow(this);
}

void frmIndexVerses::pasteTitle()
{
    if (listEmpty())
        return;
    QStringList blocks;
    if (const std::optional<QString> query =
            indexVersesQuery(m_adodc1->recordset()->value(QStringLiteral("GroupID")))) {
        m_adodc2->setRecordSource(*query);
        if (m_adodc2->refresh())
            blocks = articlePasteBlocks(*m_adodc2->recordset());
    }
    hide();
    if (!blocks.isEmpty())
        pasteIntoArticleEditor(nullptr, blocks, currentMainWindow());
}

void frmIndexVerses::reject()
{
    hideToMainWindow(this);
}

} // namespace velnora
