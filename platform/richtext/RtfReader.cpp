#include "RtfReader.h"

#include "CodePages.h"
#include "ReadableText.h"
#include "RtfScripts.h"
#include "RtfTokenizer.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace velnora {

namespace {

// Bounds that keep hostile input cheap: deeper groups are read as skipped, longer
// input is cut.
constexpr int kMaxDepth = 200;
constexpr qsizetype kMaxInput = qsizetype(64) * 1024 * 1024;
constexpr int kMaxTableEntries = 4096;

enum class Dest
{
    Normal,
    Skip,
    FontTable,
    ColorTable
};

struct CharState
{
    int font = -1; // -1: the default font (\deffN)
    int size = 24; // half-points
    bool bold = false;
    bool italic = false;
    // The associated properties, which complex-script text takes. Unset (-1, or 0 for the
    // size) they follow the Latin ones, as in files whose writer never writes them.
    int complexFont = -1;
    int complexSize = 0;
    int complexBold = -1;
    int complexItalic = -1;
    int eastAsianFont = -1; // -1: the Latin font
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int color = 0;
    int highlight = 0;
    int vAlign = 0; // 1 superscript, 2 subscript

    bool operator==(const CharState &) const = default;
};

struct ParaState
{
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int align = 0; // 0 left, 1 centre, 2 right, 3 justified
    bool rtl = false;
};

// What an \afN names: the font of complex-script text after \rtlch or \ltrch (or
// neither), the East Asian font after \dbch, and after \loch or \hich a font for Latin
// characters, which the run's \fN names already.
enum class AssociatedFont
{
    Complex,
    EastAsian,
    Ignored
};

struct GroupState
{
    CharState chr;
    AssociatedFont associated = AssociatedFont::Complex;
    ParaState para;
    int uc = 1;
    Dest dest = Dest::Normal;
};

struct FontEntry
{
    int number = 0;
    int codePage = 1252;
    QString name;
};

enum class Kw
{
    FontTable,
    ColorTable,
    Ansi,
    AnsiCpg,
    Deff,
    ADeff,
    Uc,
    U,
    Bin,
    Plain,
    F,
    Fs,
    B,
    I,
    Af,
    Afs,
    Ab,
    Ai,
    RtlCh,
    LtrCh,
    DbCh,
    LoCh,
    HiCh,
    Ul,
    UlNone,
    Strike,
    Cf,
    Highlight,
    Super,
    Sub,
    NoSuperSub,
    Hidden,
    Par,
    Pard,
    Line,
    Tab,
    Li,
    Ri,
    Fi,
    Ql,
    Qc,
    Qr,
    Qj,
    Sa,
    Sb,
    RtlPar,
    LtrPar,
    Cell,
    Row,
    Red,
    Green,
    Blue,
    Charset,
    Cpg,
    EmDash,
    EnDash,
    LQuote,
    RQuote,
    LDblQuote,
    RDblQuote,
    Bullet,
    EmSpace,
    EnSpace,
    QmSpace,
    Zwj,
    Zwnj,
    LtrMark,
    RtlMark
};

const QHash<QStringView, Kw> &keywords()
{
    static const QHash<QStringView, Kw> table = {
        {u"fonttbl", Kw::FontTable},
        {u"colortbl", Kw::ColorTable},
        // Document
        {u"ansi", Kw::Ansi},
        {u"mac", Kw::Ansi},
        {u"ansicpg", Kw::AnsiCpg},
        {u"deff", Kw::Deff},
        {u"adeff", Kw::ADeff},
        {u"uc", Kw::Uc},
        {u"u", Kw::U},
        {u"bin", Kw::Bin},
        // Characters
        {u"plain", Kw::Plain},
        {u"f", Kw::F},
        {u"fs", Kw::Fs},
        {u"b", Kw::B},
        {u"i", Kw::I},
        {u"af", Kw::Af},
        {u"afs", Kw::Afs},
        {u"ab", Kw::Ab},
        {u"ai", Kw::Ai},
        {u"rtlch", Kw::RtlCh},
        {u"ltrch", Kw::LtrCh},
        {u"dbch", Kw::DbCh},
        {u"loch", Kw::LoCh},
        {u"hich", Kw::HiCh},
        {u"ul", Kw::Ul},
        {u"uld", Kw::Ul},
        {u"uldb", Kw::Ul},
        {u"ulw", Kw::Ul},
        {u"ulth", Kw::Ul},
        {u"uldash", Kw::Ul},
        {u"ulwave", Kw::Ul},
        {u"ulnone", Kw::UlNone},
        {u"strike", Kw::Strike},
        {u"striked", Kw::Strike},
        {u"cf", Kw::Cf},
        {u"highlight", Kw::Highlight},
        {u"cb", Kw::Highlight},
        {u"chcbpat", Kw::Highlight},
        {u"super", Kw::Super},
        {u"sub", Kw::Sub},
        {u"nosupersub", Kw::NoSuperSub},
        {u"v", Kw::Hidden},
        // Paragraphs
        {u"par", Kw::Par},
        {u"sect", Kw::Par},
        {u"page", Kw::Par},
        {u"pard", Kw::Pard},
        {u"line", Kw::Line},
        {u"tab", Kw::Tab},
        {u"li", Kw::Li},
        {u"ri", Kw::Ri},
        {u"fi", Kw::Fi},
        {u"ql", Kw::Ql},
        {u"qc", Kw::Qc},
        {u"qr", Kw::Qr},
        {u"qj", Kw::Qj},
        {u"sa", Kw::Sa},
        {u"sb", Kw::Sb},
        {u"rtlpar", Kw::RtlPar},
        {u"ltrpar", Kw::LtrPar},
        {u"cell", Kw::Cell},
        {u"row", Kw::Row},
        // Tables
        {u"red", Kw::Red},
        {u"green", Kw::Green},
        {u"blue", Kw::Blue},
        {u"fcharset", Kw::Charset},
        {u"cpg", Kw::Cpg},
        // Special characters
        {u"emdash", Kw::EmDash},
        {u"endash", Kw::EnDash},
        {u"lquote", Kw::LQuote},
        {u"rquote", Kw::RQuote},
        {u"ldblquote", Kw::LDblQuote},
        {u"rdblquote", Kw::RDblQuote},
        {u"bullet", Kw::Bullet},
        {u"emspace", Kw::EmSpace},
        {u"enspace", Kw::EnSpace},
        {u"qmspace", Kw::QmSpace},
        {u"zwj", Kw::Zwj},
        {u"zwnj", Kw::Zwnj},
        {u"ltrmark", Kw::LtrMark},
        {u"rtlmark", Kw::RtlMark},
    };
    return table;
}

// Receives the document as the parser reads it.
class Sink
{
public:
    virtual ~Sink() = default;
    virtual void text(const QString &run, const CharState &chr) = 0;
    virtual void paragraph(const ParaState &para, const CharState &chr) = 0;
    virtual void finish(const ParaState &para, const CharState &chr) = 0;
};

class Parser
{
public:
    Parser(QStringView source, Sink &sink) : m_tokens(source), m_sink(sink) {}

