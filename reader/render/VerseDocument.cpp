#include "VerseDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace velnora {

void removeEmptyLines(QTextDocument *document)
{
    // From the end, by number: deleting the break before an empty line merges it into
    // the line before, whose formats stay, and leaves the earlier lines where they are.
    for (int n = document->blockCount() - 1; n >= 1; --n) {
        if (document->findBlockByNumber(n).length() > 1)
            continue;
        QTextCursor cursor(document->findBlockByNumber(n - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.deleteChar();
    }
}

void joinSubtitleLine(QTextDocument *document)
{
    int tag = int(document->toPlainText().indexOf(QLatin1Char('[')));
    if (tag < 0)
        return;
    QTextCursor before(document);
    before.setPosition(tag, QTextCursor::KeepAnchor);
    if (before.selectedText().trimmed().isEmpty())
        return;

    // The verse starts a line of its own, also when text stands before its tag.
    if (tag > document->findBlock(tag).position()) {
        QTextCursor split(document);
        split.setPosition(tag);
        split.insertBlock();
        ++tag;
    }
    // The subtitle's own line breaks become blanks; the one before the verse stays.
    // From the last one back, so that the earlier blocks keep their places.
    for (int n = document->findBlock(tag).blockNumber() - 2; n >= 0; --n) {
        QTextCursor join(document->findBlockByNumber(n));
        join.movePosition(QTextCursor::EndOfBlock);
        join.deleteChar();
        join.insertText(QStringLiteral(" "));
    }
}

void insertDocument(QTextCursor &cursor, const QTextDocument &source)
{
    bool first = true;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        if (first)
            cursor.setBlockFormat(block.blockFormat());
        else
            cursor.insertBlock(block.blockFormat(), block.charFormat());
        first = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                cursor.insertText(fragment.text(), fragment.charFormat());
        }
    }
}

} // namespace velnora
