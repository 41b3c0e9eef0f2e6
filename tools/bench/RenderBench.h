#pragma once

#include "BenchTable.h"

#include <QList>

namespace velnora::bench {

class BenchInstallation;

// Rendering of sura 2 in the reading pane `Msg2` of a main window `Velnora2` opened in this
// process on the installation (whose first-use build has run): its longest verse alone,
// and the page of its 286 verses (286 verses per page), each beside setting the same
// visible text as plain text in the same pane. Every measurement includes the layout of the
// whole document and one paint of the pane. `details` says how the page was rendered.
QList<BenchRow> measureRender(const BenchInstallation &installation, int repetitions,
                              QString *details);

} // namespace velnora::bench
