#pragma once

#include "ServiceSlot.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velnora {

// What the reader's windows use of the article editor. The study windows fill it when they
// are part of the program; until then a paste says that the editor is not available. The
// editor is shown modeless with the current main window as owner and keeps its article
// between uses; whatever goes into it marks the article changed.
struct ArticleEditorHooks
{
    // Pastes rich texts into the article editor: the editor is shown modeless, owned by the
    // current main window; when `caller` is given and in its normal state (neither
    // minimised nor maximised) the editor takes the caller's left and top; a line break
    // (CR LF) goes in at the editor's caret, and then each of `contents` in turn as
    // formatted text, each after the one before. A long paste shows its progress and may be
    // cancelled, the article then as it was.
    std::function<void(QWidget *caller, const QStringList &contents)> pasteIntoEditor;
    // Contents inserted in turn at the editor's caret, without a line break before them and
    // without showing the editor: an RTF document as formatted text, other text as text (CR
    // LF a line break). A long insertion shows its progress over `caller` and may be
    // cancelled, the article then as it was: false.
    std::function<bool(QWidget *caller, const QStringList &contents)> insertIntoEditor;
    // The editor's whole text replaced by plain text.
    std::function<void(const QString &text)> replaceEditorText;
    // The editor's whole text replaced by a file, which counts as the document loaded (a
    // page of the program's page folder is protected: closing it asks nothing). False,
    // with the article as it was and a message, when the file cannot be loaded.
    std::function<bool(const QString &path)> loadEditorFile;
    // The program is about to end: a changed article is offered for saving. False when the
    // reader chose to stay (Cancel, or a save that did not happen).
    std::function<bool()> articleMayEnd;
    // The article is about to be replaced by other text: a changed one is offered for
    // saving first. False when the reader chose to keep it (Cancel, or a save that did not
    // happen).
    std::function<bool()> mayReplaceArticle;
};

// The hooks in use: the program's own, or a replacement a test put in place.
inline ArticleEditorHooks &articleEditorHooks()
{
    return replacementOrOwn<ArticleEditorHooks>();
}

// Pastes through the hook; while no article editor fills it, tells the user so with a
// message over `messageParent` and changes nothing.
void pasteIntoArticleEditor(QWidget *caller, const QStringList &contents, QWidget *messageParent);

} // namespace velnora
