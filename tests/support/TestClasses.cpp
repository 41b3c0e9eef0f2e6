#include "TestClasses.h"

#include <QByteArrayList>
#include <QMetaMethod>
#include <QObject>
#include <QSet>
#include <QtTest>

#include <cstdio>
#include <vector>

namespace velnora::test {

namespace {

// The names a class took, over every class the program ran.
QSet<QByteArray> &namesTaken()
{
    static QSet<QByteArray> names;
    return names;
}

bool takesValue(const QByteArray &option)
{
    static const QByteArrayList options = {
        "-o",           "-eventdelay",  "-keydelay",     "-mousedelay",
        "-maxwarnings", "-perfcounter", "-minimumvalue", "-minimumtotal",
        "-iterations",  "-median",      "-seed",         "-repeat"};
    return options.contains(option);
}

// The command line split into options (with their values) and named test functions.
struct CommandLine
{
    QByteArrayList options;
    QByteArrayList names;
};

CommandLine splitCommandLine(int argc, char **argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith('-')) {
            line.options.append(argument);
            if (takesValue(argument) && i + 1 < argc)
                line.options.append(QByteArray(argv[++i]));
        } else {
            line.names.append(argument);
        }
    }
    return line;
}

// "name", "name()" or "name:row" names the test function "name".
QByteArray functionName(const QByteArray &argument)
{
    QByteArray name =
        argument.left(argument.indexOf(':') < 0 ? argument.size() : argument.indexOf(':'));
    if (name.endsWith("()"))
        name.chop(2);
    return name;
}

bool hasTestFunction(const QObject &test, const QByteArray &name)
{
    const QMetaObject *meta = test.metaObject();
    const int index = meta->indexOfMethod((name + "()").constData());
    return index >= 0 && meta->method(index).methodType() == QMetaMethod::Slot &&
           meta->method(index).access() == QMetaMethod::Private;
}

// What -functions prints for one class; Qt's own listing ends the program after the first.
void printTestFunctions(const QObject &test)
{
    static const QByteArrayList fixtures = {"initTestCase", "cleanupTestCase", "init", "cleanup"};
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.parameterCount() != 0 || method.name().endsWith("_data") ||
            fixtures.contains(method.name()))
            continue;
        std::printf("%s()\n", method.name().constData());
    }
}

} // namespace

int runTestClass(QObject &test, int argc, char **argv)
{
    const CommandLine line = splitCommandLine(argc, argv);
    if (line.options.contains("-functions")) {
        printTestFunctions(test);
        return 0;
    }
    QByteArrayList own;
    for (const QByteArray &argument : line.names) {
        if (hasTestFunction(test, functionName(argument))) {
            own.append(argument);
            namesTaken().insert(argument);
        }
    }
    if (!line.names.isEmpty() && own.isEmpty())
        return 0;
    QByteArrayList arguments = QByteArrayList{argv[0]} + line.options + own;
    std::vector<char *> pointers;
    for (QByteArray &argument : arguments)
        pointers.push_back(argument.data());
    return QTest::qExec(&test, int(pointers.size()), pointers.data());
}

int unknownTestFunctions(int argc, char **argv)
{
    int unknown = 0;
    for (const QByteArray &argument : splitCommandLine(argc, argv).names) {
        if (!namesTaken().contains(argument)) {
            qWarning("Unknown test function: '%s'.", argument.constData());
            ++unknown;
        }
    }
    return unknown;
}

} // namespace velnora::test
