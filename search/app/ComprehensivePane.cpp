#include "ComprehensivePane.h"

#include "RichTextBox.h"
#include "RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <memory>

namespace velnora {

void writeComprehensivePane(RichTextBox *pane, const QList<ComprehensiveRow> &rows,
                            const QList<VerseBlock> &blocks, bool firstVerseOnly,
                            const QStringList &terms, const EmphasisStyle &style)
{
    std::map<int, std::unique_ptr<QTextDocument>> read;
    const auto verseBlock = [&](int row) -> const QTextDocument & {
        std::unique_ptr<QTextDocument> &doc = read[row];
        if (!doc) {
            doc = std::make_unique<QTextDocument>();
            doc->setDefaultFont(pane->document()->defaultFont());
            // A verse is emphasised when it holds a term (or, for the capitals, the term
            // without "God") or character spacing that the emphasis takes out.
            const ComprehensiveRow &r = rows.at(row);
            const bool touched = r.words.contains(QLatin1String("expndtw")) ||
                                 std::any_of(terms.begin(), terms.end(), [&](const QString &term) {
                                     const QString capitals = withoutGod(term);
                                     return r.plainText.contains(term, Qt::CaseInsensitive) ||
                                            (!capitals.isEmpty() &&
                                             r.plainText.contains(capitals, Qt::CaseInsensitive));
                                 });
            readRtf(touched ? emphasizeTermsInRtf(r.words, terms, style) : r.words, doc.get());
        }
        return *doc;
    };
    // The blocks are put together in a document of their own and go into the pane at
    // once.
    QTextDocument out;
    out.setDefaultFont(pane->document()->defaultFont());
    QTextCursor end(&out);
    // A stored verse block that ends with its paragraph mark has its line break already.
    const auto insertLine = [&](int row) {
        const QTextDocument &verse = verseBlock(row);
        RichTextBox::insertDocument(end, verse);
        if (verse.blockCount() < 2 || !verse.lastBlock().text().isEmpty())
            end.insertBlock();
    };
    for (const VerseBlock &block : blocks) {
        end.insertBlock();
        if (firstVerseOnly) {
            insertLine(block.rows.first());
        } else {
            for (int row : block.rows)
                insertLine(row);
        }
        end.insertBlock();
        end.insertText(blockSeparatorLine());
    }
    pane->moveCursor(QTextCursor::End);
    pane->setSelDocument(out);
}

} // namespace velnora