    RtfReadResult run();

    const std::vector<QColor> &colors() const { return m_colors; }
    const FontEntry *font(int number) const;
    int defaultFont() const { return m_defaultFont; }
    int defaultComplexFont() const { return m_defaultComplexFont; }

private:
    GroupState &state() { return m_stack.back(); }
    void fault(const QString &message);
    void noteLoss(QStringView destination);
    void appendText(QStringView text);
    void appendChar(QChar c);
    void flush();
    void word(const RtfToken &token);
    void symbol(const RtfToken &token);
    void hex(const RtfToken &token);
    void textToken(QStringView text);
    void commitFont();
    int entryCodePage() const;
    void commitColor();
    int codePage();

    RtfTokenizer m_tokens;
    Sink &m_sink;
    std::vector<GroupState> m_stack;
    int m_overflow = 0; // groups opened beyond the depth limit
    bool m_star = false;
    int m_ucSkip = 0;
    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    int m_defaultComplexFont = -1; // \adeffN

    QString m_buffer;
    CharState m_bufferFormat;

    std::vector<FontEntry> m_fonts;
    // Font number to position in m_fonts: every escaped character asks for its font.
    QHash<int, size_t> m_fontIndex;
    FontEntry m_entry;
    int m_entryCharset = -1;
    int m_entryCodePage = 0; // \cpgN of the entry, 0 when none
    bool m_entryOpen = false;

