#include "TestClasses.h"

#include <QApplication>
#include <QtTest>

int runContentPagesTests(int argc, char **argv);
int runBrowserTests(int argc, char **argv);
int runViewerTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    int failed = 0;
    failed += runContentPagesTests(argc, argv);
    failed += runBrowserTests(argc, argv);
    failed += runViewerTests(argc, argv);
    failed += velnora::test::unknownTestFunctions(argc, argv);
    return failed;
}
