#include "StudyHooks.h"

namespace velnora {

StudyHooks &studyHooks()
{
    static StudyHooks hooks;
    return hooks;
}

} // namespace velnora
