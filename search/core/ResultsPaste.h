#pragma once

#include "SearchCategory.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace velnora {

// What the results window's "Paste in Article Editor" buttons carry into the article
// editor, and which page its "Open Selected" copies there.

// A button that pastes a verse pane: the pane's whole document, when its hits are not
// empty; otherwise the message.
struct PanePaste
{
    QString button;
    SearchText hits;
    QString pane;
    QString emptyMessage;
};
const QList<PanePaste> &panePastes();

// A button that pastes the rows of a grid: the column's value of every hit, in order.
struct GridPaste
{
    QString button;
    SearchText hits;
    QString column;
};
const QList<GridPaste> &gridPastes();

// The line breaks the pastes put in: one before the pasted text, two after each row.
inline constexpr char16_t pasteLineBreak[] = u"\r\n";
inline constexpr char16_t pasteRowEnd[] = u"\r\n\r\n";

// The page a row of the pages grid names: an appendix page by its number, the
// introduction, or a front-matter page, whose number is the first of the digits 1 to 7,
// tried in that order, in its title ("Front Matter" letter case exact).
struct PageOfRow
{
    enum class Kind
    {
        None,
        Appendix,
        Introduction,
        FrontMatter,
    };
    Kind kind = Kind::None;
    int number = 0; // the appendix, or the front-matter page
};
PageOfRow pageOfRow(const QVariant &appendix, const QString &title);

// The general notes as the reader wrote them (the hits hold their search copy), one row
// with the column "Words".
QString generalNotesTextQuery();
// Whether a row of the general-and-appendix notes is the general notes.
bool isGeneralNotesRow(const QString &articles);

} // namespace velnora
