#pragma once

#include <QString>

namespace velnora {

// The folder that holds the program files and the data: VELNORA_HOME when set,
// else the folder of the running program.
QString installationFolder();

} // namespace velnora
