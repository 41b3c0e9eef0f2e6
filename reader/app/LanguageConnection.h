#pragma once

#include <QString>

namespace velnora {

class DataControl;

// The password of the language databases: the setting databasePassword, or the shipped
// databases' password when it is not set.
QString databasePassword();

// Connects a data control to the language database the display settings name at this
// moment, as every data control of the reader connects.
bool connectToLanguage(DataControl *control, QString *error = nullptr);

} // namespace velnora
