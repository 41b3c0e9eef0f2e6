#include "RtfEdit.h"

#include "CodePages.h"
#include "RtfScripts.h"
#include "RtfTokenizer.h"
#include "RtfWriter.h"

#include <vector>

namespace velnora {

namespace {

enum class Place
{
    Outside,
    Text,
    FontTable,
    ColorTable,
    Other
};

struct Group
{
    Place place = Place::Text;
    bool bold = false;
    int complexBold = -1; // \ab: -1 unset (complex-script text follows \b), 0 off, 1 on
    int highlight = 0;
    int uc = 1;
};

// Walks the tokens and keeps what the edits need to know of each: where it stands
// (document text, font table, colour table, another destination) and the bold and
// highlight state in effect.
class Walker
{
public:
    explicit Walker(QStringView source) : m_source(source), m_tokens(source) {}

    bool next()
    {
        const bool star = m_star;
        m_star = false;
        if (!m_tokens.next(m_token))
            return false;
        switch (m_token.kind) {
        case RtfToken::GroupOpen:
            if (m_stack.empty())
                m_stack.push_back(Group());
            else
                m_stack.push_back(m_stack.back());
            break;
        case RtfToken::GroupClose:
            if (!m_stack.empty())
                m_stack.pop_back();
            break;
        case RtfToken::Symbol:
            m_star = m_token.symbol == u'*';
            break;
        case RtfToken::Word:
            if (m_stack.empty())
                break;
            if (m_token.name == u"bin") {
                m_tokens.skip(m_token.param);
                break;
            }
            if (star || isSkippedDestination(m_token.name))
                m_stack.back().place = Place::Other;
            else if (m_token.name == u"fonttbl")
                m_stack.back().place = Place::FontTable;
            else if (m_token.name == u"colortbl")
                m_stack.back().place = Place::ColorTable;
            else if (m_token.name == u"b")
                m_stack.back().bold = !m_token.hasParam || m_token.param != 0;
            else if (m_token.name == u"ab")
                m_stack.back().complexBold = !m_token.hasParam || m_token.param != 0 ? 1 : 0;
            else if (m_token.name == u"highlight")
                m_stack.back().highlight = qMax(0, m_token.param);
            else if (m_token.name == u"plain") {
                m_stack.back().bold = false;
                m_stack.back().complexBold = -1;
                m_stack.back().highlight = 0;
            } else if (m_token.name == u"uc")
                m_stack.back().uc = qBound(0, m_token.param, 16);
            break;
        default:
            break;
        }
        return true;
    }

    const RtfToken &token() const { return m_token; }
    Place place() const { return m_stack.empty() ? Place::Outside : m_stack.back().place; }
    int depth() const { return int(m_stack.size()); }
    bool bold() const { return !m_stack.empty() && m_stack.back().bold; }
    int complexBold() const { return m_stack.empty() ? -1 : m_stack.back().complexBold; }
    int highlight() const { return m_stack.empty() ? 0 : m_stack.back().highlight; }
    int uc() const { return m_stack.empty() ? 1 : m_stack.back().uc; }
    QStringView source() const { return m_source; }

private:
    QStringView m_source;
    RtfTokenizer m_tokens;
    RtfToken m_token;
    std::vector<Group> m_stack;
    bool m_star = false;
};

struct Splice
{
    qsizetype begin;
    qsizetype end;
    QString text;
};

QString applySplices(const QString &source, const QList<Splice> &splices)
{
    if (splices.isEmpty())
        return source;
    QString out;
    out.reserve(source.size() + splices.size() * 16);
    qsizetype pos = 0;
    for (const Splice &s : splices) {
        out.append(QStringView(source).mid(pos, s.begin - pos));
        out.append(s.text);
        pos = s.end;
    }
    out.append(QStringView(source).mid(pos));
    return out;
}

// A run of visible characters between two control words, with the source span of each.
struct Segment
{
    QString text;
    QList<qsizetype> begins;
    QList<qsizetype> ends;
    bool bold = false;
    int complexBold = -1;
    int highlight = 0;

