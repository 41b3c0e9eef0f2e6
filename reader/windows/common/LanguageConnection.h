#pragma once

#include "LanguageDatabase.h"

#include <QString>

namespace velnora {

class DataControl;

// Connects a data control to the language database the display settings name at this
// moment, as every data control of the reader connects.
bool connectToLanguage(DataControl *control, QString *error = nullptr);

// The same, and when the database cannot be opened (damaged, not a database, a wrong
// password) the reader is told which file and why: once for each reason in a run, as every
// main window's start-up comes here.
bool connectToLanguageOrSay(DataControl *control);

// Refreshes a connected data control; when its query fails (a damaged page of the file, a
// table missing) the reader is told why, once for each reason in a run.
bool refreshOrSay(DataControl *control);

} // namespace velnora
