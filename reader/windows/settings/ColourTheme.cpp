#include "ColourTheme.h"

#include "ColorValueGui.h"
#include "DisplayValues.h"
#include "FrmEngine.h"
#include "ReadableText.h"
#include "ThemedWindows.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmAEH.h"
#include "frmAU.h"
#include "frmContactus.h"
#include "frmFind2.h"
#include "frmHeaders.h"
#include "frmIndexVerses.h"
#include "frmJLoc.h"
#include "frmSpeedS.h"
#include "frmTOC.h"
#include "frmVTopic.h"
#include "frmViewer.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <functional>

namespace velnora {

namespace {

const char *const kRoleProperty = "velnoraThemeRole";

enum class Target
{
    None,
    Background,
    Button
};

Target targetOf(const QWidget *control)
{
    const QVariant role = control->property(kRoleProperty);
    switch (role.isValid() ? ThemeRole(role.toInt()) : ThemeRole::ByKind) {
    case ThemeRole::Background:
        return Target::Background;
    case ThemeRole::Button:
        return Target::Button;
    case ThemeRole::None:
        return Target::None;
    case ThemeRole::ByKind:
        break;
    }
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control))
        return Target::Background;
    if (qobject_cast<const QPushButton *>(control))
        return Target::Button;
    if (qobject_cast<const QGroupBox *>(control) ||
        control->metaObject() == &QFrame::staticMetaObject)
        return Target::Background;
    // A menu bar or tool bar is drawn on the window's colour, so its texts must follow it.
    if (qobject_cast<const QMenuBar *>(control) || qobject_cast<const QToolBar *>(control))
        return Target::Background;
    return Target::None;
}

// A check box or option button draws its indicator on the base colour with its mark in the
// text colour, its rim a shade darker than the background. On a dark background a white
// indicator reads as a filled dot and the rim disappears: there the indicator is a well a
// little lighter than the background, marked in the light text colour. On a light one it
// keeps the design's colours.
void giveIndicatorColours(QPalette &p, const QWidget *widget, const QColor &colour,
                          const QColor &text)
{
    if (text == QColor(Qt::black)) {
        const QPalette design = QApplication::palette(widget);
        p.setColor(QPalette::Base, design.color(QPalette::Base));
        p.setColor(QPalette::Text, design.color(QPalette::Text));
        return;
    }
    constexpr double towardsText = 0.25;
    const auto mixed = [&](int back, int fore) {
        return int(back + (fore - back) * towardsText);
    };
    p.setColor(QPalette::Base,
               QColor(mixed(colour.red(), text.red()), mixed(colour.green(), text.green()),
                      mixed(colour.blue(), text.blue())));
    p.setColor(QPalette::Text, text);
}

void giveBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    const QColor text = readableOn(colour);
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, text);
    if (qobject_cast<QAbstractScrollArea *>(widget) || qobject_cast<QComboBox *>(widget) ||
        qobject_cast<QMenuBar *>(widget) || qobject_cast<QToolBar *>(widget)) {
        p.setColor(QPalette::Base, colour);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, colour);
        p.setColor(QPalette::ButtonText, text);
    }
    if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
        giveIndicatorColours(p, widget, colour, text);
    widget->setPalette(p);
    // A check box or option button fills with the button role unless told otherwise.
    if (qobject_cast<QAbstractButton *>(widget))
        widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void giveButtonColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::ButtonText, readableOn(colour));
    widget->setPalette(p);
}

// The controls of a window, not those of other windows it holds.
void forEachControl(QWidget *parent, const std::function<void(QWidget *)> &visit)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        visit(widget);
        forEachControl(widget, visit);
    }
}

// A scroll bar draws its arrows in the text colour of the window it stands in, on buttons of
// its own colour: they must stand out of those buttons, not of the window.
void keepArrowsReadable(QScrollBar *bar)
{
    QPalette p = bar->palette();
    p.setColor(QPalette::WindowText, readableOn(p.color(QPalette::Button)));
    bar->setPalette(p);
}

void backgroundHalf(QWidget *window, const QColor &colour)
{
    giveBackground(window, colour);
    forEachControl(window, [&](QWidget *control) {
        if (targetOf(control) == Target::Background)
            giveBackground(control, colour);
        else if (auto *bar = qobject_cast<QScrollBar *>(control))
            keepArrowsReadable(bar);
    });
}

void buttonHalf(QWidget *window, const QColor &colour)
{
    forEachControl(window, [&](QWidget *control) {
        if (targetOf(control) == Target::Button)
            giveButtonColour(control, colour);
    });
}

struct ThemeRow
{
    const char *name;
    bool hasButtons;
    std::function<QWidget *()> instance;
};

template <class T> std::function<QWidget *()> single()
{
    return [] {
        return singleWindow<T>();
    };
}