    void clear()
    {
        text.clear();
        begins.clear();
        ends.clear();
    }
    void add(QChar c, qsizetype b, qsizetype e)
    {
        text.append(c);
        begins.append(b);
        ends.append(e);
    }
};

// Calls handle(segment) for every run of text at `where`.
template <typename Handle> void forEachSegment(const QString &rtf, Place where, Handle handle)
{
    Walker walker(rtf);
    Segment segment;
    int fallback = 0; // characters of a \uN fallback still to join to it
    auto close = [&] {
        if (!segment.text.isEmpty())
            handle(segment);
        segment.clear();
        fallback = 0;
    };
    while (walker.next()) {
        const RtfToken &t = walker.token();
        const bool here = walker.place() == where;
        switch (t.kind) {
        case RtfToken::Text: {
            if (!here) {
                close();
                break;
            }
            if (segment.text.isEmpty()) {
                segment.bold = walker.bold();
                segment.complexBold = walker.complexBold();
                segment.highlight = walker.highlight();
            }
            for (qsizetype i = 0; i < t.name.size(); ++i) {
                const QChar c = t.name[i];
                const qsizetype at = t.begin + i;
                if (c == u'\r' || c == u'\n')
                    continue;
                if (fallback > 0 && !segment.ends.isEmpty()) {
                    segment.ends.last() = at + 1;
                    --fallback;
                    continue;
                }
                segment.add(c, at, at + 1);
            }
            break;
        }
        case RtfToken::Hex:
            if (!here || t.hex < 0) {
                close();
                break;
            }
            if (fallback > 0 && !segment.ends.isEmpty()) {
                segment.ends.last() = t.end;
                --fallback;
                break;
            }
            if (segment.text.isEmpty()) {
                segment.bold = walker.bold();
                segment.complexBold = walker.complexBold();
                segment.highlight = walker.highlight();
            }
            segment.add(codePageChar(1252, uchar(t.hex)), t.begin, t.end);
            break;
        case RtfToken::Symbol:
            if (here &&
                (t.symbol == u'\\' || t.symbol == u'{' || t.symbol == u'}' || t.symbol == u'~')) {
                if (segment.text.isEmpty()) {
                    segment.bold = walker.bold();
                    segment.complexBold = walker.complexBold();
                    segment.complexBold = walker.complexBold();
                    segment.highlight = walker.highlight();
                }
                segment.add(t.symbol == u'~' ? QChar(0x00A0) : QChar(t.symbol), t.begin, t.end);
                fallback = 0;
            } else {
                close();
            }
            break;
        case RtfToken::Word:
            if (here && t.name == u"u") {
                if (segment.text.isEmpty()) {
                    segment.bold = walker.bold();
                    segment.complexBold = walker.complexBold();
                    segment.complexBold = walker.complexBold();
                    segment.highlight = walker.highlight();
                }
                const int code = t.param < 0 ? t.param + 65536 : t.param;
                segment.add(QChar(char16_t(qBound(0, code, 0xFFFF))), t.begin, t.end);
                fallback = walker.uc();
            } else {
                close();
            }
            break;
        default:
            close();
            break;
        }
    }
    close();
}

// Where removing a control word would glue the word before it to the text after it,
// a blank stays in its place.
template <typename Match> QString removeWords(const QString &rtf, Match match)
{
    QList<Splice> splices;
    RtfTokenizer tokens(rtf);
    RtfToken t;
    bool wordBefore = false; // the last kept token is a control word without its blank
    while (tokens.next(t)) {
        if (t.kind == RtfToken::Word && match(t)) {
            // The removed word's own blank is its delimiter, never text: a blank that
            // follows it is text, which the word before must not take as its delimiter.
            const bool textAfter = t.end < rtf.size() && rtf[t.end] != u'\\' &&
                                   rtf[t.end] != u'{' && rtf[t.end] != u'}';
            const bool keepBlank = wordBefore && textAfter;
            splices.append({t.begin, t.end, keepBlank ? QStringLiteral(" ") : QString()});
            if (keepBlank)
                wordBefore = false;
            continue;
        }
        if (t.kind == RtfToken::Word && t.name == u"bin")
            tokens.skip(t.param);
        wordBefore = t.kind == RtfToken::Word && rtf[t.end - 1] != u' ';
    }
    return applySplices(rtf, splices);
}

template <typename Wrap>
QString wrapTerm(const QString &rtf, const QString &term, Wrap wrap,
                 Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    if (term.isEmpty())
        return rtf;
    QList<Splice> splices;
    forEachSegment(rtf, Place::Text, [&](const Segment &s) {
        qsizetype from = 0;
        qsizetype hit;
        while ((hit = s.text.indexOf(term, from, cs)) >= 0) {
            const qsizetype last = hit + term.size() - 1;
            splices.append(
                {s.begins[hit], s.ends[last],
                 wrap(s, QStringView(s.text).mid(hit, term.size()),
                      QStringView(rtf).mid(s.begins[hit], s.ends[last] - s.begins[hit]))});
            from = hit + term.size();
        }
    });
    return applySplices(rtf, splices);
}

} // namespace

QString rtfMapWordParameter(const QString &rtf, QStringView word, const QHash<int, int> &map)
{
    QList<Splice> splices;
    RtfTokenizer tokens(rtf);
    RtfToken t;
    while (tokens.next(t)) {
        if (t.kind != RtfToken::Word || t.name != word || !t.hasParam)
            continue;
        const auto it = map.constFind(t.param);
        if (it == map.constEnd())
            continue;
        QString replacement = u'\\' + word.toString() + QString::number(*it);
        if (rtf[t.end - 1] == u' ')
            replacement.append(u' ');
        splices.append({t.begin, t.end, replacement});
    }
    return applySplices(rtf, splices);
}

QString rtfCutFromWord(const QString &rtf, QStringView word, int param)
{
    Walker walker(rtf);
    while (walker.next()) {
        const RtfToken &t = walker.token();
        if (t.kind == RtfToken::Word && t.name == word && t.hasParam && t.param == param)
            return rtf.left(t.begin) + QString(walker.depth(), u'}');
    }
    return rtf;
}

QString rtfInsertAfterWord(const QString &rtf, QStringView word, int param,
                           const QString &insertion)
{
    RtfTokenizer tokens(rtf);
    RtfToken t;
    while (tokens.next(t)) {
        if (t.kind == RtfToken::Word && t.name == word && t.hasParam && t.param == param) {
            // A word without its blank gets one, so the insertion cannot extend it.
            const QString glue =
                rtf[t.end - 1] == u' ' || insertion.startsWith(u'\\') || insertion.startsWith(u'{')
                    ? QString()
                    : QStringLiteral(" ");
            return rtf.left(t.end) + glue + insertion + rtf.mid(t.end);
        }
    }
    return rtf;
}

namespace {

// Inserts RTF code before the document-text characters `target`: the first one only, or
// every one.
QString insertBeforeText(const QString &rtf, QChar target, const QString &insertion, bool every)
{
    QList<qsizetype> places;
    forEachSegment(rtf, Place::Text, [&](const Segment &s) {
        if (!every && !places.isEmpty())
            return;
        for (qsizetype i = s.text.indexOf(target); i >= 0; i = s.text.indexOf(target, i + 1)) {
            places.append(s.begins[i]);
            if (!every)
                return;
        }
    });
    if (places.isEmpty())
        return rtf;
    // An insertion that begins with text follows a control word that may lack its blank
    // ("\fs24["): the word gets one, or the text would lengthen its name.
    QList<qsizetype> bareWordEnds;
    if (!insertion.startsWith(u'\\') && !insertion.startsWith(u'{')) {
        RtfTokenizer tokens(rtf);
        RtfToken t;
        while (tokens.next(t)) {
            if (t.kind == RtfToken::Word && rtf[t.end - 1] != u' ')
                bareWordEnds.append(t.end);
        }
    }
    QList<Splice> splices;
    for (const qsizetype at : std::as_const(places)) {
        const bool glue = bareWordEnds.contains(at);
        splices.append({at, at, (glue ? QStringLiteral(" ") : QString()) + insertion});
    }
    return applySplices(rtf, splices);
}

} // namespace

QString rtfInsertBeforeText(const QString &rtf, QChar target, const QString &insertion)
{
    return insertBeforeText(rtf, target, insertion, false);
}

QString rtfInsertBeforeEveryText(const QString &rtf, QChar target, const QString &insertion)
{
    return insertBeforeText(rtf, target, insertion, true);
}

QString rtfReplaceFontName(const QString &rtf, const QString &from, const QString &to)
{
    const QString wanted = from.trimmed();
    if (wanted.isEmpty())
        return rtf;
    const QString escaped = rtfEscapeFontName(to);
    QList<Splice> splices;
    forEachSegment(rtf, Place::FontTable, [&](const Segment &s) {
        qsizetype start = 0;
        while (start <= s.text.size()) {
            qsizetype semi = s.text.indexOf(u';', start);
            if (semi < 0)
                semi = s.text.size();
            qsizetype a = start;
            qsizetype b = semi;
            while (a < b && s.text[a].isSpace())
                ++a;
            while (b > a && s.text[b - 1].isSpace())
                --b;
            if (b > a &&
                QStringView(s.text).mid(a, b - a).compare(wanted, Qt::CaseInsensitive) == 0)
                splices.append({s.begins[a], s.ends[b - 1], escaped});
            start = semi + 1;
        }
    });
    return applySplices(rtf, splices);
}

QString rtfEmphasizeTerm(const QString &rtf, const QString &term)
{
    return wrapTerm(rtf, term, [](const Segment &s, QStringView visible, QStringView) {
        QString out = rtfEscapeText(visible.toString().toUpper());
        // Complex-script letters are bold by \ab where the run sets it, by \b elsewhere.
        const bool complexOff =
            s.complexBold == 0 && scriptClasses(visible).contains(ScriptClass::Complex);
        if (!s.bold)
            out = (complexOff ? QStringLiteral("\\ab\\b ") : QStringLiteral("\\b ")) + out +
                  (complexOff ? QStringLiteral("\\ab0\\b0 ") : QStringLiteral("\\b0 "));
        else if (complexOff)
            out = QStringLiteral("\\ab ") + out + QStringLiteral("\\ab0 ");
        return out;
    });
}

QString rtfCapitalizeTerm(const QString &rtf, const QString &term)
{
    return wrapTerm(
        rtf, term,
        [](const Segment &, QStringView visible, QStringView) {
            return rtfEscapeText(visible.toString().toUpper());
        },
        Qt::CaseSensitive);
}

QString rtfHighlightTerm(const QString &rtf, const QString &term, int colorIndex)
{
    return wrapTerm(rtf, term, [colorIndex](const Segment &s, QStringView, QStringView code) {
        QString out = QStringLiteral("\\highlight") + QString::number(colorIndex) + u' ';
        out.append(code);
        out.append(QStringLiteral("\\highlight") + QString::number(s.highlight) + u' ');
        return out;
    });
}

QString rtfRemoveHighlights(const QString &rtf)
{
    return removeWords(rtf, [](const RtfToken &t) { return t.name == u"highlight"; });
}

QString rtfRemoveCharacterSpacing(const QString &rtf, int min, int max)
{
    return removeWords(rtf, [min, max](const RtfToken &t) {
        return t.name == u"expndtw" && t.hasParam && t.param >= min && t.param <= max;
    });
}

QList<QRgb> rtfColorTable(const QString &rtf)
{
    QList<QRgb> colors;
    Walker walker(rtf);
    bool inTable = false;
    int red = 0, green = 0, blue = 0;
    bool any = false;
    while (walker.next()) {
        const RtfToken &t = walker.token();
        if (walker.place() != Place::ColorTable) {
            if (inTable)
                break; // only the first table counts
            continue;
        }
        inTable = true;
        if (t.kind == RtfToken::Word) {
            const int v = qBound(0, t.param, 255);
            if (t.name == u"red")
                red = v, any = true;
            else if (t.name == u"green")
                green = v, any = true;
            else if (t.name == u"blue")
                blue = v, any = true;
        } else if (t.kind == RtfToken::Text) {
            for (QChar c : t.name) {
                if (c != u';')
                    continue;
                // An entry without components is the automatic colour.
                colors.append(any ? qRgb(red, green, blue) : QRgb(0));
                red = green = blue = 0;
                any = false;
            }
        }
    }
    if (colors.isEmpty())
        colors.append(0);
    return colors;
}

int rtfColorIndex(const QString &rtf, const QColor &color)
{
    const QList<QRgb> table = rtfColorTable(rtf);
    const QRgb wanted = qRgb(color.red(), color.green(), color.blue());
    for (qsizetype i = 1; i < table.size(); ++i) {
        if (table[i] == wanted)
            return int(i);
    }
    return 0;
}

QString rtfWithColor(const QString &rtf, const QColor &color, int *index)
{
    const int known = rtfColorIndex(rtf, color);
    if (known > 0) {
        if (index)
            *index = known;
        return rtf;
    }
    const QString entry = QStringLiteral("\\red%1\\green%2\\blue%3;")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue());
    Walker walker(rtf);
    qsizetype fontTableEnd = -1;
    qsizetype tableClose = -1;
    qsizetype headerEnd = -1;
    Place previous = Place::Outside;
    while (walker.next()) {
        const RtfToken &t = walker.token();
        const Place now = walker.place();
        if (headerEnd < 0 && t.kind == RtfToken::Word && t.name == u"rtf")
            headerEnd = t.end;
        if (t.kind == RtfToken::GroupClose) {
            if (previous == Place::ColorTable && now != Place::ColorTable && tableClose < 0)
                tableClose = t.begin;
            if (previous == Place::FontTable && now != Place::FontTable && fontTableEnd < 0)
                fontTableEnd = t.end;
        }
        previous = now;
    }
    if (tableClose >= 0) {
        const QList<QRgb> table = rtfColorTable(rtf);
        if (index)
            *index = int(table.size());
        return rtf.left(tableClose) + entry + rtf.mid(tableClose);
    }
    const qsizetype at = fontTableEnd >= 0 ? fontTableEnd : headerEnd;
    if (at < 0) {
        if (index)
            *index = 0;
        return rtf;
    }
    if (index)
        *index = 1;
    return rtf.left(at) + QStringLiteral("{\\colortbl ;") + entry + u'}' + rtf.mid(at);
}

} // namespace velnora
