#pragma once

namespace velnora {

// Fills the reader's hooks (StudyHooks, ArticleEditorHooks) with the study tools' windows. The
// program and the tests call it once before the first main window opens.
void installStudyWindows();
// Its part for the backup window alone: what the main window's start-up, its menu and the
// display settings' theme use of it.
void installBackupWindow();

} // namespace velnora
