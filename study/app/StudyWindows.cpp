#include "StudyWindows.h"

#include "ArticleEditorHooks.h"
#include "StudyHooks.h"
#include "StudyWindowFrame.h"
#include "ThemedWindows.h"
#include "ToolWindowFrame.h"
#include "VNArEditor.h"
#include "VNArEditorFiles.h"
#include "VNYNotes.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmBR.h"
#include "frmFind.h"
#include "frmGem.h"
#include "frmGemHelp.h"
#include "frmNOO.h"
#include "frmNum19.h"
#include "frmPFile.h"

#include <QLineEdit>
#include <QRadioButton>

namespace velnora {

void installBackupWindow()
{
    StudyHooks &hooks = studyHooks();
    hooks.openBackup = [](QWidget *owner) {
        showCentredOn(singleWindow<frmBR>(), owner);
    };
    hooks.mergeBackup = [](const QString &path) {
        frmBR *backup = singleWindow<frmBR>();
        backup->Option1()->setChecked(true);
        backup->txtFile()->setText(path);
        const bool merged = backup->RunSelectedOperation();
        backup->hide();
        return merged;
    };
    hooks.unloadBackup = [] {
        unloadSingleWindow<frmBR>();
    };
    themedWindows().frmBR = [] {
        return singleWindow<frmBR>();
    };
}

void installStudyWindows()
{
    installBackupWindow();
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
    hooks.openExport = [](QWidget *owner) {
        singleWindow<frmPFile>()->openFor(owner);
    };
    hooks.unloadNotes = [] {
        unloadSingleWindowLater<VNYNotes>();
    };

    hooks.openArticleEditor = [](QWidget *owner) {
        VNArEditor *window = singleWindow<VNArEditor>();
        window->showFor(owner);
        return window;
    };

    ArticleEditorHooks &editor = articleEditorHooks();
    editor.pasteIntoEditor = [](QWidget *caller, const QStringList &contents) {
        VNArEditor *window = singleWindow<VNArEditor>();
        window->showFor(currentMainWindow(), caller);
        window->pasteAtCaret(QStringList{QStringLiteral("\r\n")} + contents, window);
    };
    editor.insertIntoEditor = [](QWidget *caller, const QStringList &contents) {
        return singleWindow<VNArEditor>()->pasteAtCaret(contents, caller);
    };
    editor.replaceEditorText = [](const QString &text) {
        singleWindow<VNArEditor>()->replaceText(text);
    };
    editor.loadEditorFile = [](const QString &path) {
        return singleWindow<VNArEditor>()->files()->loadFile(path);
    };
    editor.articleMayEnd = [] {
        VNArEditor *window = existingSingleWindow<VNArEditor>();
        return !window || window->files()->mayDiscard(MessageButtons::YesNoCancel);
    };
    editor.mayReplaceArticle = editor.articleMayEnd;

    ThemedWindows &themed = themedWindows();
    themed.VNYNotes = [] {
        return singleWindow<VNYNotes>();
    };
    themed.frmPFile = [] {
        return singleWindow<frmPFile>();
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
    themed.VNArEditor = [] {
        return singleWindow<VNArEditor>();
    };
    themed.frmFind = [] {
        return singleWindow<frmFind>();
    };
    hooks.openCalculator = [](QWidget *owner) {
        showCentredOn(singleWindow<frmGem>(), owner);
    };
    hooks.openNumberDivision = [](QWidget *owner) {
        showCentredOn(defaultNumberDivision(), owner);
    };
    hooks.openWordCount = [](QWidget *owner) {
        showCentredOn(singleWindow<frmNOO>(), owner);
    };
}

} // namespace velnora
