// The results window's fill after a search, its page buttons and the emphasis of the
// search terms in its panes.

#include "VNSearch22.h"

#include "DataControl.h"
#include "DataGrid.h"
#include "Recordset.h"
#include "ResultsPaging.h"
#include "RichTextBox.h"
#include "RtfEdit.h"
#include "RtfReader.h"
#include "ShownTerms.h"
#include "TermEmphasis.h"
#include "VbConvert.h"
#include "Velnora2Emphasis.h"
#include "VersePage.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace velnora {

namespace {

// The lines at the top of a pane, bold, each ended by a line break.
void writeHeader(RichTextBox *pane, const QString &header)
{
    pane->clear();
    QTextCursor cursor(pane->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const QStringList lines = header.split(QStringLiteral("\r\n"));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n > 0)
            cursor.insertBlock();
        cursor.insertText(lines[n], bold);
    }
}

QString starLine()
{
    return QString(45, QLatin1Char('*')) + QStringLiteral("\r\n");
}

// The terms of a list from the last to the first, without those that hold no text.
QStringList lastToFirst(const QList<SearchTerm> &entries)
{
    QStringList terms;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (!vbTrim(it->text).isEmpty())
            terms.append(it->text);
    }
    return terms;
}

QTextCursor endOf(RichTextBox *pane)
{
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

// The rows' verse blocks and verse numbers.
QList<StoredVerse> storedVerses(const Recordset &rows)
{
    const int words = rows.fieldIndex(QStringLiteral("Words"));
    const int verse = rows.fieldIndex(QStringLiteral("verse"));
    QList<StoredVerse> verses;
    verses.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row)
        verses.append({rows.valueAt(row, words).toString(), rows.valueAt(row, verse).toInt()});
    return verses;
}

// A listed pane leaves its rows past the last one.
void standPastTheEnd(Recordset *rows)
{
    if (rows->moveLast())
        rows->moveNext();
}

// The open and paste buttons of a grid's frame lie over the ends of its caption line: the
// caption is centred between them, in a smaller type when the count makes it too long.
void fitCaptionBetweenButtons(DataGrid *grid)
{
    auto *caption =
        grid->findChild<QLabel *>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
    if (!caption || !grid->parentWidget())
        return;
    const int f = grid->frameWidth();
    const QRect line(grid->x() + f, grid->y() + f, grid->width() - 2 * f,
                     caption->sizeHint().height());
    int left = line.left();
    int right = line.right();
    const QList<QPushButton *> buttons =
        grid->parentWidget()->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    for (const QPushButton *button : buttons) {
        const QRect g = button->geometry();
        if (!g.intersects(line))
            continue;
        if (g.center().x() < line.center().x())
            left = std::max(left, g.right() + 1);
        else
            right = std::min(right, g.left() - 1);
    }
    caption->setContentsMargins(left - line.left(), 0, line.right() - right, 0);
    QFont font = grid->font();
    const int room = right - left + 1 - 2 * caption->margin() - 4;
    while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(caption->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    caption->setFont(font);
}

} // namespace

void VNSearch22::fill(const SearchRequest &request)
{
    for (const auto &[text, grid] : std::as_const(m_grids)) {
        const DataControl *control = dataControl(text);
        if (m_results->failed(text))
            grid->setCaption(resultsFailedCaption(text));
        else if (control->recordset()->hasResult())
            grid->setCaption(resultsGridCaption(text, control->recordset()->recordCount()));
        fitCaptionBetweenButtons(grid);
    }

    const QStringList emphasis =
        m_results->snapshot().highlightMatches ? fillEmphasis(request) : QStringList();
    if (request.categories.covers(SearchText::Lumtex))
        fillPane(m_lumtex, emphasis, true);
    if (request.categories.covers(SearchText::Verses))
        fillPane(m_verses, emphasis, false);
    if (request.categories.covers(SearchText::Topics))
        fillTopics(emphasis);
}

QStringList VNSearch22::fillEmphasis(const SearchRequest &request) const
{
    // The phrase as a whole, or every term the search split, from the last to the first.
    if (request.way == SearchWay::Phrase)
        return vbTrim(request.queryAsLeft()).isEmpty() ? QStringList()
                                                       : QStringList{request.queryAsLeft()};
    const bool normalised =
        request.way == SearchWay::WholeWord || request.way == SearchWay::IgnoreSpecial;
    return lastToFirst(normalised ? request.typedTerms.entries : request.terms.entries);
}

QStringList VNSearch22::asShown(const QStringList &terms,
                                const std::function<QString()> &text) const
{
    const SearchSnapshot &s = m_results->snapshot();
    if (terms.isEmpty() || !(s.wholeWords || s.ignoreSpecial))
        return terms;
    return termsAsShown(terms, text(), s.wholeWords);
}

QStringList VNSearch22::pageEmphasis() const
{
    const SearchSnapshot &s = m_results->snapshot();
    if (!s.highlightMatches)
        return {};
    if (!hasSearchOperator(s.query) && !s.wholeWords && !s.ignoreSpecial)
        return vbTrim(s.query).isEmpty() ? QStringList() : QStringList{s.query};
    return lastToFirst(m_terms.entries);
}

