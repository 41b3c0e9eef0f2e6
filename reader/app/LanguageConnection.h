#pragma once

#include "LanguageDatabase.h"

#include <QString>

namespace velnora {

class DataControl;

// Connects a data control to the language database the display settings name at this
// moment, as every data control of the reader connects.
bool connectToLanguage(DataControl *control, QString *error = nullptr);

} // namespace velnora
