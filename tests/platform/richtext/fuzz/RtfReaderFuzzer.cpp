// libFuzzer target: the RTF reader, the writer on what it read, and the token edits must
// take any input without crashing, hanging or reading out of bounds.
#include "RtfEdit.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

using namespace velnora;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    readRtf(bytes, &document);
    const QString written = writeRtf(document);

    // Whatever was read, the writer's output reads back cleanly to the same text.
    QTextDocument again;
    if (readRtf(written, &again).damaged || again.toPlainText() != document.toPlainText())
        std::abort();

    const QString text = QString::fromLatin1(bytes);
    rtfToPlainText(text);
    rtfMapWordParameter(text, u"fs", {{21, 28}, {24, 21}, {20, 24}});
    rtfCutFromWord(text, u"fs", 20);
    rtfInsertAfterWord(text, u"fs", 20, QStringLiteral("\\par "));
    rtfInsertBeforeText(text, u'[', QStringLiteral("\\li1 "));
    rtfReplaceFontName(text, QStringLiteral("Times New Roman"), QStringLiteral("Arial"));
    rtfEmphasizeTerm(text, QStringLiteral("a"));
    rtfHighlightTerm(text, QStringLiteral("e"), 1);
    rtfRemoveHighlights(text);
    rtfRemoveCharacterSpacing(text);
    int index = 0;
    rtfWithColor(text, QColor(255, 255, 0), &index);
    return 0;
}
