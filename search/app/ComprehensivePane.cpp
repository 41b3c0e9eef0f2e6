#include "ComprehensivePane.h"

#include "RichTextBox.h"
#include "RtfReader.h"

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
    const QString lineBreak = QStringLiteral("\r\n");
    pane->moveCursor(QTextCursor::End);
    for (const VerseBlock &block : blocks) {
        pane->setSelText(lineBreak);
        if (firstVerseOnly) {
            pane->setSelDocument(verseBlock(block.rows.first()));
        } else {
            for (int row : block.rows) {
                pane->setSelDocument(verseBlock(row));
                pane->setSelText(lineBreak);
            }
        }
        pane->setSelText(lineBreak + blockSeparatorLine());
    }
}

} // namespace velnora
