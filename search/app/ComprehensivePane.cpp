#include "ComprehensivePane.h"

#include "RichTextBox.h"
#include "RtfReader.h"

#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <memory>

namespace velnora {

void writeComprehensivePane(RichTextBox *pane, const QList<ComprehensiveRow> &rows,
                            const QList<VerseBlock> &blocks, bool firstVerseOnly)
{
    std::map<int, std::unique_ptr<QTextDocument>> read;
    const auto verseBlock = [&](int row) -> const QTextDocument & {
        std::unique_ptr<QTextDocument> &doc = read[row];
        if (!doc) {
            doc = std::make_unique<QTextDocument>();
            doc->setDefaultFont(pane->document()->defaultFont());
            readRtf(rows.at(row).words, doc.get());
        }
        return *doc;
    };
    // The blocks are put together in a document of their own and go into the pane at
    // once.
    QTextDocument out;
    out.setDefaultFont(pane->document()->defaultFont());
    QTextCursor end(&out);
    for (const VerseBlock &block : blocks) {
        end.insertBlock();
        if (firstVerseOnly) {
            RichTextBox::insertDocument(end, verseBlock(block.rows.first()));
        } else {
            for (int row : block.rows) {
                RichTextBox::insertDocument(end, verseBlock(row));
                end.insertBlock();
            }
        }
        end.insertBlock();
        end.insertText(blockSeparatorLine());
    }
    pane->moveCursor(QTextCursor::End);
    pane->setSelDocument(out);
}

} // namespace velnora
