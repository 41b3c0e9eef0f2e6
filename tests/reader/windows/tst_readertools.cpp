#include "TestClasses.h"

#include <QApplication>
#include <QtTest>

int runMenuTests(int argc, char **argv);
int runContentsTests(int argc, char **argv);
int runScrollAndVoiceTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    int failed = 0;
    failed += runMenuTests(argc, argv);
    failed += runContentsTests(argc, argv);
    failed += runScrollAndVoiceTests(argc, argv);
    failed += velnora::test::unknownTestFunctions(argc, argv);
    return failed;
}
