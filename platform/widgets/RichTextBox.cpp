#include "RichTextBox.h"

#include "AtomicWrite.h"
#include "CodePages.h"
#include "ReadableText.h"
#include "RtfScripts.h"
#include "RtfWriter.h"
#include "TextFind.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace velnora {

namespace {

constexpr QChar kLineSeparator(QChar::LineSeparator);
// The characters of one part of a long insertion: laid out in a few milliseconds.
constexpr int partCharacters = 16'000;

// Text with CR LF, LF or CR as Qt's paragraph break.
QString withParagraphBreaks(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// The character formats of the selected text; the caret's format without a selection.
QList<QTextCharFormat> selectedFormats(const QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return {cursor.charFormat()};
    QList<QTextCharFormat> formats;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument *doc = cursor.document();
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() > start && f.position() < end)
                formats.append(f.charFormat());
        }
    }
    if (formats.isEmpty())
        formats.append(cursor.charFormat());
    return formats;
}

template <typename T, typename Get>
std::optional<T> commonValue(const QList<QTextCharFormat> &formats, Get get)
{
    std::optional<T> value;
    for (const QTextCharFormat &f : formats) {
        const T v = get(f);
        if (value && !(*value == v))
            return std::nullopt;
        value = v;
    }
    return value;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
    connect(document(), &QTextDocument::contentsChanged, this,
            &RichTextBox::keepColoursReadableLater);
}

void RichTextBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        keepColoursReadableLater();
    QTextEdit::changeEvent(event);
}

// Once after a run of edits: a page is filled by many insertions.
void RichTextBox::keepColoursReadableLater()
{
    if (m_readablePending)
        return;
    m_readablePending = true;
    QMetaObject::invokeMethod(this, &RichTextBox::keepColoursReadable, Qt::QueuedConnection);
}

// The readable shades are drawn over the text as extra selections, so that what is
// written, copied and printed keeps the stored colours.
void RichTextBox::keepColoursReadable()
{
    m_readablePending = false;
    // The document's formats are few, its fragments many: the formats tell first whether
    // any text needs a shade, and which.
    const QColor base = palette().color(QPalette::Base);
    QHash<int, QColor> shadeOfFormat;
    const QList<QTextFormat> formats = document()->allFormats();
    for (int i = 0; i < formats.size(); ++i) {
        const QTextFormat &f = formats.at(i);
        // Automatic text follows the palette; text on a highlight of its own is read
        // against that highlight.
        if (!f.isCharFormat() || f.foreground().style() == Qt::NoBrush ||
            f.boolProperty(drawnTextColourProperty) || f.background().style() != Qt::NoBrush)
            continue;
        const QColor stored = f.foreground().color();
        const QColor shown = readableColourOn(stored, base);
        if (shown != stored)
            shadeOfFormat.insert(i, shown);
    }
    QList<ExtraSelection> shades;
    if (!shadeOfFormat.isEmpty()) {
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const auto shade = shadeOfFormat.constFind(fragment.charFormatIndex());
                if (shade == shadeOfFormat.constEnd())
                    continue;
                ExtraSelection selection;
                selection.cursor = QTextCursor(document());
                selection.cursor.setPosition(fragment.position());
                selection.cursor.setPosition(fragment.position() + fragment.length(),
                                             QTextCursor::KeepAnchor);
                selection.format.setForeground(*shade);
                shades.append(selection);
            }
        }
    }
    if (!shades.isEmpty() || !extraSelections().isEmpty())
        setExtraSelections(shades);
}

template <typename Edit> void RichTextBox::changeContent(Edit edit)
{
    {
        const QSignalBlocker blocker(this);
        edit();
    }
    Q_EMIT textChanged();
}

QString RichTextBox::text() const
{
    QString out;
    out.reserve(document()->characterCount() + document()->blockCount());
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin())
            out.append(QLatin1String("\r\n"));
        QString t = b.text();
        if (t.contains(kLineSeparator))
            t.replace(kLineSeparator, QStringLiteral("\r\n"));
        out.append(t);
    }
    return out;
}

void RichTextBox::setText(const QString &text)
{
    changeContent([&] {
        QTextCursor c(document());
        c.select(QTextCursor::Document);
        c.insertText(withParagraphBreaks(text));
        c.movePosition(QTextCursor::Start);
        setTextCursor(c);
    });
}

QString RichTextBox::textRtf() const
{
    return writeRtf(*document());
}

