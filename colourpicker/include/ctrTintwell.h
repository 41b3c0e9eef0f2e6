#pragma once

#include "TintwellExport.h"

#include <QString>
#include <QWidget>

namespace velnora {

// The colour-picker control a window embeds. It has no surface of its own and stays hidden;
// ShowColor opens the picker dialog modally over the control's window.
class TINTWELL_EXPORT ctrTintwell : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint32 retval READ retval WRITE setRetval)

public:
    explicit ctrTintwell(QWidget *parent = nullptr);
    ~ctrTintwell() override;

    // Shows the picker and returns the chosen colour (red in the low byte) after OK, or -1
    // after Cancel, Esc or the close box. An empty title keeps the caption "Select Color".
    // A default colour of 0 or more is the colour the dialog starts at; a negative one
    // starts it at black. While a picker is open, a further call returns -1 at once.
    Q_INVOKABLE qint32 ShowColor(const QString &title = QString(), qint32 defaultColor = 0);

    // A value the host may keep with the control; the control never reads or writes it.
    qint32 retval() const { return m_retval; }
    void setRetval(qint32 value) { m_retval = value; }

private:
    qint32 m_retval = 0;
};

} // namespace velnora
