#pragma once

class QObject;

namespace velnora::test {

// A test program made of several test classes runs each one with the program's arguments.
// Test functions named on the command line ("program name" or "program name:row") run in
// the class that has them, and a class that has none of them does not run; without names,
// every class runs whole. Options go to every class; -functions lists the functions of
// every class.
int runTestClass(QObject &test, int argc, char **argv);

// After the program's classes ran: every test function named on the command line that none
// of them has is reported, and counts as a failure.
int unknownTestFunctions(int argc, char **argv);

} // namespace velnora::test
