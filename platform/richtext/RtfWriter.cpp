#include "RtfWriter.h"

#include "CodePages.h"
#include "ReadableText.h"
#include "RtfScripts.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace velnora {

namespace {

struct RunFormat
{
    int font = 0;
    int size = 24; // half-points
    bool bold = false;
    bool italic = false;
    int complexFont = 0;
    int complexSize = 24;
    bool complexBold = false;
    bool complexItalic = false;
    int eastAsianFont = -1; // only for a run that holds East Asian text
    bool underline = false;
    bool strike = false;
    int color = 0;
    int highlight = 0;
    int vAlign = 0;
};

struct ParaFormat
{
    int align = 0;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    bool rtl = false;

    bool operator==(const ParaFormat &) const = default;
};

const char kHex[] = "0123456789abcdef";

void appendEscaped(QString &out, QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == u'\\' || u == u'{' || u == u'}')
                out.append(u'\\');
            out.append(c);
            continue;
        }
        if (u == u'\t') {
            out.append(QLatin1String("\\tab "));
            continue;
        }
        if (u == QChar::LineSeparator) {
            out.append(QLatin1String("\\line "));
            continue;
        }
        if (u < 0x20)
            continue;
        const int b = cp1252Byte(c);
        if (b >= 0x80) {
            out.append(QLatin1String("\\'"));
            out.append(QLatin1Char(kHex[b >> 4]));
            out.append(QLatin1Char(kHex[b & 15]));
            continue;
        }
        // RTF numbers are signed 16-bit values.
        out.append(QLatin1String("\\u"));
        out.append(QString::number(u > 32767 ? int(u) - 65536 : int(u)));
        out.append(u'?');
    }
}

// Font names are escaped so that nothing before the first \fsN reads "fs": an "s"
// after an "f" of the output (a letter, or the last digit of a code such as "\'df") is
// written as its code.
void appendFontName(QString &out, QStringView name)
{
    for (const QChar c : name) {
        if (c == u';') {
            out.append(QLatin1String("\\'3b"));
            continue;
        }
        if ((c == u's' || c == u'S') && (out.endsWith(u'f') || out.endsWith(u'F'))) {
            out.append(c == u's' ? QLatin1String("\\'73") : QLatin1String("\\'53"));
            continue;
        }
        appendEscaped(out, QStringView(&c, 1));
    }
}

class Writer
{
public:
    explicit Writer(const QTextDocument &document) : m_document(document)
    {
        const QFont f = document.defaultFont();
        m_defaultFamily = f.family();
        m_defaultSize = f.pointSizeF() > 0 ? f.pointSizeF() : 12.0;
    }

    QString write(int from, int to);

private:
    int fontIndex(const QString &name)
    {
        const qsizetype i = m_fonts.indexOf(name);
        if (i >= 0)
            return int(i);
        m_fonts.append(name);
        return int(m_fonts.size() - 1);
    }
    int colorIndex(const QColor &color)
    {
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        const qsizetype i = m_colors.indexOf(rgb);
        if (i >= 0)
            return int(i) + 1;
        m_colors.append(rgb);
        return int(m_colors.size());
    }
    RunFormat runFormat(const QTextCharFormat &f, ScriptClass script, bool eastAsian);
    static ParaFormat paraFormat(const QTextBlock &block);
    void word(const char *name);
    void word(const char *name, int param);
    void changeTo(const RunFormat &run);
    void changeScriptsTo(const RunFormat &run);
    void paragraphStart(const QTextBlock &block);
    void text(QStringView text);
    void fragment(const QTextFragment &fragment, int from, int to);

    const QTextDocument &m_document;
    QString m_defaultFamily;
    double m_defaultSize = 12.0;
    QStringList m_fonts;
    QList<QRgb> m_colors;
    QString m_body;
    bool m_delimiter = false; // a control word waits for its blank
    bool m_started = false;   // the first character format has been written
    RunFormat m_run;
    // What \ab and \ai were last written as: -1 never, so that a reader takes them from
    // \b and \i.
    int m_complexBold = -1;
    int m_complexItalic = -1;
    int m_eastAsianFont = -1; // the last \dbch font written
    // The script classes of the paragraph part being written, made when a fragment needs
    // them.
    int m_classesBlock = -1;
    QList<ScriptClass> m_classes;
    int m_from = 0;
    int m_to = 0;
    bool m_paraStarted = false;
    ParaFormat m_para;
};

