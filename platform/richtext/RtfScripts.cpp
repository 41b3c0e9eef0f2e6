#include "RtfScripts.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>

#include <algorithm>
#include <optional>

namespace velnora {

namespace {

enum class Kind : quint8
{
    Weak,
    Latin,
    Complex,
    EastAsian
};

Kind kindOf(char32_t c)
{
    if (c < 0x80)
        return (c | 0x20) >= u'a' && (c | 0x20) <= u'z' ? Kind::Latin : Kind::Weak;
    // CJK punctuation, kana, fullwidth forms and the like, whatever their script.
    if ((c >= 0x2E80 && c <= 0x31FF) || (c >= 0xFF00 && c <= 0xFFEF))
        return Kind::EastAsian;
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Unknown:
        return Kind::Weak;
    case QChar::Script_Arabic:
    case QChar::Script_Hebrew:
    case QChar::Script_Syriac:
    case QChar::Script_Thaana:
    case QChar::Script_Nko:
    case QChar::Script_Samaritan:
    case QChar::Script_Mandaic:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
        return Kind::Complex;
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
        return Kind::EastAsian;
    default:
        return Kind::Latin;
    }
}

ScriptClass classOf(Kind kind)
{
    return kind == Kind::Complex     ? ScriptClass::Complex
           : kind == Kind::EastAsian ? ScriptClass::EastAsian
                                     : ScriptClass::Latin;
}

// Where a format keeps the formats of the scripts its text is not in. Kept says that
// any of them is there: formats are searched property by property.
enum KeptProperty : int
{
    Kept = QTextFormat::UserProperty + 0x5250,
    LatinFamily,
    LatinSize,
    LatinBold,
    LatinItalic,
    ComplexFamily,
    ComplexSize,
    ComplexBold,
    ComplexItalic,
    EastAsianFamily
};

void keepFace(QTextCharFormat &format, int first, const ScriptFace &face, const ScriptFace &shown)
{
    if (face == shown)
        return;
    format.setProperty(Kept, true);
    if (face.family != shown.family)
        format.setProperty(first, face.family);
    if (face.size != shown.size)
        format.setProperty(first + 1, face.size);
    if (face.bold != shown.bold)
        format.setProperty(first + 2, face.bold);
    if (face.italic != shown.italic)
        format.setProperty(first + 3, face.italic);
}

ScriptFace keptFace(const QTextCharFormat &format, int first, ScriptFace face,
                    const QString &defaultFamily)
{
    if (format.hasProperty(first)) {
        face.family = format.stringProperty(first);
        if (face.family.isEmpty())
            face.family = defaultFamily;
    }
    if (format.hasProperty(first + 1))
        face.size = format.doubleProperty(first + 1);
    if (format.hasProperty(first + 2))
        face.bold = format.boolProperty(first + 2);
    if (format.hasProperty(first + 3))
        face.italic = format.boolProperty(first + 3);
    return face;
}

} // namespace

QList<ScriptClass> scriptClasses(QStringView paragraph)
{
    const qsizetype n = paragraph.size();
    QList<ScriptClass> classes(n, ScriptClass::Latin);
    // Below the Hebrew block every character is Latin or has no script.
    bool simple = true;
    for (const QChar c : paragraph) {
        if (c.unicode() >= 0x0590) {
            simple = false;
            break;
        }
    }
    if (simple)
        return classes;

    std::optional<ScriptClass> last;
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = paragraph[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < n &&
                          QChar::isLowSurrogate(paragraph[i + 1].unicode());
        if (pair)
            c = QChar::surrogateToUcs4(paragraph[i], paragraph[i + 1]);
        const Kind kind = kindOf(c);
        if (kind != Kind::Weak) {
            const ScriptClass script = classOf(kind);
            if (!last)
                std::fill(classes.begin(), classes.begin() + i, script);
            last = script;
        }
        const ScriptClass script = last.value_or(ScriptClass::Latin);
        classes[i] = script;
        if (pair)
            classes[++i] = script;
    }
    return classes;
}

bool hasEastAsianText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x2E80)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (kindOf(c) == Kind::EastAsian)
            return true;
    }
    return false;
}

void setScriptFaces(QTextCharFormat &format, const ScriptFaces &faces, ScriptClass script)
{
    const ScriptFace eastAsian{faces.eastAsian, faces.latin.size, faces.latin.bold,
                               faces.latin.italic};
    const ScriptFace &shown = script == ScriptClass::Complex     ? faces.complex
                              : script == ScriptClass::EastAsian ? eastAsian
                                                                 : faces.latin;
    if (!shown.family.isEmpty())
        format.setFontFamilies(QStringList{shown.family});
    format.setFontPointSize(shown.size);
    if (shown.bold)
        format.setFontWeight(QFont::Bold);
    if (shown.italic)
        format.setFontItalic(true);

    switch (script) {
    case ScriptClass::Latin:
        keepFace(format, ComplexFamily, faces.complex, faces.latin);
        break;
    case ScriptClass::Complex:
        keepFace(format, LatinFamily, faces.latin, faces.complex);
        break;
    case ScriptClass::EastAsian:
        keepFace(format, LatinFamily, faces.latin, eastAsian);
        keepFace(format, ComplexFamily, faces.complex, faces.latin);
        return;
    }
    if (faces.eastAsian != faces.latin.family) {
        format.setProperty(Kept, true);
        format.setProperty(EastAsianFamily, faces.eastAsian);
    }
}

ScriptFaces scriptFaces(const QTextCharFormat &format, ScriptClass script,
                        const QString &defaultFamily, double defaultSize)
{
    ScriptFace shown;
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    shown.family =
        families.isEmpty() || families.first().isEmpty() ? defaultFamily : families.first();
    shown.size = format.fontPointSize() > 0 ? format.fontPointSize() : defaultSize;
    shown.bold = format.fontWeight() >= QFont::DemiBold;
    shown.italic = format.fontItalic();

    ScriptFaces faces;
    if (!keepsOtherScripts(format)) {
        faces.latin = faces.complex = shown;
        faces.eastAsian = shown.family;
        return faces;
    }
    switch (script) {
    case ScriptClass::Latin:
        faces.latin = shown;
        faces.complex = keptFace(format, ComplexFamily, shown, defaultFamily);
        break;
    case ScriptClass::Complex:
        faces.complex = shown;
        faces.latin = keptFace(format, LatinFamily, shown, defaultFamily);
        break;
    case ScriptClass::EastAsian:
        faces.latin = keptFace(format, LatinFamily, shown, defaultFamily);
        faces.complex = keptFace(format, ComplexFamily, faces.latin, defaultFamily);
        faces.eastAsian = shown.family;
        return faces;
    }
    faces.eastAsian = format.hasProperty(EastAsianFamily) ? format.stringProperty(EastAsianFamily)
                                                          : faces.latin.family;
    if (faces.eastAsian.isEmpty())
        faces.eastAsian = defaultFamily;
    return faces;
}

bool keepsOtherScripts(const QTextCharFormat &format)
{
    return format.hasProperty(Kept);
}

Qt::Alignment visibleAlignment(const QTextBlock &block)
{
    const Qt::Alignment a = block.blockFormat().alignment();
    if (a & Qt::AlignJustify)
        return Qt::AlignJustify;
    if (a & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    const bool mirrored = !(a & Qt::AlignAbsolute) && block.textDirection() == Qt::RightToLeft;
    return bool(a & Qt::AlignRight) != mirrored ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace velnora
