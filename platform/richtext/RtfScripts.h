#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QTextBlock;
class QTextCharFormat;

namespace velnora {

// The kinds of script that RTF formats apart. Text of a complex script (right-to-left
// and South and South-East Asian scripts) takes the associated properties of its run
// (\afN \afsN \ab \ai), East Asian text the run's \dbch font with the Latin size and
// weights, all other text the Latin properties (\fN \fsN \b \i).
enum class ScriptClass : quint8
{
    Latin,
    Complex,
    EastAsian
};

// The class of each UTF-16 unit of a paragraph's text. Characters of no script of their
// own (blanks, digits, punctuation, combining marks) take the class of the nearest
// character before them that has one, at the paragraph's start that of the first one
// after them; Latin in a paragraph without any.
QList<ScriptClass> scriptClasses(QStringView paragraph);

// Whether the text holds a character of an East Asian script.
bool hasEastAsianText(QStringView text);

// Font, size and weights of one script. An empty family is the document's default.
struct ScriptFace
{
    QString family;
    double size = 12; // points
    bool bold = false;
    bool italic = false;

    bool operator==(const ScriptFace &) const = default;
};

// The formats of the three scripts in one RTF run.
struct ScriptFaces
{
    ScriptFace latin;
    ScriptFace complex;
    QString eastAsian; // the family; East Asian text has the Latin size and weights

    // Whether text of every class looks the same.
    bool uniform() const { return complex == latin && eastAsian == latin.family; }
};

// Gives a character format for text of the class the font, size and weights of that
// script, and keeps the other scripts' formats in properties of its own where they
// differ, so that the run is written back with both sets of properties. Bold and italic
// are set only when on, the family only when not empty.
void setScriptFaces(QTextCharFormat &format, const ScriptFaces &faces, ScriptClass script);

// What setScriptFaces() put into a format for text of the class; without kept formats of
// other scripts, every script has the format's own.
ScriptFaces scriptFaces(const QTextCharFormat &format, ScriptClass script,
                        const QString &defaultFamily, double defaultSize);

// Whether the format keeps a format of another script that differs from its own.
bool keepsOtherScripts(const QTextCharFormat &format);

// The side a paragraph's lines stand on as laid out: Qt::AlignLeft, AlignRight, AlignHCenter
// or AlignJustify. Qt mirrors a plain AlignLeft or AlignRight in a right-to-left
// paragraph (its direction set, or taken from its text); an absolute one names the side.
Qt::Alignment visibleAlignment(const QTextBlock &block);

} // namespace velnora
