#include "Velnora2Renderer.h"

#include "DataControl.h"
#include "FileExists.h"
#include "InstallationFolder.h"
#include "MainWindowRules.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "ScopeGuards.h"
#include "SqlText.h"
#include "SuraCaption.h"
#include "VbConvert.h"
#include "VbTimer.h"
#include "Velnora2.h"
#include "VersePager.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace velnora {

namespace {

constexpr int caretDelay = 50;

StoredVerse storedVerseOf(const Recordset *rows)
{
    return {rows->text(QStringLiteral("Words")),
            wholePart<int>(vbVal(rows->text(QStringLiteral("verse"))))};
}

} // namespace

Velnora2Renderer::Velnora2Renderer(Velnora2 *window)
    : QObject(window), m_window(window), m_selStart(new VbTimer(caretDelay, false, this)),
      m_footnoteProbe(new DataControl(this))
{
    m_selStart->setObjectName(QStringLiteral("selStart"));
    connect(m_selStart, &VbTimer::timeout, this, [this] {
        m_selStart->setEnabled(false);
        RichTextBox *pane = m_window->Msg2();
        QTextCursor start(pane->document());
        pane->setTextCursor(start);
        pane->ensureCursorVisible();
    });
    // The pane shows what the program puts there; nothing in it is undone.
    m_window->Msg2()->document()->setUndoRedoEnabled(false);
    connect(m_window->Msg2(), &QTextEdit::textChanged, this, &Velnora2Renderer::paneChanged);
}

QList<StoredVerse> Velnora2Renderer::pageVerses(bool multiVerse)
{
    const Recordset *main = m_window->verseRows();
    if (!main->hasCurrentRow())
        return {};
    if (!multiVerse)
        return {storedVerseOf(main)};

    // The page begins at the main cursor's row and runs on in the same rows.
    DataControl *page = m_window->AAdodc();
    page->setRecordSource(m_window->LumtexAdodc()->recordSource());
    if (!page->refresh())
        return {};
    Recordset *rows = page->recordset();
    rows->setAbsolutePosition(main->absolutePosition());
    const int count = scrollPageStep(m_window->versesPerPage());
    QList<StoredVerse> verses;
    for (; rows->hasCurrentRow() && verses.size() < count; rows->moveNext())
        verses.append(storedVerseOf(rows));

    // The counters follow the last verse of the page.
    rows->movePrevious();
    if (rows->hasCurrentRow() && rows->hasField(QStringLiteral("sum"))) {
        m_window->Label2()->setText(godVerseSumText(rows->text(QStringLiteral("sum"))));
        m_window->Label3()->setText(godFrequencyText(rows->text(QStringLiteral("count"))));
    }
    return verses;
}

void Velnora2Renderer::render()
{
    if (m_highlightDialogApplied)
        turnHighlightMatchesOn();

    RichTextBox *pane = m_window->Msg2();
    {
        const UpdateSuspender still(pane);
        const QSignalBlocker quiet(pane);
        const VerseFormatOptions options = readVerseFormatOptions();
        const bool multiVerse = m_window->multiVerseMode();
        const QList<StoredVerse> verses = pageVerses(multiVerse);
        renderVersePage(pane->document(), verses, options, multiVerse, m_hooks.emphasizeBlock);
        if (m_hooks.highlightPane)
            m_hooks.highlightPane();
    }
    m_selStart->setEnabled(false);
    m_selStart->setEnabled(true);
    paneChanged();
}

void Velnora2Renderer::turnHighlightMatchesOn()
{
    if (m_hooks.tickHighlightMatches)
        m_hooks.tickHighlightMatches();
    saveReaderSetting(ReaderKey::highlightMatches, QStringLiteral("1"));
}

void Velnora2Renderer::paneChanged()
{
    if (m_hooks.speak && m_window->readAloudAll() &&
        FileExists(installationPath(QStringLiteral("rdd"))))
        m_hooks.speak(m_window->Msg2()->toPlainText().toLower());
    footnoteProbe();
    if (m_hooks.rearmAutoScroll && m_window->tauto()->isEnabled())
        m_hooks.rearmAutoScroll();
}

void Velnora2Renderer::footnoteProbe()
{
    // A count of its own, so that a notes dialog open for editing is never redirected.
    QPushButton *footnotes = m_window->button(QStringLiteral("Command11"));
    const Recordset *main = m_window->verseRows();
    const std::shared_ptr<Database> db = m_window->languageDatabase();
    if (!main->hasCurrentRow() || !db) {
        footnotes->setEnabled(false);
        return;
    }
    m_footnoteProbe->setDatabase(db);
    m_footnoteProbe->setRecordSource(
        QStringLiteral("Select count(*) from Footers where sura=") +
        sqlNumber(wholePart<qint64>(vbVal(main->text(QStringLiteral("sura"))))) +
        QStringLiteral(" and verse=") +
        sqlNumber(wholePart<qint64>(vbVal(main->text(QStringLiteral("verse"))))));
    const bool found = m_footnoteProbe->refresh() &&
                       m_footnoteProbe->recordset()->hasCurrentRow() &&
                       m_footnoteProbe->recordset()->value(0).toLongLong() > 0;
    footnotes->setEnabled(found);
}

} // namespace velnora
