#pragma once

#include "BenchTable.h"

namespace velnora::bench {

// "Divide by 19" of a ten-million-digit multiple of 19, from the number box's text to the
// report with its quotient, beside GMP reading the same digits, dividing and writing the
// quotient out. `details` gets the same command run in the division window.
BenchRow measureDivision(int repetitions, QString *details);

} // namespace velnora::bench
