#include "TestRandom.h"

#include <QString>

namespace velnora::test {

QRandomGenerator seededRandom()
{
    bool given = false;
    quint32 seed = qEnvironmentVariable("VELNORA_TEST_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u (VELNORA_TEST_SEED=%u repeats it)", seed, seed);
    return QRandomGenerator(seed);
}

} // namespace velnora::test
