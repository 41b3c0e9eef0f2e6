#pragma once

#include <QString>
#include <QStringList>

namespace velnora::demo {

// One verse as the database stores it in several tables.
struct VerseContent
{
    int sura = 0;
    int verse = 0;
    QStringList subtitle;  // lines of the subtitle; empty when the verse has none
    QString text;          // the verse without its tag
    QStringList footnotes; // footnote paragraphs, each beginning with its "*" marker

    QString tag() const;          // "[2:255]"
    QString verseLine() const;    // tag, a blank, the text: the verse proper (table Q)
    QString subtitleText() const; // lines joined by CR LF (table Headers)
    QString footnoteText() const; // paragraphs joined by CR LF (table Footers)
    QString plainText() const;    // the whole block as plain text (table LumtexSch)
};

// The verse block in the shape the rich-text control of the original platform writes it:
// header with "\froman\fprq2" font entry for "Times New Roman" and a colour table, the subtitle
// in bold "\fs21", the verse in "\fs21" (the opening line in "\fs24"), the footnotes from the
// first "\fs20"; lines end in CR LF after each "\par"; characters 0x80 to 0xFF as "\'hh".
QString verseBlockRtf(const VerseContent &verse);

// RTF paragraphs of running text in the same shape (front-matter files): headings bold.
QString rtfDocument(const QStringList &headings, const QList<QStringList> &paragraphs);

// Text escaped for RTF the way that control does it.
QString rtfEscape(const QString &text);

} // namespace velnora::demo
