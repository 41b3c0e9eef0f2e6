#include "NamedWidgets.h"

#include "TwipScale.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velnora {

QPushButton *namedButton(QWidget *parent, QAnyStringView name, const QString &caption)
{
    auto *button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *namedLineEdit(QWidget *parent, QAnyStringView name)
{
    return named(new QLineEdit(parent), name);
}

QLabel *namedLabel(QWidget *parent, QAnyStringView name, const QString &text)
{
    return named(new QLabel(text, parent), name);
}

QCheckBox *namedCheckBox(QWidget *parent, QAnyStringView name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

void placeInTwips(QWidget *widget, int left, int top, int width, int height)
{
    const double dpi = widget->logicalDpiX();
    widget->setGeometry(twipsToPixels(left, dpi), twipsToPixels(top, dpi),
                        twipsToPixels(width, dpi), twipsToPixels(height, dpi));
}

void fixSizeInTwips(QWidget *widget, int width, int height)
{
    const double dpi = widget->logicalDpiX();
    widget->setFixedSize(twipsToPixels(width, dpi), twipsToPixels(height, dpi));
}

} // namespace velnora
