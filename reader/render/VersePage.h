#pragma once

#include "VerseFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextCursor;
class QTextDocument;

namespace velnora {

// One row of a page: the stored block (`Words`) and its verse number.
struct StoredVerse
{
    QString words;
    int verse = 0;
};

// Emphasis of search terms on a formatted block's RTF (the term emphasis supplies it).
using BlockEmphasis = std::function<QString(const QString &rtf)>;

// The whole way of one stored block into a document as the pane shows it: unwrapped
// when its text is RTF code, cleaned, formatted, emphasised, and with the subtitle on
// one line when the options ask for it.
void prepareVerseDocument(QTextDocument *document, const StoredVerse &verse,
                          const VerseFormatOptions &options, const BlockEmphasis &emphasis = {});

// Fills `pane` with the page: each verse prepared as above and inserted in turn; with
// several verses a page (`multiVerse`) each verse is followed by the options' number
// of empty lines.
void renderVersePage(QTextDocument *pane, const QList<StoredVerse> &verses,
                     const VerseFormatOptions &options, bool multiVerse,
                     const BlockEmphasis &emphasis = {});

// The same at the cursor, in one edit: the first verse continues the cursor's line,
// each further one starts a line of its own.
void insertVerses(QTextCursor &cursor, const QList<StoredVerse> &verses,
                  const VerseFormatOptions &options, bool multiVerse,
                  const BlockEmphasis &emphasis = {});

// One verse of such a list at the cursor: prepared as above, on a line of its own unless
// it is the `first`, and followed by the options' number of empty lines.
void insertVerse(QTextCursor &cursor, const StoredVerse &verse, const VerseFormatOptions &options,
                 bool first, const BlockEmphasis &emphasis = {});

// Stored blocks at the cursor as they are stored, with no layout, each on a line of
// its own after the first, in one edit.
void insertStoredBlocks(QTextCursor &cursor, const QStringList &blocks);

} // namespace velnora