RunFormat Writer::runFormat(const QTextCharFormat &f, ScriptClass script, bool eastAsian)
{
    RunFormat r;
    const ScriptFaces faces = scriptFaces(f, script, m_defaultFamily, m_defaultSize);
    r.font = fontIndex(faces.latin.family);
    r.size = qMax(1, qRound(faces.latin.size * 2));
    r.bold = faces.latin.bold;
    r.italic = faces.latin.italic;
    r.complexFont = fontIndex(faces.complex.family);
    r.complexSize = qMax(1, qRound(faces.complex.size * 2));
    r.complexBold = faces.complex.bold;
    r.complexItalic = faces.complex.italic;
    if (eastAsian)
        r.eastAsianFont = fontIndex(faces.eastAsian);
    r.underline = f.fontUnderline();
    r.strike = f.fontStrikeOut();
    if (f.foreground().style() != Qt::NoBrush && !f.boolProperty(drawnTextColourProperty))
        r.color = colorIndex(f.foreground().color());
    if (f.background().style() != Qt::NoBrush)
        r.highlight = colorIndex(f.background().color());
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        r.vAlign = 1;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        r.vAlign = 2;
    return r;
}

ParaFormat Writer::paraFormat(const QTextBlock &block)
{
    ParaFormat p;
    const QTextBlockFormat f = block.blockFormat();
    // RTF's \ql and \qr name the side, whatever the direction.
    p.rtl = block.textDirection() == Qt::RightToLeft;
    const Qt::Alignment side = visibleAlignment(block);
    p.align = side == Qt::AlignJustify   ? 3
              : side == Qt::AlignHCenter ? 1
              : side == Qt::AlignRight   ? 2
                                         : 0;
    p.left = qRound(f.leftMargin() * 15);
    p.right = qRound(f.rightMargin() * 15);
    p.first = qRound(f.textIndent() * 15);
    p.before = qRound(f.topMargin() * 15);
    p.after = qRound(f.bottomMargin() * 15);
    return p;
}

void Writer::word(const char *name)
{
    m_body.append(u'\\');
    m_body.append(QLatin1String(name));
    m_delimiter = true;
}

void Writer::word(const char *name, int param)
{
    word(name);
    m_body.append(QString::number(param));
}

// The properties that differ by script, as one group of words whenever one of them
// changes: after "\rtlch" those of complex-script text (\afN \afsN \ab \ai), then
// "\dbch\afN" where East Asian text needs its font, after "\ltrch" those of all other
// text (\fN \fsN; its \b and \i come with the other run properties). The first run
// writes every font and size, later runs what changed. Readers that go by the words and
// readers that go by their place after \rtlch and \ltrch both find each set.
void Writer::changeScriptsTo(const RunFormat &run)
{
    const bool all = !m_started;
    const bool eastAsian = run.eastAsianFont >= 0 && run.eastAsianFont != m_eastAsianFont;
    if (!all && !eastAsian && run.font == m_run.font && run.size == m_run.size &&
        run.bold == m_run.bold && run.italic == m_run.italic &&
        run.complexFont == m_run.complexFont && run.complexSize == m_run.complexSize &&
        run.complexBold == m_run.complexBold && run.complexItalic == m_run.complexItalic)
        return;
    word("rtlch");
    if (all || run.complexFont != m_run.complexFont)
        word("af", run.complexFont);
    if (all || run.complexSize != m_run.complexSize)
        word("afs", run.complexSize);
    // Other readers take an unwritten \ab as off, ours as \b: write it where they differ.
    const auto associated = [&](const char *name, bool on, bool latin, int &written) {
        if (on && written != 1) {
            word(name);
            written = 1;
        } else if (!on && (written == 1 || (written < 0 && latin))) {
            word(name, 0);
            written = 0;
        }
    };
    associated("ab", run.complexBold, run.bold, m_complexBold);
    associated("ai", run.complexItalic, run.italic, m_complexItalic);
    if (eastAsian) {
        word("dbch");
        word("af", run.eastAsianFont);
        m_eastAsianFont = run.eastAsianFont;
    }
    word("ltrch");
    if (all || run.font != m_run.font)
        word("f", run.font);
    if (all || run.size != m_run.size)
        word("fs", run.size);
}

void Writer::changeTo(const RunFormat &run)
{
    const bool all = !m_started;
    changeScriptsTo(run);
    if (run.color != (all ? 0 : m_run.color))
        word("cf", run.color);
    if (run.highlight != (all ? 0 : m_run.highlight)) {
        word("highlight", run.highlight);
        m_body.append(u' ');
        m_delimiter = false;
    }
    // \b and \i follow \ltrch: readers that go by place take them as Latin too.
    if (run.bold != (all ? false : m_run.bold))
        run.bold ? word("b") : word("b", 0);
    if (run.italic != (all ? false : m_run.italic))
        run.italic ? word("i") : word("i", 0);
    if (run.underline != (all ? false : m_run.underline))
        run.underline ? word("ul") : word("ulnone");
    if (run.strike != (all ? false : m_run.strike))
        run.strike ? word("strike") : word("strike", 0);
    if (run.vAlign != (all ? 0 : m_run.vAlign))
        word(run.vAlign == 1 ? "super" : run.vAlign == 2 ? "sub" : "nosupersub");
    m_run = run;
    m_started = true;
}

