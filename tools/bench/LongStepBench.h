#pragma once

#include "BenchTable.h"

#include <QList>

namespace velnora::bench {

class BenchInstallation;

// The long steps of the study windows on the whole book (1:1 to 114:6) and on a
// ten-million-digit number, each beside a plain QTextEdit given the same text:
// - Replace All of "the" by "THE" in the article editor, beside the same replacements made
//   in a text document in one edit block;
// - the longest time the window does not answer while "View Verses" lays the book out in the
//   export window, while "Paste in Article Editor" pastes it (and the book four times over),
//   and while the number is pasted into the division window's number box (Ctrl+V), each
//   with the windows laid out.
// `details` gives the counts and the whole time of each step.
QList<BenchRow> measureLongSteps(const BenchInstallation &installation, int repetitions,
                                 QString *details);

} // namespace velnora::bench
