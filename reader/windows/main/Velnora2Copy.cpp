#include "Velnora2Copy.h"

#include "CopyRtfAndText.h"
#include "RichTextBox.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmCopySpecial.h"

#include <QAction>
#include <QMenu>

namespace velnora {

Velnora2Copy::Velnora2Copy(Velnora2 *window) : QObject(window), m_window(window)
{
    const struct
    {
        const char *name;
        void (Velnora2Copy::*command)();
    } entries[] = {
        {"mnuSAT", &Velnora2Copy::selectAllText},
        {"mnuCopy", &Velnora2Copy::copySelectedText},
        {"mnuCET", &Velnora2Copy::copyEntireText},
        {"mnuCopySpecial", &Velnora2Copy::customCopy},
    };
    for (const auto &entry : entries) {
        if (QAction *action =
                window->popupMenu()->findChild<QAction *>(QString::fromLatin1(entry.name)))
            connect(action, &QAction::triggered, this, entry.command);
    }
}

void Velnora2Copy::selectAllText()
{
    m_window->Msg2()->setFocus();
    m_window->Msg2()->selectAll();
}

void Velnora2Copy::copySelectedText()
{
    CopyRtfAndText(m_window->Msg2()->selRtf());
}

void Velnora2Copy::copyEntireText()
{
    CopyRtfAndText(m_window->Msg2()->textRtf());
}

void Velnora2Copy::customCopy()
{
    // The selection goes to the dialog directly; the clipboard changes only when the reader
    // presses OK.
    frmCopySpecial::open(m_window->Msg2()->selRtf(), currentMainWindow());
}

} // namespace velnora
