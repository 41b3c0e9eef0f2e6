#include "TestClasses.h"

#include <QApplication>
#include <QtTest>

int runAppRulesTests(int argc, char **argv);
int runStartupTests(int argc, char **argv);
int runMainWindowTests(int argc, char **argv);
int runReadingTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    int failed = 0;
    failed += runAppRulesTests(argc, argv);
    failed += runStartupTests(argc, argv);
    failed += runMainWindowTests(argc, argv);
    failed += runReadingTests(argc, argv);
    failed += velnora::test::unknownTestFunctions(argc, argv);
    return failed;
}
