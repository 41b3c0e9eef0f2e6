#pragma once

namespace velnora {

// Fills the reader's hooks (StudyHooks) with the study tools' windows. The program and the
// tests call it once before the first main window opens.
void installStudyWindows();

} // namespace velnora
