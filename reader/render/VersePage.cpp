#include "VersePage.h"

#include "RtfReader.h"
#include "VerseDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace velnora {

void prepareVerseDocument(QTextDocument *document, const StoredVerse &verse,
                          const VerseFormatOptions &options, const BlockEmphasis &emphasis)
{
    QString rtf =
        formatVerseBlock(cleanVerseBlock(unwrapRtfCode(verse.words)), verse.verse, options);
    if (emphasis)
        rtf = emphasis(rtf);
    readRtf(rtf, document);
    // A block cut before its footnotes ends in the verse's paragraph break.
    while (document->blockCount() > 1 && document->lastBlock().length() <= 1) {
        QTextCursor last(document->lastBlock());
        last.deletePreviousChar();
    }
    if (options.subtitleOneLine)
        joinSubtitleLine(document);
}

void renderVersePage(QTextDocument *pane, const QList<StoredVerse> &verses,
                     const VerseFormatOptions &options, bool multiVerse,
                     const BlockEmphasis &emphasis)
{
    pane->clear();
    QTextCursor cursor(pane);
    insertVerses(cursor, verses, options, multiVerse, emphasis);
}

void insertVerses(QTextCursor &cursor, const QList<StoredVerse> &verses,
                  const VerseFormatOptions &options, bool multiVerse, const BlockEmphasis &emphasis)
{
    // One edit for the whole page, so the pane lays itself out once rather than per verse.
    cursor.beginEditBlock();
    VerseFormatOptions spaced = options;
    if (!multiVerse)
        spaced.verseSpaces = 0;
    bool first = true;
    for (const StoredVerse &verse : verses) {
        insertVerse(cursor, verse, spaced, first, emphasis);
        first = false;
    }
    cursor.endEditBlock();
}

void insertVerse(QTextCursor &cursor, const StoredVerse &verse, const VerseFormatOptions &options,
                 bool first, const BlockEmphasis &emphasis)
{
    QTextDocument block;
    prepareVerseDocument(&block, verse, options, emphasis);
    if (!first)
        cursor.insertBlock();
    insertDocument(cursor, block);
    for (int i = 0; i < options.verseSpaces; ++i)
        cursor.insertBlock();
}

void insertStoredBlocks(QTextCursor &cursor, const QStringList &blocks)
{
    cursor.beginEditBlock();
    bool first = true;
    for (const QString &rtf : blocks) {
        QTextDocument block;
        readRtf(rtf, &block);
        if (!first)
            cursor.insertBlock();
        first = false;
        insertDocument(cursor, block);
    }
    cursor.endEditBlock();
}

} // namespace velnora