    std::vector<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;

    RtfReadResult m_result;
};

const FontEntry *Parser::font(int number) const
{
    const auto it = m_fontIndex.constFind(number);
    return it == m_fontIndex.constEnd() ? nullptr : &m_fonts[*it];
}

void Parser::noteLoss(QStringView destination)
{
    // Also inside a group skipped already: pictures stand in the \*\shppict group.
    if (destination == u"pict" || destination == u"object" || destination == u"shp")
        m_result.droppedPictures = true;
    else if (destination == u"footnote" || destination.startsWith(u"header") ||
             destination.startsWith(u"footer"))
        m_result.droppedNotes = true;
}

void Parser::fault(const QString &message)
{
    if (!m_result.damaged) {
        m_result.damaged = true;
        m_result.message = message;
    }
}

int Parser::codePage()
{
    const int number = state().chr.font < 0 ? m_defaultFont : state().chr.font;
    const FontEntry *f = font(number);
    return f ? f->codePage : m_ansiCodePage;
}

void Parser::flush()
{
    if (m_buffer.isEmpty())
        return;
    m_sink.text(m_buffer, m_bufferFormat);
    m_buffer.clear();
}

void Parser::appendText(QStringView text)
{
    if (text.isEmpty())
        return;
    switch (state().dest) {
    case Dest::Normal:
        if (state().chr.hidden)
            return;
        if (!m_buffer.isEmpty() && !(m_bufferFormat == state().chr))
            flush();
        m_bufferFormat = state().chr;
        m_buffer.append(text);
        return;
    case Dest::FontTable:
        for (QChar c : text) {
            if (c == u';')
                commitFont();
            else if (m_entry.name.size() < 256)
                m_entry.name.append(c);
        }
        m_entryOpen = true;
        return;
    case Dest::ColorTable:
        for (QChar c : text) {
            if (c == u';')
                commitColor();
        }
        return;
    case Dest::Skip:
        return;
    }
}

void Parser::appendChar(QChar c)
{
    appendText(QStringView(&c, 1));
}

int Parser::entryCodePage() const
{
    if (m_entryCodePage > 0)
        return m_entryCodePage;
    return codePageForCharset(qMax(0, m_entryCharset), m_ansiCodePage);
}

void Parser::commitFont()
{
    if (int(m_fonts.size()) < kMaxTableEntries) {
        FontEntry entry = m_entry;
        entry.name = entry.name.trimmed();
        entry.codePage = entryCodePage();
        const auto known = m_fontIndex.constFind(entry.number);
        if (known != m_fontIndex.constEnd()) {
            m_fonts[*known] = entry;
        } else {
            m_fontIndex.insert(entry.number, m_fonts.size());
            m_fonts.push_back(entry);
        }
    }
    m_entry.name.clear();
    m_entryOpen = false;
}

void Parser::commitColor()
{
    if (int(m_colors.size()) < kMaxTableEntries) {
        if (m_red < 0 && m_green < 0 && m_blue < 0)
            m_colors.push_back(QColor()); // the automatic entry
        else
            m_colors.push_back(
                QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
    }
    m_red = m_green = m_blue = -1;
}

void Parser::textToken(QStringView text)
{
    // Raw line breaks are not text in RTF; other control characters are junk.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool plain = c >= 0x20 && (c < 0x7F || c >= 0xA0) && m_ucSkip == 0;
        if (plain)
            continue;
        appendText(text.mid(start, i - start));
        start = i + 1;
        if (m_ucSkip > 0) {
            if (c != u'\r' && c != u'\n')
                --m_ucSkip;
            continue;
        }
        if (c == u'\t')
            appendChar(QChar(u'\t'));
        else if (c >= 0x80 && c < 0xA0)
            appendChar(codePageChar(1252, uchar(c)));
    }
    appendText(text.mid(start));
}

void Parser::hex(const RtfToken &token)
{
    if (token.hex < 0) {
        fault(QStringLiteral("The RTF text holds a broken character code."));
        return;
    }
    if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
    }
    if (state().dest == Dest::FontTable) {
        const int cp = entryCodePage();
        if (m_entry.name.size() < 256)
            m_entry.name.append(codePageChar(cp, uchar(token.hex)));
        return;
    }
    if (state().dest != Dest::Normal)
        return;
    // Control characters are no text, escaped or not.
    if ((token.hex < 0x20 && token.hex != u'\t') || token.hex == 0x7F)
        return;
    appendChar(codePageChar(codePage(), uchar(token.hex)));
}

