#include "ComprehensivePane.h"

#include "RichTextBox.h"
#include "RtfReader.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <optional>

namespace velnora {

namespace {

// A row's verse block as it goes into the pane, read and emphasised once however many
// blocks hold it.
struct ReadVerse
{
    RichTextBox::InsertableContent content;
    bool endsWithLineBreak = false;
};

// While the pane is filled its document is not laid out and tells nobody of each
// insertion: it is laid out once, and its watchers hear of the change once, when the
// last piece goes in.
class QuietFill
{
public:
    explicit QuietFill(RichTextBox *pane)
        : m_pane(pane), m_undo(pane->document()->isUndoRedoEnabled())
    {
        QTextDocument *doc = pane->document();
        doc->setUndoRedoEnabled(false);
        doc->setPageSize(QSizeF(0, 0));
        m_blocker.emplace(doc);
    }
    // Lets the document speak again before its last insertion.
    void speak() { m_blocker.reset(); }
    // Lays the document out anew for the pane's width, in the steps the pane takes for a
    // new document. Nothing is touched when the pane has gone meanwhile.
    ~QuietFill()
    {
        if (!m_pane)
            return;
        m_blocker.reset();
        m_pane->document()->setUndoRedoEnabled(m_undo);
        m_pane->setLineWrapColumnOrWidth(m_pane->lineWrapColumnOrWidth());
    }

private:
    QPointer<RichTextBox> m_pane;
    bool m_undo;
    std::optional<QSignalBlocker> m_blocker;
};

} // namespace

int writeComprehensivePane(RichTextBox *pane, const QList<ComprehensiveRow> &rows,
                           const QList<VerseBlock> &blocks, bool firstVerseOnly,
                           const QStringList &terms, const EmphasisStyle &style,
                           const PaneProgress &progress)
{
    const QPointer<RichTextBox> alive(pane);
    std::map<int, ReadVerse> read;
    const QFont font = pane->document()->defaultFont();
    const auto verseBlock = [&](int row) -> const ReadVerse & {
        const auto found = read.find(row);
        if (found != read.end())
            return found->second;
        QTextDocument doc;
        doc.setDefaultFont(font);
        const ComprehensiveRow &r = rows.at(row);
        readRtf(emphasizeTermsInRtf(r.words, terms, style, r.plainText), &doc);
        ReadVerse verse;
        verse.content = RichTextBox::insertable(doc);
        // A stored verse block that ends with its paragraph mark has its line break
        // already.
        verse.endsWithLineBreak = verse.content.marks && doc.lastBlock().text().isEmpty();
        return read.emplace(row, std::move(verse)).first->second;
    };

    QuietFill quiet(pane);
    QTextCursor end(pane->document());
    end.movePosition(QTextCursor::End);
    const auto insertLine = [&](int row) {
        const ReadVerse &verse = verseBlock(row);
        RichTextBox::insertContent(end, verse.content);
        if (!verse.endsWithLineBreak)
            end.insertBlock();
    };
    const int total = int(blocks.size());
    int written = 0;
    for (const VerseBlock &block : blocks) {
        end.insertBlock();
        if (firstVerseOnly) {
            insertLine(block.rows.first());
        } else {
            for (int row : block.rows)
                insertLine(row);
        }
        end.insertBlock();
        ++written;
        if (written == total) {
            quiet.speak();
            end.insertText(blockSeparatorLine());
            break;
        }
        end.insertText(blockSeparatorLine());
        if (progress && (!progress(written, total) || !alive)) {
            if (!alive)
                return written;
            quiet.speak();
            end.insertBlock();
            end.insertText(stoppedFillLine(written, total));
            break;
        }
    }
    // The reader starts at the first block; the pane then lays out no more than it shows.
    pane->setTextCursor(QTextCursor(pane->document()));
    return written;
}

} // namespace velnora
