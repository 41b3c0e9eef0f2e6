#pragma once

#include "SearchText.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velnora {

// One derivation of a search copy: the source rows, read in the order of the source
// SQL, each become one target row with the copied columns unchanged and one column
// normalised by makeSearchText.
struct TableCopy
{
    QString name;        // the step's name in the build
    QString sourceQuery; // SQL text of the source rows
    QString target;
    QStringList copiedColumns;
    QString normalisedSource;
    QString normalisedTarget;
    EmptySource emptySource;
    // The articles copy: its note rows (Sura 0, Verse 0) keep their text, and topic rows
    // take the search copy of their verse from Lumtex1.
    bool articleRules = false;
};

// The eight copies in build order; the last one (Appendices1) runs after the page import.
const QList<TableCopy> &tableCopies();

} // namespace velnora
