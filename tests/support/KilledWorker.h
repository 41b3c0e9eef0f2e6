#pragma once

#include <QString>
#include <QStringList>

namespace velnora::test {

// Starts a second process that writes "ready" once its first round of work is done and then
// works on until it is ended, waits for that word, lets it work on for a random 5 to 80 ms and
// kills it. Empty when all went so; otherwise what went wrong.
QString killAtRandomAfterReady(const QString &program, const QStringList &arguments);

} // namespace velnora::test
