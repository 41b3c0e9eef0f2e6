#include "DemoInstallation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

// Writes a demo installation: a complete installation folder with the book's real structure
// and generated text, or verse texts read from a tab-separated file.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velnora-demo"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a complete Velnora installation folder into FOLDER: the language "
                       "database English.ttb with the book's 114 suras and 6236 verses, its "
                       "pages and the build marker, with generated text, so that the first "
                       "start of the reader prepares the database as it would for a real "
                       "translation."));
    parser.addHelpOption();
    const QCommandLineOption verses(
        QStringLiteral("verses"),
        QStringLiteral("Verse texts to use instead of generated ones: a UTF-8 text file with "
                       "one verse a line, \"sura<TAB>verse<TAB>text\" (verse 0 is a sura's "
                       "opening line; empty lines and lines starting with # are skipped). "
                       "Verses it does not name get generated text."),
        QStringLiteral("FILE.tsv"));
    parser.addOption(verses);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("The installation folder to write (made when "
                                                "missing)."));

    auto usageError = [&](const QString &message) {
        std::fprintf(stderr, "velnora-demo: %s\n\n%s", qPrintable(message),
                     qPrintable(parser.helpText()));
        return 2;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 1)
        return usageError(QStringLiteral("name one installation folder to write"));
    if (parser.isSet(verses) && parser.value(verses).isEmpty())
        return usageError(QStringLiteral("--verses needs a file"));

    QElapsedTimer timer;
    timer.start();
    velnora::demo::DemoSummary summary;
    QString error;
    if (!velnora::demo::writeDemoInstallation(folders.front(), parser.value(verses), &summary,
                                              &error)) {
        std::fprintf(stderr, "velnora-demo: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("velnora-demo: %d verses, %lld bytes of text in %s (%lld ms)\n", summary.verses,
                summary.textBytes, qPrintable(folders.front()), timer.elapsed());
    return 0;
}
