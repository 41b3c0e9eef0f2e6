#pragma once

#include <QString>

namespace velnora {

// The password of the language databases: the reader setting databasePassword, or the
// shipped databases' password when it is not set. The reader and the builder both use it.
QString databasePassword();

} // namespace velnora