void Writer::paragraphStart(const QTextBlock &block)
{
    const ParaFormat p = paraFormat(block);
    if (m_paraStarted && p == m_para)
        return;
    word("pard");
    if (p.rtl)
        word("rtlpar");
    if (p.align == 1)
        word("qc");
    else if (p.align == 2)
        word("qr");
    else if (p.align == 3)
        word("qj");
    else if (p.rtl)
        word("ql");
    if (p.left)
        word("li", p.left);
    if (p.right)
        word("ri", p.right);
    if (p.first)
        word("fi", p.first);
    if (p.before)
        word("sb", p.before);
    if (p.after)
        word("sa", p.after);
    m_para = p;
    m_paraStarted = true;
}

void Writer::text(QStringView text)
{
    if (text.isEmpty())
        return;
    if (m_delimiter) {
        m_body.append(u' ');
        m_delimiter = false;
    }
    appendEscaped(m_body, text);
    // A trailing control word ("\tab ", "\line ") carries its own blank.
}

void Writer::fragment(const QTextFragment &fragment, int from, int to)
{
    const QTextCharFormat format = fragment.charFormat();
    const QString t = fragment.text();
    const QStringView part = QStringView(t).mid(from - fragment.position(), to - from);
    // A format that shows one script and keeps another's differs between its scripts:
    // written script by script, as a reader of the written paragraph will class them.
    if (!keepsOtherScripts(format)) {
        changeTo(runFormat(format, ScriptClass::Latin, hasEastAsianText(part)));
        text(part);
        return;
    }
    const QTextBlock block = m_document.findBlock(from);
    const int writtenStart = qMax(m_from, block.position());
    if (m_classesBlock != block.blockNumber()) {
        const int writtenEnd = qMin(m_to, block.position() + block.length() - 1);
        m_classes = scriptClasses(
            block.text().mid(writtenStart - block.position(), writtenEnd - writtenStart));
        m_classesBlock = block.blockNumber();
    }
    for (int i = from; i < to;) {
        const ScriptClass script = m_classes[i - writtenStart];
        int end = i + 1;
        while (end < to && m_classes[end - writtenStart] == script)
            ++end;
        changeTo(runFormat(format, script, script == ScriptClass::EastAsian));
        text(part.mid(i - from, end - i));
        i = end;
    }
}

QString Writer::write(int from, int to)
{
    m_from = from;
    m_to = to;
    m_body.reserve(qMax(64, (to - from) * 2));
    for (QTextBlock block = m_document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = block.position();
        const int separator = start + block.length() - 1;
        paragraphStart(block);
        bool hadText = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const int fStart = qMax(from, fragment.position());
            const int fEnd = qMin(to, fragment.position() + fragment.length());
            if (fEnd <= fStart)
                continue;
            this->fragment(fragment, fStart, fEnd);
            hadText = true;
        }
        if (!hadText && (block.length() <= 1 || !m_started) && separator >= from)
            changeTo(runFormat(block.charFormat(), ScriptClass::Latin, false));
        if (separator < to && block.next().isValid()) {
            m_body.append(QLatin1String("\\par "));
            m_delimiter = false;
        }
    }
    if (!m_started)
        changeTo(runFormat(m_document.begin().charFormat(), ScriptClass::Latin, false));

    QString out;
    out.reserve(m_body.size() + 160);
    out.append(QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl"));
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        out.append(QLatin1String("{\\f"));
        out.append(QString::number(i));
        out.append(QLatin1String("\\fnil\\fcharset0 "));
        appendFontName(out, m_fonts[i]);
        out.append(QLatin1String(";}"));
    }
    out.append(QLatin1String("}{\\colortbl ;"));
    for (QRgb c : m_colors) {
        out.append(QLatin1String("\\red"));
        out.append(QString::number(qRed(c)));
        out.append(QLatin1String("\\green"));
        out.append(QString::number(qGreen(c)));
        out.append(QLatin1String("\\blue"));
        out.append(QString::number(qBlue(c)));
        out.append(u';');
    }
    out.append(QLatin1String("}\\viewkind4\\uc1"));
    out.append(m_body);
    out.append(u'}');
    return out;
}

} // namespace

QString writeRtf(const QTextDocument &document)
{
    return Writer(document).write(0, qMax(0, document.characterCount() - 1));
}

QString writeRtf(const QTextDocument &document, int from, int to)
{
    if (from > to)
        std::swap(from, to);
    from = qBound(0, from, qMax(0, document.characterCount() - 1));
    to = qBound(from, to, qMax(0, document.characterCount() - 1));
    return Writer(document).write(from, to);
}

QString writeRtfSelection(const QTextCursor &cursor)
{
    if (!cursor.document())
        return writeRtf(QTextDocument());
    return writeRtf(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

QString rtfEscapeText(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    appendEscaped(out, text);
    return out;
}

QString rtfEscapeFontName(QStringView name)
{
    QString out;
    out.reserve(name.size() + 8);
    appendFontName(out, name);
    return out;
}

} // namespace velnora
