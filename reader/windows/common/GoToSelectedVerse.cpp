#include "GoToSelectedVerse.h"

#include "DialogService.h"
#include "RichTextBox.h"
#include "StudyHooks.h"
#include "Velnora2.h"
#include "VerseRef.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

namespace velnora {

namespace {

// The selection of the box when it holds a "sura:verse" reference; otherwise the reader is
// told to select one.
bool selectsLocation(RichTextBox *box, QWidget *messageParent, QString *selection)
{
    *selection = box->selText();
    if (selection->contains(QLatin1Char(':')))
        return true;
    dialogs().message(QString::fromUtf16(selectLocationMessage), QString(), MessageIcon::None,
                      MessageButtons::Ok, messageParent);
    return false;
}

} // namespace

void recordMainWindowPosition(Velnora2 *window)
{
    if (!window)
        return;
    if (const std::optional<VerseRef> verse = window->currentVerse())
        window->setSuraVerse(QString::number(verse->sura), QString::number(verse->verse));
}

void GoToSelectedVerse(RichTextBox *box)
{
    QString selection;
    if (!selectsLocation(box, box->window(), &selection))
        return;
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    // Each side's digits make one number; a number too long for a verse saturates and
    // the jump refuses it.
    const VerseRef ref = parseSuraVerseText(selection);
    recordMainWindowPosition(window);
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(ref.sura), QString::number(ref.verse));
    jump->GoToVerse();
}

void FootnotesForSelectedVerse(RichTextBox *box, QWidget *owner)
{
    QString selection;
    if (!selectsLocation(box, owner, &selection))
        return;
    const VerseRef verse = parseSuraVerseText(selection);
    if (!studyHooks().showFootnotes)
        return;
    if (!studyHooks().showFootnotes(owner, verse.sura, verse.verse))
        dialogs().message(QString::fromUtf16(noFootnotesMessage), QString(), MessageIcon::None,
                          MessageButtons::Ok, owner);
}

} // namespace velnora
