#include "frmHeaders.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "DialogService.h"
#include "HeaderListRules.h"
#include "LanguageConnection.h"
#include "Recordset.h"
#include "SqlText.h"
#include "ToolWindowFrame.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "VerseRef.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace velnora {

frmHeaders::frmHeaders(QWidget *parent) : QDialog(parent)
{
    setUpToolWindow(this, QStringLiteral("frmHeaders"), QString(), 11310, 7980);

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));

    auto *hint = new QLabel(QStringLiteral("Double click on it to go to that verse"), this);
    hint->setObjectName(QStringLiteral("Label1"));
    QFont hintFont(QStringLiteral("Arial"));
    hintFont.setPointSizeF(12);
    hint->setFont(hintFont);
    hint->setAlignment(Qt::AlignCenter);

    m_hdGrid =
        makeGrid(QStringLiteral("HDGrid"), QStringLiteral("Subtitles"), QStringLiteral("header"));
    m_fdGrid =
        makeGrid(QStringLiteral("FDGrid"), QStringLiteral("Footnotes"), QStringLiteral("footer"));
    m_pndGrid = makeGrid(QStringLiteral("PNDGrid"), QStringLiteral("Personal Notes"),
                         QStringLiteral("YourNotes"));

    // The three grids stand in one place; one of them is shown at a time.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    for (DataGrid *grid : {m_hdGrid, m_fdGrid, m_pndGrid})
        layout->addWidget(grid, 1);
    m_fdGrid->hide();
    m_pndGrid->hide();
    backprocess(this);
}

DataGrid *frmHeaders::makeGrid(const QString &name, const QString &caption, const QString &field)
{
    auto *grid = new DataGrid(this);
    grid->setObjectName(name);
    const int narrow = fontMetrics().horizontalAdvance(QStringLiteral("00000000"));
    grid->setColumns({{QStringLiteral("ID"), QStringLiteral("ID"), narrow},
                      {QStringLiteral("Sura"), QStringLiteral("Sura"), narrow},
                      {QStringLiteral("Verse"), QStringLiteral("Verse"), narrow},
                      {field, caption}});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setDataControl(m_adodc1);
    connect(grid, &DataGrid::dblClick, this, &frmHeaders::gridDblClick);
    return grid;
}

void frmHeaders::getSN(qint16 sura, const QString &title)
{
    m_sura = sura;
    m_title = title;
}

void frmHeaders::getType(const QString &kind)
{
    const std::optional<HeaderList> list = headerList(kind, m_sura, m_title);
    if (!list)
        return;
    // Each list is read from the language the display settings apply now.
    connectToLanguage(m_adodc1);
    m_adodc1->setRecordSource(list->query);
    m_adodc1->refresh();
    setWindowTitle(list->caption);
    DataGrid *shown = list->grid == HeaderListGrid::Subtitles   ? m_hdGrid
                      : list->grid == HeaderListGrid::Footnotes ? m_fdGrid
                                                                : m_pndGrid;
    for (DataGrid *grid : {m_hdGrid, m_fdGrid, m_pndGrid})
        grid->setVisible(grid == shown);
}

void frmHeaders::gridDblClick()
{
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    window->OFFson();
    window->TopicOFF();
    const Recordset *rows = m_adodc1->recordset();
    if (!rows->hasCurrentRow()) {
        dialogs().information(QStringLiteral("No Records in the Grid"), {}, this);
        return;
    }
    window->showVerse({wholePart<int>(vbVal(rows->text(QStringLiteral("Sura")))),
                       wholePart<int>(vbVal(rows->text(QStringLiteral("Verse"))))},
                      Velnora2::ShowVerseOption::SuraQuery);
    hideToMainWindow(this);
}

void frmHeaders::reject()
{
    hideToMainWindow(this);
}

namespace {

// A "For this Sura" entry: the list of the sura of the current verse.
void showSuraList(Velnora2 *window, const QString &kind)
{
    frmHeaders *lists = singleWindow<frmHeaders>();
    const std::optional<VerseRef> verse = window->currentVerse();
    const int sura = verse ? verse->sura : 0;
    DataControl details;
    details.setDatabase(window->languageDatabase());
    details.setRecordSource(QStringLiteral("Select * from SuraTable where chOrder=") +
                            sqlNumber(sura));
    QString title;
    if (details.refresh() && details.recordset()->hasCurrentRow())
        title = details.recordset()->text(QStringLiteral("Title"));
    lists->getSN(qint16(sura), title);
    lists->getType(kind);
    showCentredOn(lists, window);
}

void showWholeList(Velnora2 *window, const QString &kind)
{
    frmHeaders *lists = singleWindow<frmHeaders>();
    lists->getType(kind);
    showCentredOn(lists, window);
}

} // namespace

void addListEntries(Velnora2 *window, QMenu *lists)
{
    const struct
    {
        const char *name;
        const char *caption;
        const char *kind;
    } thisSura[] = {{"mnuSSubtitles", "&Subtitles", "Subtitles"},
                    {"mnuSFootnotes", "&Footnotes", "Footers"},
                    {"mnuSNotes", "&My Notes", "Personal Notes"}},
      entire[] = {{"mnuQSubtitles", "&Subtitles", "SubtitlesAll"},
                  {"mnuQFootnotes", "&Footnotes", "FootersAll"},
                  {"mnuQNotes", "&My Notes", "Personal Notes All"}};
    auto fill = [window](QMenu *menu, const auto &entries,
                         void (*show)(Velnora2 *, const QString &)) {
        for (const auto &entry : entries) {
            QAction *action = menu->addAction(QString::fromLatin1(entry.caption));
            action->setObjectName(QString::fromLatin1(entry.name));
            const QString kind = QString::fromLatin1(entry.kind);
            QObject::connect(action, &QAction::triggered, window, [window, kind, show] {
                setCurrentMainWindow(window);
                show(window, kind);
            });
        }
    };
    QMenu *sura = lists->addMenu(QStringLiteral("For this Sura"));
    sura->setObjectName(QStringLiteral("mnuForThisSura"));
    fill(sura, thisSura, &showSuraList);
    QMenu *quran = lists->addMenu(QStringLiteral("For Entire Quran"));
    quran->setObjectName(QStringLiteral("mnuForEntireQuran"));
    fill(quran, entire, &showWholeList);
}

} // namespace velnora
