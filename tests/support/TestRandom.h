#pragma once

#include <QRandomGenerator>

namespace velnora::test {

// The random numbers of a test that picks moments at random (to kill a process half-way):
// seeded from VELNORA_TEST_SEED when it is set, else afresh. The seed is printed, so that
// a failing run can be repeated.
QRandomGenerator seededRandom();

} // namespace velnora::test
