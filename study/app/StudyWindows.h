#pragma once

namespace velnora {

// Fills the reader's hooks (StudyHooks, ArticleEditorHooks) with the study tools' windows. The
// program and the tests call it once before the first main window opens.
void installStudyWindows();

} // namespace velnora
