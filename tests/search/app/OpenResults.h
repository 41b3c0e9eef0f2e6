#pragma once

#include "VNSearch22.h"

#include <QApplication>
#include <QList>

// The results windows open now.
inline QList<velnora::VNSearch22 *> openResultsWindows()
{
    QList<velnora::VNSearch22 *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *results = qobject_cast<velnora::VNSearch22 *>(w))
            windows.append(results);
    }
    return windows;
}
