#include "StudyToolWindow.h"

#include "ToolWindowFrame.h"

#include <QKeyEvent>

namespace velnora {

StudyToolWindow::StudyToolWindow(const char *objectName, const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void StudyToolWindow::installKeyPreview()
{
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool StudyToolWindow::previewKey(QObject *receiver, QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hideToMainWindow(this);
        return true;
    }
    return windowKey(receiver, event);
}

bool StudyToolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && previewKey(watched, static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void StudyToolWindow::keyPressEvent(QKeyEvent *event)
{
    if (!previewKey(this, event))
        QWidget::keyPressEvent(event);
}

} // namespace velnora
