#pragma once

#include "RtfReader.h"

#include <QColor>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFormat>

#include <functional>

class QPrinter;
class QTextDocument;

namespace velnora {

// The rich-text box the windows use: a QTextEdit that speaks RTF through our own reader
// and writer. Positions (selStart, selLength, find) count in text(), where a paragraph
// end or line break is CR LF and counts 2. A read-only box refuses the user's typing but
// still takes the program's insertions. Each programmatic change of the content emits
// textChanged once. Text in a stored colour that can hardly be read on the box's
// background (a dark theme) is drawn in a readable shade of it; the content keeps its
// colours.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum FindOption
    {
        WholeWord = 2,
        MatchCase = 4,
        NoHighlight = 8, // find without selecting
    };
    Q_DECLARE_FLAGS(FindOptions, FindOption)

    enum class FileType
    {
        Rtf,
        Text
    };

    explicit RichTextBox(QWidget *parent = nullptr);

    // The plain text: paragraphs and line breaks as CR LF.
    QString text() const;
    // Replaces the content by plain text (CR LF, LF or CR a paragraph break).
    void setText(const QString &text);
    // The whole document in the canonical RTF form.
    QString textRtf() const;
    // Replaces the content; text that is not RTF is shown as plain text.
    RtfReadResult setTextRtf(const QString &rtf);
    // The same from the bytes of an RTF file (code page 1252 outside the escapes).
    RtfReadResult setTextRtf(const QByteArray &rtf);

    int selStart() const;
    // Puts the caret there; nothing stays selected.
    void setSelStart(int position);
    int selLength() const;
    // Selects from the selection's start.
    void setSelLength(int length);
    void select(int start, int length);
    QString selText() const;
    // Replaces the selection: text beginning "{\rtf" as formatted content, other text as
    // plain text in the format at the caret, CR LF a paragraph break. The caret goes
    // after the insertion.
    void setSelText(const QString &text);
    // Replaces the selection by the texts in turn, each as setSelText does, in one step of
    // the undo history. Long content goes in a part at a time, each laid out on its own, and
    // after each part `goOn(done, total)` may answer the user; when it says stop, the box is
    // left as it was and false returned.
    using PartProgress = std::function<bool(int done, int total)>;
    bool setSelTexts(const QStringList &texts, const PartProgress &goOn);
    // Replaces the selection by a document as setSelText does by RTF: a text inserted many
    // times is read once.
    void setSelDocument(const QTextDocument &content);
    // The same insertion at a cursor of any document, for content put together apart.
    static void insertDocument(QTextCursor &cursor, const QTextDocument &content);
    // A document taken once for insertDocument's insertion, to be inserted many times.
    struct InsertableContent
    {
        QTextDocumentFragment fragment;
        QTextBlockFormat firstFormat;
        bool marks = false; // holds a paragraph mark
    };
    static InsertableContent insertable(const QTextDocument &content);
    static void insertContent(QTextCursor &cursor, const InsertableContent &content);
    QString selRtf() const;
    void setSelRtf(const QString &rtf);

    // Selection formatting; the getters say Qt::PartiallyChecked, an invalid colour, an
    // empty name or 0 when the selection mixes values.
    Qt::CheckState selBold() const;
    void setSelBold(bool on);
    Qt::CheckState selItalic() const;
    void setSelItalic(bool on);
    Qt::CheckState selUnderline() const;
    void setSelUnderline(bool on);
    QColor selColor() const;
    void setSelColor(const QColor &color);
    // Background; an invalid colour takes it away.
    void setSelBackground(const QColor &color);
    QString selFontName() const;
    void setSelFontName(const QString &name);
    double selFontSize() const;
    void setSelFontSize(double points);
    // The side the caret's paragraph stands on (left, right, centre or justified), in a
    // right-to-left paragraph too; setting left or right puts the paragraphs there.
    Qt::Alignment selAlignment() const;
    void setSelAlignment(Qt::Alignment alignment);

    // Looks for the text in text() from start to end (-1: the end), letter case ignored
    // unless MatchCase; selects it (unless NoHighlight) and returns its position, -1 when
    // it is not there. An empty text is never found.
    int find(const QString &what, int start = 0, int end = -1, FindOptions options = {});

    // Loads a file: RTF (a file that is not RTF is refused and the content kept) or
    // plain text in code page 1252. A damaged RTF file loads what could be read, and
    // *message says so.
    bool loadFile(const QString &path, QString *message = nullptr, FileType type = FileType::Rtf);
    // Saves the content atomically: the file is replaced only when it was written whole.
    bool saveFile(const QString &path, QString *message = nullptr,
                  FileType type = FileType::Rtf) const;

    // Lines as laid out (0-based), as the reading pane scrolls them.
    int lineCount() const;
    int firstVisibleLine() const;
    void scrollToLine(int line);

    // Prints the selection, or the whole text when nothing is selected.
    void selPrint(QPrinter *printer) const;

    // Conversions between positions in text() and in the document.
    int textPosition(int documentPosition) const;
    int documentPosition(int textPosition) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void keepColoursReadableLater();
    void keepColoursReadable();
    template <typename Edit> void changeContent(Edit edit);
    template <typename Get> Qt::CheckState selectionState(Get get) const;
    void mergeFormat(const QTextCharFormat &format);
    void insertFormatted(QTextCursor &cursor, const QString &rtf);

    bool m_readablePending = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RichTextBox::FindOptions)

} // namespace velnora
