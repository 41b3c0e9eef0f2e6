#pragma once

namespace velnora {

// Tells the reader, once each, of the settings files found damaged or unreadable so far:
// their values read as empty, which otherwise looks like settings lost without a reason;
// and of settings that could not be stored (a full disk, a folder that cannot be written),
// once for the settings folder.
void saySettingsProblems();

// Has the settings store tell the reader of each problem when it is found.
void watchSettingsProblems();

} // namespace velnora
