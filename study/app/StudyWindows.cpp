#include "StudyWindows.h"

#include "StudyHooks.h"

namespace velnora {

void installStudyWindows()
{
    // The windows fill their hooks here as they join the program.
    [[maybe_unused]] StudyHooks &hooks = studyHooks();
}

} // namespace velnora