void Parser::symbol(const RtfToken &token)
{
    m_ucSkip = 0;
    switch (token.symbol) {
    case u'\\':
    case u'{':
    case u'}':
        appendChar(QChar(token.symbol));
        return;
    case u'~':
        appendChar(QChar(0x00A0));
        return;
    case u'-':
        appendChar(QChar(0x00AD));
        return;
    case u'_':
        appendChar(QChar(0x2011));
        return;
    case u'*':
        m_star = true;
        return;
    case u'\n':
    case u'\r':
        if (state().dest == Dest::Normal) {
            flush();
            m_sink.paragraph(state().para, state().chr);
        }
        return;
    default:
        return;
    }
}

void Parser::word(const RtfToken &token)
{
    const bool star = m_star;
    m_star = false;
    if (isSkippedDestination(token.name)) {
        noteLoss(token.name);
        flush();
        state().dest = Dest::Skip;
        return;
    }
    const auto it = keywords().constFind(token.name);
    if (it == keywords().constEnd()) {
        // An unknown destination marked with \* is skipped with its group.
        if (star)
            state().dest = Dest::Skip;
        return;
    }
    const Kw kw = *it;
    const int param = token.param;
    const bool on = !token.hasParam || param != 0;
    GroupState &s = state();

    if (kw != Kw::U)
        m_ucSkip = 0;

    if (star && kw != Kw::FontTable && kw != Kw::ColorTable) {
        flush();
        s.dest = Dest::Skip;
        return;
    }
    if (kw == Kw::Bin) {
        m_tokens.skip(token.hasParam ? param : 0);
        return;
    }
    if (s.dest == Dest::Skip)
        return;

    if (s.dest == Dest::FontTable) {
        switch (kw) {
        case Kw::F:
            if (m_entryOpen && !m_entry.name.trimmed().isEmpty())
                commitFont();
            m_entry.number = param;
            m_entryCharset = -1;
            m_entryCodePage = 0;
            m_entryOpen = true;
            break;
        case Kw::Charset:
            m_entryCharset = param;
            break;
        case Kw::Cpg:
            m_entryCodePage = isSupportedCodePage(param) ? param : 0;
            break;
        default:
            break;
        }
        return;
    }
    if (s.dest == Dest::ColorTable) {
        switch (kw) {
        case Kw::Red:
            m_red = param;
            break;
        case Kw::Green:
            m_green = param;
            break;
        case Kw::Blue:
            m_blue = param;
            break;
        default:
            break;
        }
        return;
    }

    switch (kw) {
    case Kw::FontTable:
        flush();
        s.dest = Dest::FontTable;
        m_entry = FontEntry();
        m_entryCharset = -1;
        m_entryCodePage = 0;
        m_entryOpen = false;
        return;
    case Kw::ColorTable:
        flush();
        s.dest = Dest::ColorTable;
        m_red = m_green = m_blue = -1;
        return;
    case Kw::Ansi:
        m_ansiCodePage = 1252;
        return;
    case Kw::AnsiCpg:
        m_ansiCodePage = isSupportedCodePage(param) ? param : 1252;
        return;
    case Kw::Deff:
        m_defaultFont = param;
        return;
    case Kw::ADeff:
        m_defaultComplexFont = param;
        return;
    case Kw::Uc:
        s.uc = qBound(0, param, 16);
        return;
    case Kw::U: {
        const int code = param < 0 ? param + 65536 : param;
        // Control characters are no text, as elsewhere in the document.
        if (code == u'\t' || (code >= 0x20 && code != 0x7F && code <= 0xFFFF))
            appendChar(QChar(char16_t(code)));
        m_ucSkip = s.uc;
        return;
    }
    case Kw::Plain:
        s.chr = CharState();
        s.associated = AssociatedFont::Complex;
        return;
    case Kw::F:
        s.chr.font = param;
        return;
    case Kw::Fs:
        s.chr.size = token.hasParam && param > 0 ? qMin(param, largestRtfFontSize) : 24;
        return;
    case Kw::B:
        s.chr.bold = on;
        return;
    case Kw::I:
        s.chr.italic = on;
        return;
    case Kw::Af:
        if (s.associated == AssociatedFont::Complex)
            s.chr.complexFont = param;
        else if (s.associated == AssociatedFont::EastAsian)
            s.chr.eastAsianFont = param;
        return;
    case Kw::Afs:
        s.chr.complexSize = token.hasParam && param > 0 ? qMin(param, largestRtfFontSize) : 24;
        return;
    case Kw::Ab:
        s.chr.complexBold = on ? 1 : 0;
        return;
    case Kw::Ai:
        s.chr.complexItalic = on ? 1 : 0;
        return;
    case Kw::RtlCh:
    case Kw::LtrCh:
        s.associated = AssociatedFont::Complex;
        return;
    case Kw::DbCh:
        s.associated = AssociatedFont::EastAsian;
        return;
    case Kw::LoCh:
    case Kw::HiCh:
        s.associated = AssociatedFont::Ignored;
        return;
    case Kw::Ul:
        s.chr.underline = on;
        return;
    case Kw::UlNone:
        s.chr.underline = false;
        return;
    case Kw::Strike:
        s.chr.strike = on;
        return;
    case Kw::Hidden:
        s.chr.hidden = on;
        return;
    case Kw::Cf:
        s.chr.color = qMax(0, param);
        return;
    case Kw::Highlight:
        s.chr.highlight = qMax(0, param);
        return;
    case Kw::Super:
        s.chr.vAlign = on ? 1 : 0;
        return;
    case Kw::Sub:
        s.chr.vAlign = on ? 2 : 0;
        return;
    case Kw::NoSuperSub:
        s.chr.vAlign = 0;
        return;
    case Kw::Par:
    case Kw::Row:
        flush();
        m_sink.paragraph(s.para, s.chr);
        return;
    case Kw::Pard:
        s.para = ParaState();
        return;
    case Kw::Line:
        appendChar(QChar(QChar::LineSeparator));
        return;
    case Kw::Cell:
        m_result.flattenedTables = true;
        appendChar(QChar(u'\t'));
        return;
    case Kw::Tab:
        appendChar(QChar(u'\t'));
        return;
    case Kw::Li:
        s.para.left = param;
        return;
    case Kw::Ri:
        s.para.right = param;
        return;
    case Kw::Fi:
        s.para.first = param;
        return;
    case Kw::Sa:
        s.para.after = std::clamp(param, -largestRtfSpacing, largestRtfSpacing);
        return;
    case Kw::Sb:
        s.para.before = std::clamp(param, -largestRtfSpacing, largestRtfSpacing);
        return;
    case Kw::Ql:
        s.para.align = 0;
        return;
    case Kw::Qc:
        s.para.align = 1;
        return;
    case Kw::Qr:
        s.para.align = 2;
        return;
    case Kw::Qj:
        s.para.align = 3;
        return;
    case Kw::RtlPar:
        s.para.rtl = true;
        return;
    case Kw::LtrPar:
        s.para.rtl = false;
        return;
    case Kw::EmDash:
        appendChar(QChar(0x2014));
        return;
    case Kw::EnDash:
        appendChar(QChar(0x2013));
        return;
    case Kw::LQuote:
        appendChar(QChar(0x2018));
        return;
    case Kw::RQuote:
        appendChar(QChar(0x2019));
        return;
    case Kw::LDblQuote:
        appendChar(QChar(0x201C));
        return;
    case Kw::RDblQuote:
        appendChar(QChar(0x201D));
        return;
    case Kw::Bullet:
        appendChar(QChar(0x2022));
        return;
    case Kw::EmSpace:
        appendChar(QChar(0x2003));
        return;
    case Kw::EnSpace:
        appendChar(QChar(0x2002));
        return;
    case Kw::QmSpace:
        appendChar(QChar(0x2005));
        return;
    case Kw::Zwj:
        appendChar(QChar(0x200D));
        return;
    case Kw::Zwnj:
        appendChar(QChar(0x200C));
        return;
    case Kw::LtrMark:
        appendChar(QChar(0x200E));
        return;
    case Kw::RtlMark:
        appendChar(QChar(0x200F));
        return;
    default:
        return;
    }
}

