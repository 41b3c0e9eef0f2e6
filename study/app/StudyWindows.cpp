#include "StudyWindows.h"

#include "StudyHooks.h"
#include "StudyWindowFrame.h"
#include "ThemedWindows.h"
#include "VNYNotes.h"
#include "WindowRegistry.h"
#include "frmGem.h"
#include "frmGemHelp.h"
#include "frmNOO.h"
#include "frmNum19.h"

namespace velnora {

void installStudyWindows()
{
    StudyHooks &hooks = studyHooks();
    hooks.showVerseNote = [](QWidget *owner, int sura, int verse) {
        singleWindow<VNYNotes>()->openVerseNote(owner, sura, verse);
    };
    hooks.showFootnotes = [](QWidget *owner, int sura, int verse) {
        return singleWindow<VNYNotes>()->openFootnotes(owner, sura, verse);
    };
    hooks.showGeneralNotes = [](QWidget *owner) {
        singleWindow<VNYNotes>()->openGeneralNotes(owner);
    };
    hooks.showAppendixNotes = [](QWidget *owner, const QString &appendixNumber) {
        singleWindow<VNYNotes>()->openAppendixNotes(owner, appendixNumber);
    };
    hooks.unloadNotes = [] {
        unloadSingleWindowLater<VNYNotes>();
    };
    ThemedWindows &themed = themedWindows();
    themed.VNYNotes = [] {
        return singleWindow<VNYNotes>();
    };
    themed.frmGem = [] {
        return singleWindow<frmGem>();
    };
    themed.frmGemHelp = [] {
        return singleWindow<frmGemHelp>();
    };
    themed.frmNOO = [] {
        return singleWindow<frmNOO>();
    };
    themed.frmNum19 = [] {
        return defaultNumberDivision();
    };
    hooks.openCalculator = [](QWidget *owner) {
        showCentredOnOwner(singleWindow<frmGem>(), owner);
    };
    hooks.openNumberDivision = [](QWidget *owner) {
        showCentredOnOwner(defaultNumberDivision(), owner);
    };
    hooks.openWordCount = [](QWidget *owner) {
        showCentredOnOwner(singleWindow<frmNOO>(), owner);
    };
}

} // namespace velnora