RtfReadResult RichTextBox::setTextRtf(const QString &rtf)
{
    RtfReadResult result;
    changeContent([&] {
        result = readRtf(rtf, document());
        QTextCursor c(document());
        setTextCursor(c);
    });
    return result;
}

RtfReadResult RichTextBox::setTextRtf(const QByteArray &rtf)
{
    // Latin-1 keeps every byte as it is; the reader maps those of code page 1252 itself.
    return setTextRtf(QString::fromLatin1(rtf));
}

int RichTextBox::textPosition(int documentPosition) const
{
    const QTextDocument *d = document();
    documentPosition = qBound(0, documentPosition, qMax(0, d->characterCount() - 1));
    int extra = 0;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const int start = b.position();
        const QString t = b.text();
        if (documentPosition < start + b.length()) {
            extra += int(QStringView(t).left(documentPosition - start).count(kLineSeparator));
            return documentPosition + extra;
        }
        extra += 1 + int(t.count(kLineSeparator));
    }
    return documentPosition + extra;
}

int RichTextBox::documentPosition(int textPosition) const
{
    const QTextDocument *d = document();
    if (textPosition <= 0)
        return 0;
    int pos = 0; // text position of the block's start
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const QString t = b.text();
        const int length = int(t.size() + t.count(kLineSeparator));
        if (textPosition <= pos + length) {
            int tp = pos;
            int i = 0;
            while (i < t.size() && tp < textPosition) {
                tp += t[i] == kLineSeparator ? 2 : 1;
                ++i;
            }
            // Between the CR and LF of a line break: before the break.
            if (tp > textPosition)
                --i;
            return b.position() + i;
        }
        pos += length + 2;
        if (textPosition < pos)
            return b.position() + int(t.size());
    }
    return qMax(0, d->characterCount() - 1);
}

int RichTextBox::selStart() const
{
    return textPosition(textCursor().selectionStart());
}

void RichTextBox::setSelStart(int position)
{
    select(position, 0);
}

int RichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return textPosition(c.selectionEnd()) - textPosition(c.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    select(selStart(), length);
}

