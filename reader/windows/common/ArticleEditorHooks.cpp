#include "ArticleEditorHooks.h"

#include "ToolNotAvailable.h"

namespace velnora {

void pasteIntoArticleEditor(QWidget *caller, const QStringList &contents, QWidget *messageParent)
{
    if (!articleEditorHooks().pasteIntoEditor) {
        reportToolNotAvailable(messageParent);
        return;
    }
    articleEditorHooks().pasteIntoEditor(caller, contents);
}

} // namespace velnora
