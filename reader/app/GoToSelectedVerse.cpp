#include "GoToSelectedVerse.h"

#include "DataControl.h"
#include "DialogService.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SkipFailedStep.h"
#include "Velnora2.h"
#include "VerseRef.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

namespace velnora {

void GoToSelectedVerse(RichTextBox *box)
{
    const QString selection = box->selText();
    if (!selection.contains(QLatin1Char(':'))) {
        dialogs().message(QString::fromUtf16(selectLocationMessage), QString(), MessageIcon::None,
                          MessageButtons::Ok, box->window());
        return;
    }
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    // Each side's digits make one number; a number too long for a verse saturates and
    // the jump refuses it.
    const VerseRef ref = parseSuraVerseText(selection);
    skipOnFail([&] {
        const Recordset *rows = window->LumtexAdodc()->recordset();
        if (rows->hasCurrentRow())
            window->setSuraVerse(rows->text(QStringLiteral("sura")),
                                 rows->text(QStringLiteral("verse")));
    });
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(ref.sura), QString::number(ref.verse));
    jump->GoToVerse();
}

} // namespace velnora