RtfReadResult Parser::run()
{
    m_result.isRtf = true;
    m_stack.reserve(32);
    m_stack.push_back(GroupState());
    m_stack.back().dest = Dest::Skip; // nothing counts before the document's own group
    bool opened = false;
    bool closed = false;
    RtfToken token;
    while (m_tokens.next(token)) {
        if (closed) {
            // Anything after the document's closing brace is not part of it.
            break;
        }
        if (m_overflow > 0) {
            if (token.kind == RtfToken::GroupOpen)
                ++m_overflow;
            else if (token.kind == RtfToken::GroupClose)
                --m_overflow;
            continue;
        }
        switch (token.kind) {
        case RtfToken::GroupOpen:
            m_ucSkip = 0;
            m_star = false;
            if (int(m_stack.size()) > kMaxDepth) {
                fault(QStringLiteral("The RTF text is nested too deeply."));
                m_overflow = 1;
                break;
            }
            if (!opened) {
                opened = true;
                GroupState root;
                m_stack.push_back(root);
                break;
            }
            m_stack.push_back(m_stack.back());
            if (m_stack.back().dest == Dest::FontTable) {
                if (m_entryOpen && !m_entry.name.trimmed().isEmpty())
                    commitFont();
                m_entry = FontEntry();
                m_entryCharset = -1;
                m_entryCodePage = 0;
                m_entryOpen = false;
            }
            break;
        case RtfToken::GroupClose:
            m_ucSkip = 0;
            m_star = false;
            if (m_stack.back().dest == Dest::FontTable && m_entryOpen &&
                !m_entry.name.trimmed().isEmpty())
                commitFont();
            if (m_stack.size() <= 2) {
                flush();
                closed = true;
                break;
            }
            m_stack.pop_back();
            break;
        case RtfToken::Word:
            word(token);
            break;
        case RtfToken::Symbol:
            symbol(token);
            break;
        case RtfToken::Hex:
            hex(token);
            break;
        case RtfToken::Text:
            textToken(token.name);
            break;
        case RtfToken::End:
            break;
        }
    }
    if (!closed)
        fault(QStringLiteral("The RTF text ends before its last closing brace."));
    flush();
    m_sink.finish(state().para, state().chr);
    return m_result;
}

