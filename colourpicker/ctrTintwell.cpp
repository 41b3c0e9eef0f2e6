#include "ctrTintwell.h"

#include "frmMain.h"

#include <QPointer>

namespace velnora {

namespace {

// One picker is open at a time in a process, whichever control opened it.
bool pickerOpen = false;

} // namespace

ctrTintwell::ctrTintwell(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctrTintwell"));
    hide();
}

ctrTintwell::~ctrTintwell() = default;

qint32 ctrTintwell::ShowColor(const QString &title, qint32 defaultColor)
{
    if (pickerOpen)
        return -1;
    pickerOpen = true;

    // Colours have 24 bits; a negative default means none and starts at black.
    const qint32 startColor = defaultColor < 0 ? 0 : (defaultColor & 0xFFFFFF);
    QWidget *owner = parentWidget() ? window() : nullptr;
    // The owner may close while the dialog runs and take the dialog with it.
    QPointer<frmMain> dialog = new frmMain(title, startColor, owner);
    dialog->exec();
    qint32 result = -1;
    if (dialog) {
        result = dialog->Color();
        delete dialog;
    }
    pickerOpen = false;
    return result;
}

} // namespace velnora