void RichTextBox::select(int start, int length)
{
    start = qMax(0, start);
    QTextCursor c(document());
    c.setPosition(documentPosition(start));
    if (length > 0)
        c.setPosition(documentPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::selText() const
{
    QString t = textCursor().selectedText();
    t.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    t.replace(kLineSeparator, QStringLiteral("\r\n"));
    return t;
}

void RichTextBox::insertFormatted(QTextCursor &cursor, const QString &rtf)
{
    QTextDocument content;
    content.setDefaultFont(document()->defaultFont());
    readRtf(rtf, &content);
    insertDocument(cursor, content);
}

void RichTextBox::insertDocument(QTextCursor &cursor, const QTextDocument &content)
{
    insertContent(cursor, insertable(content));
}

RichTextBox::InsertableContent RichTextBox::insertable(const QTextDocument &content)
{
    return {QTextDocumentFragment(&content), content.begin().blockFormat(),
            content.blockCount() > 1};
}

void RichTextBox::insertContent(QTextCursor &cursor, const InsertableContent &content)
{
    // As in RTF, paragraph formatting belongs to the paragraph mark: the paragraph the
    // insertion starts in ends with the inserted first paragraph's mark and takes its
    // formatting, while the paragraph it ends in keeps the mark it had.
    const QTextBlockFormat original = cursor.blockFormat();
    const int start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertFragment(content.fragment);
    if (content.marks) {
        QTextCursor head(cursor.document());
        head.setPosition(start);
        head.setBlockFormat(content.firstFormat);
        cursor.setBlockFormat(original);
    }
    cursor.endEditBlock();
}

void RichTextBox::setSelText(const QString &text)
{
    changeContent([&] {
        QTextCursor c = textCursor();
        if (isRtfText(text))
            insertFormatted(c, text);
        else
            c.insertText(withParagraphBreaks(text));
        setTextCursor(c);
    });
}

bool RichTextBox::setSelTexts(const QStringList &texts, const PartProgress &goOn)
{
    qint64 total = 0;
    for (const QString &text : texts)
        total += text.size();
    total = qMax<qint64>(1, total);
    qint64 done = 0;
    QTextCursor c = textCursor();
    const int anchor = c.anchor();
    const int position = c.position();
    const int stepsBefore = document()->availableUndoSteps();
    bool started = false;
    // Each part is an edit of its own, laid out when it ends, and joins the first one's
    // step of the undo history.
    const auto edit = [&](const auto &change) {
        const QSignalBlocker blocker(this);
        if (started)
            c.joinPreviousEditBlock();
        else
            c.beginEditBlock();
        change();
        c.endEditBlock();
        started = document()->availableUndoSteps() != stepsBefore;
    };
    const auto answered = [&](qint64 upTo) {
        done = upTo;
        if (!goOn || goOn(int(done * 1000 / total), 1000))
            return true;
        if (started) {
            const QSignalBlocker blocker(this);
            document()->undo();
            document()->clearUndoRedoStacks(QTextDocument::RedoStack);
        }
        QTextCursor before(document());
        before.setPosition(anchor);
        before.setPosition(position, QTextCursor::KeepAnchor);
        const QSignalBlocker blocker(this);
        setTextCursor(before);
        return false;
    };
    for (const QString &text : texts) {
        const qint64 from = done;
        if (!isRtfText(text)) {
            edit([&] { c.insertText(withParagraphBreaks(text)); });
        } else {
            QTextDocument content;
            content.setDefaultFont(document()->defaultFont());
            readRtf(text, &content);
            // The paragraph marks as insertContent sets them, each with the part it
            // touches, so that no edit spans the whole insertion and lays it out again.
            const QTextBlockFormat original = c.blockFormat();
            const int start = c.selectionStart();
            const bool marks = content.blockCount() > 1;
            const int length = content.characterCount() - 1;
            for (QTextBlock first = content.begin(); first.isValid();) {
                QTextBlock next = first;
                for (int size = 0; next.isValid() && size < partCharacters; next = next.next())
                    size += next.length();
                QTextCursor part(&content);
                part.setPosition(first.position());
                part.setPosition(next.isValid() ? next.position() : length,
                                 QTextCursor::KeepAnchor);
                const QTextDocumentFragment fragment(part);
                edit([&] {
                    c.insertFragment(fragment);
                    if (marks && first == content.begin()) {
                        QTextCursor head(document());
                        head.setPosition(start);
                        head.setBlockFormat(content.begin().blockFormat());
                    }
                    if (marks && !next.isValid())
                        c.setBlockFormat(original);
                });
                if (!next.isValid())
                    break;
                if (!answered(from + text.size() * next.position() / qMax(1, length)))
                    return false;
                first = next;
            }
        }
        if (!answered(from + text.size()))
            return false;
    }
    changeContent([&] { setTextCursor(c); });
    return true;
}

void RichTextBox::setSelDocument(const QTextDocument &content)
{
    changeContent([&] {
        QTextCursor c = textCursor();
        insertDocument(c, content);
        setTextCursor(c);
    });
}

QString RichTextBox::selRtf() const
{
    return writeRtfSelection(textCursor());
}

void RichTextBox::setSelRtf(const QString &rtf)
{
    setSelText(rtf);
}

void RichTextBox::mergeFormat(const QTextCharFormat &format)
{
    changeContent([&] { mergeCurrentCharFormat(format); });
}

template <typename Get> Qt::CheckState RichTextBox::selectionState(Get get) const
{
    const std::optional<bool> v = commonValue<bool>(selectedFormats(textCursor()), get);
    if (!v)
        return Qt::PartiallyChecked;
    return *v ? Qt::Checked : Qt::Unchecked;
}

Qt::CheckState RichTextBox::selBold() const
{
    return selectionState(
        [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::DemiBold; });
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(f);
}

Qt::CheckState RichTextBox::selItalic() const
{
    return selectionState([](const QTextCharFormat &f) { return f.fontItalic(); });
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(f);
}

Qt::CheckState RichTextBox::selUnderline() const
{
    return selectionState([](const QTextCharFormat &f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeFormat(f);
}

QColor RichTextBox::selColor() const
{
    const QColor automatic = palette().color(QPalette::Text);
    const auto v =
        commonValue<QColor>(selectedFormats(textCursor()), [&](const QTextCharFormat &f) {
            return f.foreground().style() == Qt::NoBrush || f.boolProperty(drawnTextColourProperty)
                       ? automatic
                       : f.foreground().color();
        });
    return v ? *v : QColor();
}

void RichTextBox::setSelColor(const QColor &color)
{
    QTextCharFormat f;
    f.setForeground(color);
    f.setProperty(drawnTextColourProperty, false);
    mergeFormat(f);
}

void RichTextBox::setSelBackground(const QColor &color)
{
    QTextCharFormat f;
    f.setBackground(color.isValid() ? QBrush(color) : QBrush());
    mergeFormat(f);
}

QString RichTextBox::selFontName() const
{
    const QString fallback = document()->defaultFont().family();
    const auto v =
        commonValue<QString>(selectedFormats(textCursor()), [&](const QTextCharFormat &f) {
            const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
            return families.isEmpty() ? fallback : families.first();
        });
    return v ? *v : QString();
}

void RichTextBox::setSelFontName(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies({name});
    mergeFormat(f);
}

double RichTextBox::selFontSize() const
{
    const double fallback = document()->defaultFont().pointSizeF();
    const auto v =
        commonValue<double>(selectedFormats(textCursor()), [&](const QTextCharFormat &f) {
            return f.fontPointSize() > 0 ? f.fontPointSize() : fallback;
        });
    return v ? *v : 0.0;
}

void RichTextBox::setSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeFormat(f);
}

Qt::Alignment RichTextBox::selAlignment() const
{
    return visibleAlignment(textCursor().block());
}

void RichTextBox::setSelAlignment(Qt::Alignment a)
{
    // Left and right name the side in right-to-left paragraphs too.
    if (a & (Qt::AlignLeft | Qt::AlignRight))
        a |= Qt::AlignAbsolute;
    changeContent([&] { setAlignment(a); });
}

int RichTextBox::find(const QString &what, int start, int end, FindOptions options)
{
    TextFindOptions how;
    how.wholeWord = options.testFlag(WholeWord);
    how.matchCase = options.testFlag(MatchCase);
    const qsizetype found = findInText(text(), what, start, end, how);
    if (found >= 0 && !options.testFlag(NoHighlight))
        select(int(found), int(what.size()));
    return int(found);
}

bool RichTextBox::loadFile(const QString &path, QString *message, FileType type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (message)
            *message = QStringLiteral("The file %1 could not be opened: %2.")
                           .arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (type == FileType::Text) {
        setText(decodeCodePage(1252, bytes));
        if (message)
            message->clear();
        return true;
    }
    if (!isRtfText(QString::fromLatin1(bytes.left(64)))) {
        if (message)
            *message = QStringLiteral("The file %1 is not an RTF document.").arg(path);
        return false;
    }
    const RtfReadResult result = setTextRtf(bytes);
    if (message)
        *message = result.damaged ? result.message : QString();
    return true;
}

bool RichTextBox::saveFile(const QString &path, QString *message, FileType type) const
{
    QByteArray bytes;
    if (type == FileType::Rtf) {
        bytes = textRtf().toLatin1(); // the writer's output is plain ASCII
    } else {
        const QString t = text();
        bytes.reserve(t.size());
        for (QChar c : t) {
            const int b = cp1252Byte(c);
            bytes.append(b < 0 ? '?' : char(b));
        }
    }
    QString error;
    if (!writeAtomically(path, bytes, &error)) {
        if (message)
            *message = QStringLiteral("The file %1 could not be saved: %2.").arg(path, error);
        return false;
    }
    if (message)
        message->clear();
    return true;
}

int RichTextBox::lineCount() const
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    layout->blockBoundingRect(document()->lastBlock()); // lays the whole text out
    int lines = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines += qMax(1, b.layout() ? b.layout()->lineCount() : 1);
    return lines;
}

int RichTextBox::firstVisibleLine() const
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const double top = verticalScrollBar()->value();
    int line = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b);
        const QTextLayout *l = b.layout();
        for (int i = 0; l && i < l->lineCount(); ++i) {
            const QTextLine tl = l->lineAt(i);
            if (l->position().y() + tl.y() + tl.height() > top + 0.5)
                return line;
            ++line;
        }
    }
    return qMax(0, line - 1);
}

void RichTextBox::scrollToLine(int target)
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    layout->blockBoundingRect(document()->lastBlock());
    int line = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        for (int i = 0; l && i < l->lineCount(); ++i, ++line) {
            if (line == target) {
                verticalScrollBar()->setValue(int(std::ceil(l->position().y() + l->lineAt(i).y())));
                return;
            }
        }
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void RichTextBox::selPrint(QPrinter *printer) const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) {
        document()->print(printer);
        return;
    }
    QTextDocument part;
    part.setDefaultFont(document()->defaultFont());
    QTextCursor(&part).insertFragment(c.selection());
    part.print(printer);
}

} // namespace velnora
