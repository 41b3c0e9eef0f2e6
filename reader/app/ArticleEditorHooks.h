#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velnora {

// What the reader's windows use of the article editor. The study windows fill it when they
// are part of the program; until then a paste says that the editor is not available.
struct ArticleEditorHooks
{
    // Pastes rich texts into the article editor: the editor is shown modeless, owned by the
    // current main window; when `caller` is given and in its normal state (neither
    // minimised nor maximised) the editor takes the caller's left and top; a line break
    // (CR LF) goes in at the editor's caret, and then each of `contents` in turn as
    // formatted text, each after the one before.
    std::function<void(QWidget *caller, const QStringList &contents)> pasteIntoEditor;
};

ArticleEditorHooks &articleEditorHooks();

// Pastes through the hook; while no article editor fills it, tells the user so with a
// message over `messageParent` and changes nothing.
void pasteIntoArticleEditor(QWidget *caller, const QStringList &contents, QWidget *messageParent);

} // namespace velnora
