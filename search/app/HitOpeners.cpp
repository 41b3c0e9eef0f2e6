#include "HitOpeners.h"

#include "ContentPages.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "DialogService.h"
#include "GoToSelectedVerse.h"
#include "LanguageConnection.h"
#include "Recordset.h"
#include "SqlText.h"
#include "StudyHooks.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "Velnora2Pages.h"
#include "VerseRef.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"
#include "frmViewer.h"

#include <QPushButton>

#include <cmath>

namespace velnora {

namespace {

const char16_t noNotesMessage[] = u"Notes Not Selected from the List or No Notes";
const char16_t noRecordsMessage[] = u"No records selected";

// How a verse grid opens its row: the message it gives when it is empty, and whether it
// records the position left, shows the main window first and brings it to the front.
struct VerseGrid
{
    const char16_t *empty;
    bool recordPosition;
    bool showFirst;
    bool bringToFront;
};

VerseGrid verseGrid(SearchText text)
{
    switch (text) {
    case SearchText::VerseNotes:
        return {noNotesMessage, true, false, true};
    case SearchText::Subtitles:
        return {u"There are no Subtitles search records", true, false, true};
    case SearchText::Footnotes:
        return {u"There are no Footnotes search records", true, true, true};
    default:
        return {nullptr, false, true, false};
    }
}

// A column holds a value when it differs from the empty text: a number always does, a
// Null never does.
bool holdsValue(const QVariant &value)
{
    return !value.isNull() && !value.toString().isEmpty();
}

int wholeNumber(const QString &text)
{
    const double value = vbVal(text);
    return std::abs(value) < 1e9 ? int(std::trunc(value)) : 0;
}

// The page of a front-matter row titled "Front Matter Pg " and its number; one outside
// the seven pages (the row titled "Front Matter" alone) counts as the first.
int frontMatterPageOfTitle(const QString &title)
{
    const int page = wholeNumber(title.mid(15));
    return page >= 1 && page <= frontMatterPages ? page : 1;
}

bool isSura(int number)
{
    return number >= 1 && number <= suraCount;
}

// An appendix named by a note row: two digits, 01 to 38.
int appendixOfNote(const QString &articles)
{
    if (articles.size() != 2 || !articles.at(0).isDigit() || !articles.at(1).isDigit())
        return 0;
    const int number = articles.toInt();
    return isAppendixNumber(number) ? number : 0;
}

} // namespace

HitOpeners::HitOpeners(QWidget *window, std::function<DataControl *(SearchText)> hits)
    : QObject(window), m_window(window), m_hits(std::move(hits)), m_titleRow(new DataControl(this))
{
    setObjectName(QStringLiteral("HitOpeners"));
    m_titleRow->setObjectName(QStringLiteral("titleRow"));
    // A command on the hits of one text.
    const auto on = [this](void (HitOpeners::*command)(SearchText), SearchText text) {
        return [this, command, text] {
            (this->*command)(text);
        };
    };
    connectGrid("YNDGrid", on(&HitOpeners::openVerseRow, SearchText::VerseNotes));
    connectButton("Command3", on(&HitOpeners::openVerseRow, SearchText::VerseNotes));
    connectGrid("HDGrid", on(&HitOpeners::openVerseRow, SearchText::Subtitles));
    connectButton("Command2", on(&HitOpeners::openVerseRow, SearchText::Subtitles));
    connectGrid("FDGrid", on(&HitOpeners::openVerseRow, SearchText::Footnotes));
    connectButton("Command27", on(&HitOpeners::openVerseRow, SearchText::Footnotes));
    connectGrid("ArDGrid", on(&HitOpeners::openVerseRow, SearchText::Topics));
    connectGrid("GIDGrid3", [this] { openTitle(); });
    connectButton("cmdTitle1", [this] { openTitle(); });
    connectGrid("GIDgrid", on(&HitOpeners::showGlossIndex, SearchText::Glossary));
    connectButton("cmdTitle3", on(&HitOpeners::showGlossIndex, SearchText::Glossary));
    connectGrid("GIDGrid2", on(&HitOpeners::showGlossIndex, SearchText::Index));
    connectButton("cmdTitle2", on(&HitOpeners::showGlossIndex, SearchText::Index));
    connectButton("Command4", [this] { openPage(); });
    connectGrid("ApDGrid", [this] { openPageRow(); });
    connectGrid("YNDGrid1", [this] { openNoteRow(); });
    connectButton("CommandXYZ", [this] { openNoteRow(); });
    connectButton("Command1", on(&HitOpeners::openAllHits, SearchText::Lumtex));
    connectButton("Command50", on(&HitOpeners::openAllHits, SearchText::Verses));
    connectButton("Command6", on(&HitOpeners::openAllHits, SearchText::Topics));
}

void HitOpeners::connectButton(const char *name, std::function<void()> command)
{
    if (auto *button = m_window->findChild<QPushButton *>(QLatin1String(name)))
        connect(button, &QPushButton::clicked, this, command);
}

void HitOpeners::connectGrid(const char *name, std::function<void()> command)
{
    if (auto *grid = m_window->findChild<DataGrid *>(QLatin1String(name)))
        connect(grid, &DataGrid::dblClick, this, command);
}

const Recordset *HitOpeners::rowsOf(SearchText text) const
{
    const DataControl *control = m_hits(text);
    return control ? control->recordset() : nullptr;
}

const Recordset *HitOpeners::currentHit(SearchText text, const char16_t *whenEmpty)
{
    const Recordset *rows = rowsOf(text);
    if (!rows)
        return nullptr;
    if (rows->recordCount() == 0) {
        if (whenEmpty)
            inform(QString::fromUtf16(whenEmpty));
        return nullptr;
    }
    return rows->hasCurrentRow() && currentMainWindow() ? rows : nullptr;
}

void HitOpeners::inform(const QString &text)
{
    dialogs().message(text, QString(), MessageIcon::Information, MessageButtons::Ok, m_window);
}

void HitOpeners::openVerseRow(SearchText text)
{
    const VerseGrid grid = verseGrid(text);
    const Recordset *rows = currentHit(text, grid.empty);
    Velnora2 *main = currentMainWindow();
    if (!rows)
        return;
    const int sura = wholeNumber(rows->text(QStringLiteral("Sura")));
    const int verse = wholeNumber(rows->text(QStringLiteral("Verse")));
    if (!isSura(sura))
        return;

    if (grid.recordPosition)
        recordMainWindowPosition(main);
    // A verse opened from the hits ends a topic shown, as every jump to a verse does.
    Velnora2::ShowVerseOptions how = Velnora2::ShowVerseOption::SuraQuery;
    if (grid.showFirst)
        how |= Velnora2::ShowVerseOption::ShowWindow;
    main->showVerse({sura, verse}, how);
    if (grid.bringToFront) {
        main->raise();
        main->activateWindow();
    }
}

void HitOpeners::openTitle()
{
    const Recordset *rows = currentHit(SearchText::Titles, nullptr);
    Velnora2 *main = currentMainWindow();
    if (!rows)
        return;
    if (holdsValue(rows->value(QStringLiteral("ChOrder")))) {
        const int sura = wholeNumber(rows->text(QStringLiteral("ChOrder")));
        if (!isSura(sura))
            return;
        // The sura list's own handler loads the sura from its first row.
        main->navigator()->selectSuraEntry(sura);
        main->raise();
        main->activateWindow();
        return;
    }
    QVariant appendix = rows->value(QStringLiteral("Appendix"));
    if (!rows->hasField(QStringLiteral("Appendix"))) {
        // The whole-word and ignore-special hits come without the appendix number: the
        // sura table's row gives it.
        if (!m_titleRow->hasConnection())
            connectToLanguage(m_titleRow);
        m_titleRow->setRecordSource(QStringLiteral("Select * from SuraTable where ID=") +
                                    sqlNumber(wholeNumber(rows->text(QStringLiteral("ID")))));
        if (m_titleRow->refresh() && m_titleRow->recordset()->hasCurrentRow())
            appendix = m_titleRow->recordset()->value(QStringLiteral("Appendix"));
    }
    if (!holdsValue(appendix)) {
        inform(QString::fromUtf16(noNotesMessage));
        return;
    }
    const int number = wholeNumber(appendix.toString());
    if (isAppendixNumber(number))
        openAppendixPage(number, rows->text(QStringLiteral("Title")));
}

void HitOpeners::showGlossIndex(SearchText text)
{
    const Recordset *rows = rowsOf(text);
    Velnora2 *main = currentMainWindow();
    if (!rows || rows->recordCount() == 0 || !main)
        return;
    if (text == SearchText::Index)
        main->pages()->showIndex();
    else
        main->pages()->showGlossary();
}

void HitOpeners::openPage()
{
    const Recordset *rows = currentHit(SearchText::Pages, noRecordsMessage);
    Velnora2 *main = currentMainWindow();
    if (!rows)
        return;
    const QString title = rows->text(QStringLiteral("Title"));
    if (holdsValue(rows->value(QStringLiteral("Appendix")))) {
        const int number = wholeNumber(rows->text(QStringLiteral("Appendix")));
        if (!isAppendixNumber(number))
            return;
        // A page file that is missing or unreadable fails the check too.
        const QString path = languagePagePath(appendixPageName(number));
        if (main->pages()->pageSizeCheck(path, appendixRowQuery(number)) != PageCheck::Passed) {
            inform(QString::fromUtf16(pageCorruptMessage));
            return;
        }
        openAppendixPage(number, title);
    } else if (title == QLatin1String("Introduction")) {
        main->pages()->showIntroduction();
    } else {
        main->pages()->showFrontMatter();
    }
}

void HitOpeners::openPageRow()
{
    const Recordset *rows = currentHit(SearchText::Pages, noRecordsMessage);
    Velnora2 *main = currentMainWindow();
    if (!rows)
        return;
    const QString title = rows->text(QStringLiteral("Title"));
    if (title.contains(QLatin1String("Front Matter"))) {
        // The viewer is shown by the front matter's launcher once its pages pass their
        // check, so that a failed check leaves no stale page on show.
        frmViewer *viewer = singleWindow<frmViewer>();
        viewer->ResetPage();
        const int page = frontMatterPageOfTitle(title);
        main->setsrch(page);
        if (page == frontMatterPages)
            viewer->cmdNext()->setText(QStringLiteral("OK"));
        viewer->setpage(page);
    }
    openPage();
}

void HitOpeners::openNoteRow()
{
    const Recordset *rows = currentHit(SearchText::GeneralNotes, noNotesMessage);
    if (!rows || wholeNumber(rows->text(QStringLiteral("Sura"))) != 0)
        return;
    const QString articles = rows->text(QStringLiteral("Articles")).trimmed();
    if (articles.compare(QLatin1String("GeneralNotes"), Qt::CaseInsensitive) == 0) {
        if (studyHooks().showGeneralNotes)
            studyHooks().showGeneralNotes(currentMainWindow());
        return;
    }
    const int number = appendixOfNote(articles);
    if (number == 0)
        return;
    singleWindow<frmBrowser>()->openPage(languagePagePath(appendixPageName(number)),
                                         QStringLiteral("Appendix ") + articles);
}

void HitOpeners::openAllHits(SearchText text)
{
    DataControl *hits = m_hits(text);
    if (!hits)
        return;
    if (hits->recordset()->recordCount() == 0) {
        if (text == SearchText::Lumtex)
            inform(QStringLiteral("There are no records in the Lumtex search grid"));
        else if (text == SearchText::Verses)
            inform(QStringLiteral("There are no records in the Quran search grid"));
        return;
    }
    Velnora2 *main = currentMainWindow();
    if (!main)
        return;
    main->TopicOFF();
    main->setsql(hits->recordSource());
    main->show();
}

void HitOpeners::openAppendixPage(int appendix, const QString &title)
{
    singleWindow<frmBrowser>()->openPage(
        languagePagePath(appendixPageName(appendix)),
        QStringLiteral("%1: %2").arg(appendix, 2, 10, QLatin1Char('0')).arg(title));
}

} // namespace velnora
