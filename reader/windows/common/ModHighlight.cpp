#include "ModHighlight.h"

#include "ColorValueGui.h"
#include "HighlightPalette.h"
#include "HighlightRtf.h"
#include "RichTextBox.h"
#include "RtfEdit.h"
#include "ScopeGuards.h"

#include <QComboBox>

namespace velnora {

namespace {

QWidget *lockTarget(QWidget *form, bool noLock)
{
    return noLock ? nullptr : form;
}

} // namespace

ColorValue GetHLColor(QComboBox *list)
{
    if (!list)
        return colorBlack;
    const int position = list->currentIndex();
    if (const std::optional<ColorValue> text = highlightTextColorAt(position)) {
        QPalette p = list->palette();
        for (const QPalette::ColorRole role :
             {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            p.setColor(role, toQColor(*text));
        list->setPalette(p);
    }
    return highlightColorAt(position);
}

void HighlightWord(QWidget *form, RichTextBox *box, const QString &word, ColorValue color,
                   bool noLock)
{
    HighlightWords(form, box, {word}, color, noLock);
}

void HighlightWords(QWidget *form, RichTextBox *box, const QStringList &words, ColorValue color,
                    bool noLock)
{
    const QString plain = box->text();
    const bool occurs = std::any_of(words.cbegin(), words.cend(), [&](const QString &word) {
        return !word.isEmpty() && plain.contains(word, Qt::CaseInsensitive);
    });
    if (!occurs)
        return;
    const int top = box->firstVisibleLine();
    const UpdateSuspender still(lockTarget(form, noLock));
    const WaitCursor busy;
    const QString rtf = box->textRtf();
    const QString marked = highlightWordsInRtf(rtf, words, color);
    if (marked == rtf)
        return;
    box->setTextRtf(marked);
    box->setSelStart(0);
    RestoreTopLine(form, box, top, true);
}

void HighlightSelection(QWidget *form, RichTextBox *box, ColorValue color, bool noLock)
{
    const int start = box->selStart();
    if (box->selLength() == 0)
        return;
    const UpdateSuspender still(lockTarget(form, noLock));
    // Black is the automatic entry of a colour table: a selection in it is not highlighted.
    box->setSelBackground(color == colorBlack ? QColor() : toQColor(color));
    box->setSelStart(start);
}

void RemoveHighlight(QWidget *form, RichTextBox *box, bool noLock)
{
    const QString rtf = box->textRtf();
    const QString clean = rtfRemoveHighlights(rtf);
    if (clean == rtf)
        return;
    const int top = box->firstVisibleLine();
    const UpdateSuspender still(lockTarget(form, noLock));
    box->setTextRtf(clean);
    RestoreTopLine(form, box, top, true);
}

QList<ColorValue> LoadColorTable(RichTextBox *box)
{
    return colorTableOf(box->textRtf());
}

void RestoreTopLine(QWidget *form, RichTextBox *box, int line, bool noLock)
{
    const UpdateSuspender still(lockTarget(form, noLock));
    box->scrollToLine(line);
}

} // namespace velnora