class DocumentSink : public Sink
{
public:
    // One edit block: the document tells its layout and views once, at the end.
    explicit DocumentSink(QTextDocument *document) : m_cursor(document)
    {
        m_cursor.beginEditBlock();
    }
    ~DocumentSink() override { m_cursor.endEditBlock(); }
    void setParser(const Parser *parser) { m_parser = parser; }

    void text(const QString &run, const CharState &chr) override
    {
        const Formats &f = formats(chr);
        // A run whose scripts look different is formatted script by script once its
        // paragraph is complete: characters without a script go with their neighbours.
        if (!f.uniform)
            m_mixed.push_back({m_cursor.position(), int(run.size()), f});
        m_cursor.insertText(run, f.latin);
    }
    void paragraph(const ParaState &para, const CharState &chr) override
    {
        closeBlock(para, chr);
        m_cursor.insertBlock();
    }
    void finish(const ParaState &para, const CharState &chr) override { closeBlock(para, chr); }

private:
    struct Formats
    {
        QTextCharFormat latin;
        QTextCharFormat complex;
        QTextCharFormat eastAsian;
        bool uniform = true;
    };
    struct MixedRun
    {
        int position;
        int length;
        Formats formats;
    };

    void closeBlock(const ParaState &para, const CharState &chr)
    {
        m_cursor.setBlockFormat(blockFormat(para));
        // An empty paragraph keeps the format in effect, which sets its height.
        if (m_cursor.block().length() <= 1)
            m_cursor.setBlockCharFormat(formats(chr).latin);
        if (!m_mixed.empty())
            formatMixedRuns();
    }

