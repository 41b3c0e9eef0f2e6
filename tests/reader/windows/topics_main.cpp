#include "TestClasses.h"

#include <QApplication>
#include <QtTest>

int runTopicsTests(int argc, char **argv);
int runListsTests(int argc, char **argv);
int runTopicStoreTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    int failed = 0;
    failed += runTopicsTests(argc, argv);
    failed += runListsTests(argc, argv);
    failed += runTopicStoreTests(argc, argv);
    failed += velnora::test::unknownTestFunctions(argc, argv);
    return failed;
}
