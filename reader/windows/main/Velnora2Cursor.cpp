#include "Velnora2Cursor.h"

#include "DataControl.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "SqlText.h"
#include "SuraCaption.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "Velnora2Notes.h"
#include "VerseRef.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace velnora {

namespace {

void setCounters(Velnora2 *window, const Recordset *row)
{
    if (!row->hasField(QStringLiteral("sum")) || !row->hasField(QStringLiteral("count")))
        return;
    window->Label2()->setText(godVerseSumText(row->text(QStringLiteral("sum"))));
    window->Label3()->setText(godFrequencyText(row->text(QStringLiteral("count"))));
}

} // namespace

Velnora2Cursor::Velnora2Cursor(Velnora2 *window) : QObject(window), m_window(window) {}

void Velnora2Cursor::moveComplete()
{
    const std::optional<VerseRef> verse = m_window->currentVerse();
    if (!verse)
        return;
    const Recordset *rows = m_window->verseRows();
    if (verse->sura != m_window->captionSura()) {
        basicdetails();
        m_window->setCaptionSura(verse->sura);
    }
    {
        const QSignalBlocker quiet(m_window->RecScroll());
        if (m_window->RecScroll()->maximum() < rows->recordCount())
            m_window->RecScroll()->setMaximum(rows->recordCount());
        m_window->RecScroll()->setValue(rows->absolutePosition());
    }
    setCounters(m_window, rows);
    // Topic rows carry no note; the button then keeps its colour.
    if (rows->hasField(QStringLiteral("YourNotes")))
        setNotesButtonColour(m_window, !rows->text(QStringLiteral("YourNotes")).isEmpty());
    topicLabel(rows);
    m_window->navigator()->refreshEndButtons();
}

void Velnora2Cursor::topicLabel(const Recordset *rows)
{
    QLabel *label = m_window->VTopicIndic();
    DataControl *topics = m_window->TempAdodc();
    topics->setRecordSource(
        QStringLiteral("Select * from Articles where sura=") +
        sqlNumber(wholePart<qint64>(vbVal(rows->text(QStringLiteral("sura"))))) +
        QStringLiteral(" and verse=") +
        sqlNumber(wholePart<qint64>(vbVal(rows->text(QStringLiteral("verse"))))));
    if (topics->refresh() && topics->recordset()->hasCurrentRow() && m_window->topicMode()) {
        label->setText(QStringLiteral("Verse in Topic - ") +
                       topics->recordset()->text(QStringLiteral("Articles")));
        label->show();
    } else {
        label->hide();
    }
}

void Velnora2Cursor::basicdetails()
{
    const Recordset *rows = m_window->verseRows();
    if (!rows->hasCurrentRow())
        return;
    const qint64 sura = wholePart<qint64>(vbVal(rows->text(QStringLiteral("sura"))));
    DataControl *details = m_window->IAdodc();
    QString caption = m_window->windowTitle();
    details->setRecordSource(QStringLiteral("Select * from SuraTable where ChOrder=") +
                             sqlNumber(sura));
    if (details->refresh() && details->recordset()->hasCurrentRow()) {
        const Recordset *row = details->recordset();
        caption = suraCaptionHead(wholePart<qint64>(vbVal(row->text(QStringLiteral("ChOrder")))),
                                  row->text(QStringLiteral("Title")),
                                  row->text(QStringLiteral("RVOrder")));
    }
    details->setRecordSource(QStringLiteral("Select * from IntSuras where sura=") +
                             sqlNumber(sura));
    if (details->refresh() && details->recordset()->recordCount() > 0)
        caption += QString::fromUtf16(initialedCaptionSuffix);
    details->setRecordSource(QStringLiteral("Select * from Lumtex where sura=") + sqlNumber(sura));
    if (details->refresh() && details->recordset()->hasCurrentRow()) {
        const Recordset *suraRows = details->recordset();
        const int firstSura = wholePart<int>(vbVal(suraRows->text(QStringLiteral("sura"))));
        caption += verseCountCaptionSuffix(countVerses(firstSura, suraRows->recordCount()));
        const QString txtNV = readerSetting(ReaderKey::txtNV);
        if (txtNV.isEmpty() || vbVal(txtNV) == 0)
            setCounters(m_window, suraRows);
    }
    m_window->setWindowTitle(caption);
}

} // namespace velnora
