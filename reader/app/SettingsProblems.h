#pragma once

namespace velnora {

// Tells the reader, once each, of the settings files found damaged or unreadable so far:
// their values read as empty, which otherwise looks like settings lost without a reason.
void saySettingsProblems();

} // namespace velnora
