#include "HighlightColorList.h"

#include "ColorValueGui.h"
#include "HighlightPalette.h"
#include "ModHighlight.h"

namespace velnora {

HighlightColorList::HighlightColorList(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cboWord"));
    setEditable(false);
    addItems(highlightNames());
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, &HighlightColorList::showChoice);
}

ColorValue HighlightColorList::color()
{
    return GetHLColor(this);
}

bool HighlightColorList::selectNamed(const QString &name)
{
    const int position = highlightPosition(name);
    if (position < 0)
        return false;
    setCurrentIndex(position);
    return true;
}

void HighlightColorList::showChoice()
{
    if (currentIndex() < 0)
        return;
    const QColor background = toQColor(GetHLColor(this));
    QPalette p = palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        p.setColor(role, background);
    setPalette(p);
}

} // namespace velnora
