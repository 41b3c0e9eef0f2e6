#pragma once

#include <QString>
#include <QStringList>

namespace velnora::test {

// What a command-line tool made of a file, for the checks that read a file as another
// program would. A test skips when the tool is missing and fails when it could not read
// the file.
struct ToolReading
{
    QString missing; // why the tool cannot run here; empty when it is installed
    QString failure; // why it did not read the file; empty when it did
    QString text;    // what it wrote
};

// Runs the tool `name` (from the Debian package `package`) on the arguments.
ToolReading readWithTool(const QString &name, const QString &package, const QStringList &arguments);

// The text of a PDF file as pdftotext reads it.
ToolReading pdfText(const QString &pdf);

// The text of an RTF file as unrtf reads it (its HTML output).
ToolReading unrtfHtml(const QString &rtfFile);

} // namespace velnora::test
