#include "VerseBlock.h"

namespace velnora::demo {

namespace {

const QLatin1String crlf("\r\n");

const QString header = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
    "Times New Roman;}}\r\n{\\colortbl ;\\red0\\green0\\blue128;}\r\n\\viewkind4\\uc1\\pard");

// The Windows-1252 byte of a character, or 0 when it has none.
unsigned char cp1252Byte(QChar c)
{
    static const ushort high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    const ushort u = c.unicode();
    if (u >= 0xA0 && u <= 0xFF)
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i) {
        if (high[i] == u && u != 0)
            return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

} // namespace

QString VerseContent::tag() const
{
    return QStringLiteral("[%1:%2]").arg(sura).arg(verse);
}

QString VerseContent::verseLine() const
{
    return tag() + QLatin1Char(' ') + text;
}

QString VerseContent::subtitleText() const
{
    return subtitle.join(crlf);
}

QString VerseContent::footnoteText() const
{
    return footnotes.join(crlf);
}

QString VerseContent::plainText() const
{
    QStringList lines = subtitle;
    lines.append(verseLine());
    lines += footnotes;
    return lines.join(crlf);
}

QString rtfEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u < 0x80) {
            out += c;
        } else if (const unsigned char byte = cp1252Byte(c)) {
            out += QStringLiteral("\\'") + QString::number(byte, 16).rightJustified(2, u'0');
        } else {
            out += QStringLiteral("\\u") + QString::number(qint16(u)) + QLatin1Char('?');
        }
    }
    return out;
}

QString verseBlockRtf(const VerseContent &verse)
{
    QString rtf = header;
    const bool opening = verse.verse == 0;
    if (!verse.subtitle.isEmpty()) {
        rtf += QStringLiteral("\\cf1\\b\\f0\\fs21 ");
        for (int i = 0; i < verse.subtitle.size(); ++i) {
            rtf += rtfEscape(verse.subtitle[i]);
            rtf += i + 1 < verse.subtitle.size() ? QStringLiteral("\\par\r\n")
                                                 : QStringLiteral("\\cf0\\b0\\par\r\n");
        }
        rtf += opening ? QStringLiteral("\\fs24 ") : QString();
    } else {
        rtf += opening ? QStringLiteral("\\f0\\fs24 ") : QStringLiteral("\\f0\\fs21 ");
    }
    rtf += rtfEscape(verse.verseLine()) + QStringLiteral("\\par\r\n");
    for (int i = 0; i < verse.footnotes.size(); ++i) {
        rtf += i == 0 ? QStringLiteral("\\fs20 ") : QString();
        rtf += rtfEscape(verse.footnotes[i]) + QStringLiteral("\\par\r\n");
    }
    rtf += QStringLiteral("}\r\n");
    return rtf;
}

QString rtfDocument(const QStringList &headings, const QList<QStringList> &paragraphs)
{
    QString rtf = header + QStringLiteral("\\f0\\fs24");
    for (int i = 0; i < headings.size(); ++i) {
        rtf += QStringLiteral("\\qc\\b\\fs28 ") + rtfEscape(headings[i]) +
               QStringLiteral("\\par\r\n\\pard\\b0\\fs24\\par\r\n");
        for (const QString &paragraph : paragraphs.value(i))
            rtf += rtfEscape(paragraph) + QStringLiteral("\\par\r\n\\par\r\n");
    }
    rtf += QStringLiteral("}\r\n");
    return rtf;
}

} // namespace velnora::demo
