#pragma once

class QWidget;

namespace velnora {

// What a command says when the window it opens is not part of this build of the program.
void reportToolNotAvailable(QWidget *parent);

} // namespace velnora
