#include "StudyWindowFrame.h"

#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace velnora {

namespace {

constexpr char placedProperty[] = "velnoraPlaced";

} // namespace

void showCentredOnOwner(QWidget *window, QWidget *owner)
{
    if (!window->property(placedProperty).toBool()) {
        window->adjustSize();
        QRect area;
        if (owner && owner->isVisible())
            area = owner->frameGeometry();
        else if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        if (area.isValid())
            window->move(area.center() - window->rect().center());
        window->setProperty(placedProperty, true);
    }
    showOwned(window, owner);
}

void hideToMainWindow(QWidget *window)
{
    window->hide();
    Velnora2 *main = currentMainWindow();
    // The current main window may be one the exit question hid; it stays hidden.
    if (main && main->isVisible())
        main->activateWindow();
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
