// The main window's procedures that other windows call on the current main window.

#include "Velnora2.h"

#include "DataControl.h"
#include "DialogService.h"
#include "GoToSelectedVerse.h"
#include "HeaderListRules.h"
#include "JumpRules.h"
#include "LanguageConnection.h"
#include "MainWindowSearch.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "VbConvert.h"
#include "Velnora2Navigator.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QComboBox>
#include <QLabel>

namespace velnora {

void Velnora2::setsql(const QString &sql)
{
    m_mainQuery = sql;
    load();
}

std::optional<VerseRef> Velnora2::currentVerse() const
{
    const Recordset *rows = m_lumtexAdodc->recordset();
    if (!rows->hasCurrentRow())
        return std::nullopt;
    return VerseRef{wholePart<int>(vbVal(rows->text(QStringLiteral("sura")))),
                    wholePart<int>(vbVal(rows->text(QStringLiteral("verse"))))};
}

const Recordset *Velnora2::verseRows() const
{
    return m_lumtexAdodc->recordset();
}

QString Velnora2::hitListQuery() const
{
    return m_lumtexextra->recordSource();
}

std::shared_ptr<Database> Velnora2::languageDatabase() const
{
    return m_lumtexAdodc->hasConnection() ? m_lumtexAdodc->database() : nullptr;
}

void Velnora2::refreshVerseRows()
{
    const int position = m_lumtexAdodc->recordset()->absolutePosition();
    m_lumtexAdodc->refresh();
    m_lumtexAdodc->recordset()->setAbsolutePosition(position);
}

bool Velnora2::showVerse(const VerseRef &verse, ShowVerseOptions options)
{
    const bool suraQuery = options.testFlag(ShowVerseOption::SuraQuery);
    if (suraQuery) {
        TopicOFF();
        setsql(headerJumpQuery(verse.sura));
    } else {
        // The sura list's click rule leaves topic mode once the sura is loaded.
        m_navigator->selectSuraEntry(verse.sura);
    }
    if (options.testFlag(ShowVerseOption::ShowWindow))
        show();
    // A sura whose rows did not load leaves the cursor on the rows it has.
    const std::optional<VerseRef> shown = currentVerse();
    const bool loaded = shown && shown->sura == verse.sura;
    if (loaded) {
        Recordset *rows = m_lumtexAdodc->recordset();
        const qint64 position = versePosition(verse);
        if (position >= 1 && position <= rows->recordCount())
            rows->setAbsolutePosition(int(position));
    }
    // The sura list names the sura shown, so that the end buttons step on from it.
    if (suraQuery && verse.sura >= 1 && verse.sura < m_sqCh->count()) {
        const QSignalBlocker quiet(m_sqCh);
        m_sqCh->setCurrentIndex(verse.sura);
    }
    return loaded;
}

namespace {

// The verse of the hit list's current row goes to the jump dialog, which shows it.
void goToHit(DataControl *hits)
{
    const Recordset *rows = hits->recordset();
    if (!rows->hasCurrentRow())
        return;
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(rows->text(QStringLiteral("sura")), rows->text(QStringLiteral("verse")));
    jump->GoToVerse();
}

} // namespace

void Velnora2::setSQL2(const QString &sql)
{
    connectToLanguage(m_lumtexextra);
    m_lumtexextra->setRecordSource(sql);
    m_lumtexextra->refresh();
    goToHit(m_lumtexextra);
}

void Velnora2::stepHit(bool forward)
{
    setCurrentMainWindow(this);
    Recordset *hits = m_lumtexextra->recordset();
    // Without a search shown in this window there is nothing to step through.
    if (!hits->hasCurrentRow())
        return;
    const bool atEnd =
        forward ? hits->absolutePosition() >= hits->recordCount() : hits->absolutePosition() <= 1;
    if (atEnd)
        dialogs().message(QString::fromUtf16(endOfSearchMessage), QString(),
                          MessageIcon::Information, MessageButtons::Ok, this);
    else if (forward)
        hits->moveNext();
    else
        hits->movePrevious();
    goToHit(m_lumtexextra);
}

void Velnora2::nextHit()
{
    stepHit(true);
}

void Velnora2::previousHit()
{
    stepHit(false);
}

void Velnora2::incLT()
{
    m_cascade.increase();
}

void Velnora2::decLT()
{
    m_cascade.decrease();
}

QMenu *Velnora2::popupMenu() const
{
    return m_navigator->popupMenu();
}

void Velnora2::setsrch(int num)
{
    // There are seven front-matter pages; another number would open none of them.
    if (num >= 1 && num <= 7)
        m_frontPage = num;
}

void Velnora2::TopicOFF()
{
    m_topicMode = false;
}

void Velnora2::openSearchDialog()
{
    setCurrentMainWindow(this);
    if (mainWindowSearch().openNewDialog)
        mainWindowSearch().openNewDialog(this);
}

void Velnora2::searchSelectedText()
{
    if (mainWindowSearch().searchSelectedText)
        mainWindowSearch().searchSelectedText(this, m_msg2->selText());
}

} // namespace velnora
