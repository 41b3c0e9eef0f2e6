#include "ColourpickerTests.h"
#include "TestClasses.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = runColorConverterTests(argc, argv);
    failures += runPickerDialogTests(argc, argv);
    failures += velnora::test::unknownTestFunctions(argc, argv);
    return failures;
}
