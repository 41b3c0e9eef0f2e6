// The main window's procedures that other windows call on the current main window.

#include "Velnora2.h"

#include "DataControl.h"
#include "DialogService.h"
#include "JumpRules.h"
#include "LanguageConnection.h"
#include "MainWindowSearch.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SkipFailedStep.h"
#include "Velnora2Navigator.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QLabel>

namespace velnora {

MainWindowSearch &mainWindowSearch()
{
    static MainWindowSearch search;
    return search;
}

void Velnora2::setsql(const QString &sql)
{
    m_mainQuery = sql;
    load();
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
    skipOnFail([&] {
        connectToLanguage(m_lumtexextra);
        m_lumtexextra->setRecordSource(sql);
        m_lumtexextra->refresh();
    });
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
