#include "Velnora2AutoScroll.h"

#include "DataControl.h"
#include "MainWindowRules.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "VbTimer.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "Velnora2Renderer.h"
#include "WindowRegistry.h"
#include "frmSpeedS.h"

#include <QPushButton>

namespace velnora {

namespace {

const QString kOff = QStringLiteral("Auto Scroll (F4)");
const QString kOn = QStringLiteral("Clear Scroll (F4)");

} // namespace

Velnora2AutoScroll::Velnora2AutoScroll(Velnora2 *window) : QObject(window), m_window(window)
{
    connect(window->button(QStringLiteral("mnuASV")), &QPushButton::clicked, this,
            &Velnora2AutoScroll::buttonAction);
    connect(window->tauto(), &VbTimer::timeout, this, &Velnora2AutoScroll::tick);
    window->renderer()->hooks().rearmAutoScroll = [this] {
        SetAuto();
    };
}

bool Velnora2AutoScroll::isOn() const
{
    return m_window->button(QStringLiteral("mnuASV"))->text() != kOff;
}

void Velnora2AutoScroll::setButtonOn(bool on)
{
    m_window->button(QStringLiteral("mnuASV"))->setText(on ? kOn : kOff);
}

void Velnora2AutoScroll::SetAuto()
{
    const int period =
        autoScrollPeriod(readerSetting(ReaderKey::autospeed), m_window->Msg2()->text().size(),
                         m_window->Msg()->text().size());
    VbTimer *timer = m_window->tauto();
    timer->setEnabled(false);
    timer->setInterval(period);
    timer->setEnabled(true);
}

void Velnora2AutoScroll::clearAuto()
{
    m_window->tauto()->setEnabled(false);
}

void Velnora2AutoScroll::stop()
{
    clearAuto();
    setButtonOn(false);
}

void Velnora2AutoScroll::buttonAction()
{
    setCurrentMainWindow(m_window);
    if (!isOn()) {
        showOwned(singleWindow<frmSpeedS>(), m_window);
        return;
    }
    stop();
}

void Velnora2AutoScroll::tick()
{
    // A window nobody sees does not move on.
    if (!m_window->isVisible()) {
        stop();
        return;
    }
    Recordset *rows = m_window->LumtexAdodc()->recordset();
    if (rows->recordCount() == 0)
        return;
    if (rows->absolutePosition() >= rows->recordCount())
        m_window->navigator()->nextEndAction();
    else
        rows->moveNext();
}

} // namespace velnora