    void formatMixedRuns()
    {
        const QTextBlock block = m_cursor.block();
        const QList<ScriptClass> classes = scriptClasses(block.text());
        QTextCursor c(m_cursor.document());
        for (const MixedRun &run : m_mixed) {
            const int from = run.position - block.position();
            for (int i = from; i < from + run.length;) {
                const ScriptClass script = classes[i];
                int end = i + 1;
                while (end < from + run.length && classes[end] == script)
                    ++end;
                if (script != ScriptClass::Latin) {
                    c.setPosition(block.position() + i);
                    c.setPosition(block.position() + end, QTextCursor::KeepAnchor);
                    c.setCharFormat(script == ScriptClass::Complex ? run.formats.complex
                                                                   : run.formats.eastAsian);
                }
                i = end;
            }
        }
        m_mixed.clear();
    }

    static QTextBlockFormat blockFormat(const ParaState &para)
    {
        QTextBlockFormat f;
        // The direction is always set, or Qt would take it from the text. Left and right
        // are absolute: in a right-to-left block Qt's plain AlignRight is the left edge.
        const Qt::Alignment absolute = para.rtl ? Qt::AlignAbsolute : Qt::Alignment();
        switch (para.align) {
        case 1:
            f.setAlignment(Qt::AlignHCenter);
            break;
        case 2:
            f.setAlignment(Qt::AlignRight | absolute);
            break;
        case 3:
            f.setAlignment(Qt::AlignJustify);
            break;
        default:
            if (para.rtl)
                f.setAlignment(Qt::AlignLeft | absolute);
            break;
        }
        if (para.left)
            f.setLeftMargin(para.left / 15.0);
        if (para.right)
            f.setRightMargin(para.right / 15.0);
        if (para.first)
            f.setTextIndent(para.first / 15.0);
        if (para.before)
            f.setTopMargin(para.before / 15.0);
        if (para.after)
            f.setBottomMargin(para.after / 15.0);
        f.setLayoutDirection(para.rtl ? Qt::RightToLeft : Qt::LeftToRight);
        return f;
    }

    QString fontName(int number) const
    {
        const FontEntry *font = m_parser->font(number);
        return font ? font->name : QString();
    }

    ScriptFaces faces(const CharState &chr) const
    {
        ScriptFaces faces;
        const int latinFont = chr.font < 0 ? m_parser->defaultFont() : chr.font;
        faces.latin = {fontName(latinFont), chr.size / 2.0, chr.bold, chr.italic};
        const int complexFont = chr.complexFont >= 0 ? chr.complexFont
                                : m_parser->defaultComplexFont() >= 0
                                    ? m_parser->defaultComplexFont()
                                    : latinFont;
        faces.complex = {complexFont == latinFont ? faces.latin.family : fontName(complexFont),
                         chr.complexSize > 0 ? chr.complexSize / 2.0 : faces.latin.size,
                         chr.complexBold >= 0 ? chr.complexBold == 1 : chr.bold,
                         chr.complexItalic >= 0 ? chr.complexItalic == 1 : chr.italic};
        faces.eastAsian = chr.eastAsianFont >= 0 && chr.eastAsianFont != latinFont
                              ? fontName(chr.eastAsianFont)
                              : faces.latin.family;
        return faces;
    }

