// Plays a second process saving the article editor's text over and over until it is killed:
// two articles ("A" and "B" in every line) are saved in turn to the file named, as the
// editor's Save writes them. Says "ready" once the first save is done.

#include "RichTextBox.h"

#include <QApplication>

#include <cstdio>

using namespace velnora;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    RichTextBox articles[2];
    for (int i = 0; i < 2; ++i) {
        const QString mark = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
        QStringList lines;
        for (int line = 1; line <= 4000; ++line)
            lines << mark + QStringLiteral(" line %1 of the article").arg(line);
        articles[i].setText(lines.join(QStringLiteral("\r\n")));
    }
    for (qint64 round = 0;; ++round) {
        QString message;
        if (!articles[round % 2].saveFile(path, &message)) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 3;
        }
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
