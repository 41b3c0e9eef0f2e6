#include "StudyWindowFrame.h"

#include "WindowRegistry.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace velnora {

namespace {

constexpr char placedProperty[] = "velnoraPlaced";

} // namespace

void showCentredOnOwner(QWidget *window, QWidget *owner)
{
    if (!window->property(placedProperty).toBool()) {
        // Its size before it is first shown, so that the centre is right.
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
        centreOnOwner(window, owner);
        window->setProperty(placedProperty, true);
    }
    showOwned(window, owner);
}

QPushButton *namedButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit *namedLineEdit(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QFont arabicFont(double points, bool bold)
{
    QFont font(QStringLiteral("Amiri"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace velnora
