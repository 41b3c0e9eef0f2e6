#include "Velnora2Article.h"

#include "ArticleEditorHooks.h"
#include "Velnora2.h"

#include <QPushButton>

namespace velnora {

Velnora2Article::Velnora2Article(Velnora2 *window) : QObject(window), m_window(window)
{
    connect(window->button(QStringLiteral("Command7")), &QPushButton::clicked, this,
            &Velnora2Article::showArticleEditor);
}

void Velnora2Article::showArticleEditor()
{
    if (articleEditorHooks().showArticleEditor)
        articleEditorHooks().showArticleEditor(m_window);
}

} // namespace velnora