    const Formats &formats(const CharState &chr)
    {
        if (m_hasLast && m_last == chr)
            return m_lastFormats;
        QTextCharFormat f;
        if (chr.underline)
            f.setFontUnderline(true);
        if (chr.strike)
            f.setFontStrikeOut(true);
        const auto &colors = m_parser->colors();
        const bool coloured =
            chr.color > 0 && chr.color < int(colors.size()) && colors[chr.color].isValid();
        if (coloured)
            f.setForeground(colors[chr.color]);
        if (chr.highlight > 0 && chr.highlight < int(colors.size()) &&
            colors[chr.highlight].isValid()) {
            f.setBackground(colors[chr.highlight]);
            if (!coloured) {
                f.setForeground(readableOn(colors[chr.highlight]));
                f.setProperty(drawnTextColourProperty, true);
            }
        }
        if (chr.vAlign == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (chr.vAlign == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);

        const ScriptFaces all = faces(chr);
        m_lastFormats.uniform = all.uniform();
        m_lastFormats.latin = f;
        setScriptFaces(m_lastFormats.latin, all, ScriptClass::Latin);
        if (m_lastFormats.uniform) {
            m_lastFormats.complex = m_lastFormats.eastAsian = m_lastFormats.latin;
        } else {
            m_lastFormats.complex = f;
            setScriptFaces(m_lastFormats.complex, all, ScriptClass::Complex);
            m_lastFormats.eastAsian = f;
            setScriptFaces(m_lastFormats.eastAsian, all, ScriptClass::EastAsian);
        }
        m_last = chr;
        m_hasLast = true;
        return m_lastFormats;
    }

    QTextCursor m_cursor;
    const Parser *m_parser = nullptr;
    CharState m_last;
    Formats m_lastFormats;
    bool m_hasLast = false;
    std::vector<MixedRun> m_mixed; // runs of the open paragraph
};

class PlainTextSink : public Sink
{
public:
    QString result;

    void text(const QString &run, const CharState &) override
    {
        const qsizetype from = result.size();
        result.append(run);
        if (run.contains(QChar(QChar::LineSeparator))) {
            const QString lines =
                result.mid(from).replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
            result.truncate(from);
            result.append(lines);
        }
    }
    void paragraph(const ParaState &, const CharState &) override
    {
        result.append(QStringLiteral("\r\n"));
    }
    void finish(const ParaState &, const CharState &) override {}
};

void insertPlainText(QStringView text, QTextDocument *document)
{
    // Line breaks become paragraphs; other control characters are junk.
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            t.append(u'\n');
        } else if (c == u'\n' || c == u'\t' || (c >= 0x20 && c < 0x7F) || c >= 0xA0) {
            t.append(QChar(c));
        } else if (c >= 0x80) {
            t.append(codePageChar(1252, uchar(c)));
        }
    }
    // Left to right, as RTF without \rtlpar and as the documents written from it: a text
    // that begins with Arabic keeps its first words at the left.
    QTextCursor cursor(document);
    QTextBlockFormat leftToRight;
    leftToRight.setLayoutDirection(Qt::LeftToRight);
    cursor.setBlockFormat(leftToRight);
    cursor.insertText(t);
}

RtfReadResult readInto(QStringView rtf, QTextDocument *document)
{
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    RtfReadResult result;
    if (!isRtfText(rtf)) {
        insertPlainText(rtf, document);
        result.message = QStringLiteral("The text is not in RTF format.");
    } else {
        const bool tooLong = rtf.size() > kMaxInput;
        DocumentSink sink(document);
        Parser parser(tooLong ? rtf.left(kMaxInput) : rtf, sink);
        sink.setParser(&parser);
        result = parser.run();
        if (tooLong) {
            result.damaged = true;
            result.message =
                QStringLiteral("The RTF text is too long; only its beginning was read.");
        }
    }
    document->setUndoRedoEnabled(undo);
    return result;
}

} // namespace

bool isRtfText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i).startsWith(u"{\\rtf");
}

RtfReadResult readRtf(const QString &rtf, QTextDocument *document)
{
    return readInto(rtf, document);
}

RtfReadResult readRtf(const QByteArray &rtf, QTextDocument *document)
{
    // Bytes outside the escapes are code page 1252; the parser maps 0x80 to 0x9F itself,
    // and Latin-1 equals code page 1252 elsewhere.
    return readInto(QString::fromLatin1(rtf), document);
}

QString rtfToPlainText(const QString &rtf)
{
    if (!isRtfText(rtf))
        return rtf;
    PlainTextSink sink;
    Parser parser(QStringView(rtf).left(kMaxInput), sink);
    parser.run();
    return sink.result;
}

} // namespace velnora
