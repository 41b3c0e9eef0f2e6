#include "ToolNotAvailable.h"

#include "DialogService.h"

namespace velnora {

void reportToolNotAvailable(QWidget *parent)
{
    dialogs().message(QStringLiteral("This tool is not available yet."), QString(),
                      MessageIcon::Information, MessageButtons::Ok, parent);
}

} // namespace velnora
