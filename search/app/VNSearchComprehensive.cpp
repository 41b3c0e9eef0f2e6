// Search_Adv: the search for several words or phrases within a run of continuous verses.

#include "VNSearch.h"

#include "ComprehensivePane.h"
#include "ComprehensiveSearch.h"
#include "DataControl.h"
#include "FillProgress.h"
#include "RichTextBox.h"
#include "SearchResults.h"
#include "VNSearch22.h"
#include "Velnora2Emphasis.h"

#include <QCheckBox>

namespace velnora {

VNSearch22 *VNSearch::Search_Adv(const SearchRequest &request, int blockSize)
{
    initialize();
    if (!m_comprehensiveWindow) {
        m_comprehensiveWindow = new VNSearch22();
        m_comprehensiveWindow->setResults(m_results);
        releaseResultsWith(m_comprehensiveWindow, m_results);
    }
    VNSearch22 *window = m_comprehensiveWindow;
    window->setWindowTitle(QStringLiteral("Quran Search Results"));
    window->showComprehensivePane();
    RichTextBox *pane = window->comprehensivePane();
    pane->clear();

    // Every verse row of the book in the order chosen; a failed read leaves the pane empty.
    DataControl *source = m_results->dataControl(SearchText::Lumtex);
    QList<ComprehensiveRow> rows;
    source->setRecordSource(comprehensiveSourceSql(request.chronological));
    if (source->refresh())
        rows = comprehensiveRows(*source->recordset());
    const QList<VerseBlock> blocks = matchingVerseBlocks(rows, blockSize, request);
    // Each term stands out, from the last to the first, in every verse shown: each verse
    // block is emphasised before it goes into the pane.
    QStringList terms;
    for (auto it = request.terms.entries.crbegin(); it != request.terms.entries.crend(); ++it) {
        if (!it->text.trimmed().isEmpty())
            terms.append(it->text);
    }
    PaneProgress follow;
    if (m_fillProgress) {
        follow = m_fillProgress(window);
    } else {
        // The dialog shows while the pane is filled; its results window comes after.
        const auto shown =
            std::make_shared<FillProgress>(this, QStringLiteral("Comprehensive Search"),
                                           QStringLiteral("Putting the matching verses together…"));
        follow = [shown](int written, int total) {
            return shown->step(written, total);
        };
    }
    // A results window closed while it is filled stops the filling and stays closed.
    const CloseWatch watch(window);
    const QPointer<RichTextBox> alive(pane);
    writeComprehensivePane(pane, rows, blocks, m_cShowFirst->isChecked(), terms,
                           emphasisStyleFromSettings(true), [&](int written, int total) {
                               return !watch.closed() && follow(written, total) && !watch.closed();
                           });
    follow = {};
    if (!alive || watch.closed())
        return nullptr;
    pane->moveCursor(QTextCursor::Start);
    return window;
}

} // namespace velnora