// A window that colours itself when it loads and is only recoloured while it is open; the
// voice dialog, for one, would start the speech engine if it were made here.
template <class T> std::function<QWidget *()> whileOpen()
{
    return [] {
        return static_cast<QWidget *>(existingSingleWindow<T>());
    };
}

std::function<QWidget *()> hook(std::function<QWidget *()> ThemedWindows::*member)
{
    return [member] {
        const auto &instance = themedWindows().*member;
        return instance ? instance() : nullptr;
    };
}

// The windows the display settings colour, in the order they are coloured. A window of
// the reader gives its instance here; one of the search or the study tools through
// ThemedWindows. A row without an instance is a window the program does not have.
QList<ThemeRow> themeTable(QWidget *displaySettings)
{
    using W = ThemedWindows;
    return {
        {"disform", true,
         [displaySettings] {
             return displaySettings;
         }},
        {"frmAU", true, whileOpen<frmAU>()},
        {"frmBR", true, hook(&W::frmBR)},
        {"frmContactus", true, whileOpen<frmContactus>()},
        {"frmFind", true, hook(&W::frmFind)},
        {"frmFind2", true, single<frmFind2>()},
        {"frmGem", true, hook(&W::frmGem)},
        {"frmGemHelp", false, hook(&W::frmGemHelp)},
        {"frmHeaders", false, single<frmHeaders>()},
        {"frmJLoc", true, single<frmJLoc>()},
        {"frmNOO", true, hook(&W::frmNOO)},
        {"frmNum19", true, hook(&W::frmNum19)},
        {"frmPFile", true, hook(&W::frmPFile)},
        {"frmSimWords", true, hook(&W::frmSimWords)},
        {"frmSpeedS", true, whileOpen<frmSpeedS>()},
        {"frmViewer", true, single<frmViewer>()},
        {"frmVTopic", true, single<frmVTopic>()},
        {"VNArEditor", true, hook(&W::VNArEditor)},
        {"VNSearch", true, hook(&W::VNSearch)},
        {"VNSearch22", true, hook(&W::VNSearch22)},
        {"Velnora2", true,
         [] {
             return static_cast<QWidget *>(currentMainWindow());
         }},
        {"VNYNotes", true, hook(&W::VNYNotes)},
        {"frmAEH", true, single<frmAEH>()},
        {"frmTOC", false, whileOpen<frmTOC>()},
        {"frmIndexVerses", true, single<frmIndexVerses>()},
        {"FrmEngine", true, whileOpen<FrmEngine>()},
    };
}

QWidget *instanceOf(const ThemeRow &row)
{
    return row.instance ? row.instance() : nullptr;
}

} // namespace

void setThemeRole(QWidget *control, ThemeRole role)
{
    control->setProperty(kRoleProperty, int(role));
}

void backprocess(QWidget *window)
{
    const DisplayValues values = displayValues();
    const ColorText back = readColorText(values.background);
    if (back.isSet())
        backgroundHalf(window, toQColor(back.value));
    const ColorText buttons = readColorText(values.buttons);
    if (buttons.isSet())
        buttonHalf(window, toQColor(buttons.value));
}

void bodyprocess(QWidget *displaySettings)
{
    const DisplayValues values = displayValues();
    const ColorText back = readColorText(values.background);
    if (back.state == ColorText::State::Invalid)
        return;
    QList<ThemeRow> table = themeTable(displaySettings);
    if (back.isSet()) {
        for (const ThemeRow &row : table) {
            if (QWidget *window = instanceOf(row))
                backgroundHalf(window, toQColor(back.value));
        }
    }
    const ColorText buttons = readColorText(values.buttons);
    if (buttons.state == ColorText::State::Invalid || !buttons.isSet())
        return;
    // The voice-properties dialog takes its button colour before the index window.
    auto named = [&table](const char *name) {
        return std::find_if(table.begin(), table.end(),
                            [name](const ThemeRow &row) { return qstrcmp(row.name, name) == 0; });
    };
    std::iter_swap(named("FrmEngine"), named("frmIndexVerses"));
    for (const ThemeRow &row : table) {
        if (!row.hasButtons)
            continue;
        if (QWidget *window = instanceOf(row))
            buttonHalf(window, toQColor(buttons.value));
    }
}

void NotesProcess(QWidget *notesWindow)
{
    const DisplayValues values = displayValues();
    const ColorText back = readColorText(values.background);
    if (back.state == ColorText::State::Invalid)
        return;
    if (back.isSet())
        giveBackground(notesWindow, toQColor(back.value));
    const ColorText buttons = readColorText(values.buttons);
    if (buttons.isSet())
        buttonHalf(notesWindow, toQColor(buttons.value));
}

} // namespace velnora