void VNSearch22::fillPane(PagedPane &paged, const QStringList &emphasis, bool oneLineSubtitle)
{
    DataControl *control = dataControl(paged.text);
    Recordset *rows = control->recordset();
    if (m_results->failed(paged.text)) {
        paged.pane->setText(searchFailedMessage() + control->lastError());
        return;
    }
    if (!rows->hasResult()) {
        paged.pane->clear();
        return;
    }
    const int hits = rows->recordCount();
    if (!listsDirectly(hits)) {
        paged.label->show();
        paged.note->show();
        for (int n = 0; n < visiblePageButtons(hits); ++n)
            paged.buttons[std::size_t(n)]->show();
        showBlock(paged, 0);
        return;
    }
    writeHeader(paged.pane, matchedVersesHeader(hits));
    QTextCursor cursor = endOf(paged.pane);
    insertVerses(cursor, storedVerses(*rows), readListPaneOptions(oneLineSubtitle), true);
    standPastTheEnd(rows);
    if (!emphasis.isEmpty())
        emphasizePane(paged.pane, asShown(emphasis, [&] { return paged.pane->toPlainText(); }));
    paged.pane->moveCursor(QTextCursor::Start);
}

void VNSearch22::fillTopics(const QStringList &emphasis)
{
    DataControl *control = dataControl(SearchText::Topics);
    Recordset *rows = control->recordset();
    if (m_results->failed(SearchText::Topics)) {
        m_rtfTopic->setText(searchFailedMessage() + control->lastError());
        return;
    }
    if (!rows->hasResult()) {
        m_rtfTopic->clear();
        return;
    }
    writeHeader(m_rtfTopic, matchedVersesHeader(rows->recordCount()));
    if (rows->recordCount() > 0) {
        QTextCursor cursor = endOf(m_rtfTopic);
        insertVerses(cursor, storedVerses(*rows), readListPaneOptions(false), true);
        standPastTheEnd(rows);
    }
    if (!emphasis.isEmpty())
        emphasizePane(m_rtfTopic, asShown(emphasis, [this] { return m_rtfTopic->toPlainText(); }));
    m_rtfTopic->moveCursor(QTextCursor::Start);
}

void VNSearch22::showBlock(PagedPane &paged, int button)
{
    DataControl *control = dataControl(paged.text);
    if (!control)
        return;
    Recordset *rows = control->recordset();
    if (m_results->failed(paged.text)) {
        paged.pane->setText(searchFailedMessage() + control->lastError());
        return;
    }
    // The terms in capitals, in exactly their letter case, neither bold nor coloured: in
    // the lines at the top as in each block.
    const QStringList terms = pageEmphasis();

    // Without a result set there is no count to write between the two lines of stars.
    const int hits = rows->recordCount();
    QString header = rows->hasResult() ? matchedVersesHeader(hits) : starLine() + starLine();
    for (const QString &term : terms)
        header.replace(term, term.toUpper(), Qt::CaseSensitive);
    writeHeader(paged.pane, header);

    const ResultsBlock block = resultsBlock(button);
    const int last = block.last == 0 ? hits : std::min(block.last, hits);
    const int words = rows->fieldIndex(QStringLiteral("Words"));
    QStringList blocks;
    for (int position = block.first; position <= last; ++position) {
        QString rtf = rows->valueAt(position - 1, words).toString();
        for (const QString &term : asShown(terms, [&rtf] { return rtfToPlainText(rtf); }))
            rtf = rtfCapitalizeTerm(rtf, term);
        blocks.append(rtf);
    }
    QTextCursor cursor = endOf(paged.pane);
    insertStoredBlocks(cursor, blocks);
    // The rows stand at the first record past the block.
    if (last < hits)
        rows->setAbsolutePosition(last + 1);
    else if (hits > 0)
        standPastTheEnd(rows);
    paged.pane->moveCursor(QTextCursor::Start);
}

void VNSearch22::Command13_Click()
{
    showBlock(m_lumtex, 0);
}

void VNSearch22::Command46_Click()
{
    showBlock(m_verses, 0);
}

void VNSearch22::emphasizePane(RichTextBox *pane, const QStringList &terms)
{
    // A setting that cannot be read turns its emphasis on in the results panes. All terms
    // are emphasised on one reading of the pane, and the pane is rewritten once.
    pane->setTextRtf(emphasizeTermsInRtf(pane->textRtf(), terms, emphasisStyleFromSettings(true)));
}

void VNSearch22::colorH(const QString &term)
{
    emphasizePane(m_lumtex.pane, {term});
}

void VNSearch22::colorHTQn(const QString &term)
{
    emphasizePane(m_verses.pane, {term});
}

void VNSearch22::colorHTTopic(const QString &term)
{
    emphasizePane(m_rtfTopic, {term});
}

void VNSearch22::colorHTrtf(const QString &term)
{
    emphasizePane(m_rtf, {term});
}

} // namespace velnora
