#pragma once

#include <QWidget>

// A control of a window found by its name, with a warning in the test's log when the
// window has none of that name and type.
template <class T> T *child(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}
