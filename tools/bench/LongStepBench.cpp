#include "LongStepBench.h"

#include "BenchInstallation.h"
#include "BenchMainWindow.h"
#include "Clipboard.h"
#include "RichTextBox.h"
#include "StudyWindows.h"
#include "VNArEditor.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmFind.h"
#include "frmNum19.h"
#include "frmPFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace velnora::bench {

namespace {

constexpr int digitCount = 10'000'000;
// After a step the windows go on laying out and painting for a while.
constexpr qint64 settleMs = 300;

struct Answering
{
    double totalMs = 0;   // from the start of the step to its end
    double longestMs = 0; // the longest time no event was handled, settling included
};

// Runs a step from the event loop, as a click would, and follows how long the program
// leaves events waiting until the windows have settled after it.
Answering runAnswering(const std::function<void()> &step)
{
    Answering result;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 doneAt = -1;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        result.longestMs = qMax(result.longestMs, double(now - last) / 1e6);
        last = now;
        if (doneAt >= 0 && now - doneAt > settleMs * 1'000'000)
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        last = clock.nsecsElapsed();
        tick.start();
        step();
        doneAt = clock.nsecsElapsed();
        result.totalMs = double(doneAt) / 1e6;
    });
    loop.exec();
    return result;
}

// The same text given to a plain QTextEdit, shown at the window's size.
Answering plainEditGiven(const QString &text, const QSize &size)
{
    QTextEdit edit;
    edit.resize(size);
    edit.show();
    return runAnswering([&] { edit.setPlainText(text); });
}

QString digits()
{
    QRandomGenerator random(19);
    QString number(digitCount, u'0');
    number[0] = QChar(u'1' + random.bounded(9));
    for (int i = 1; i < digitCount; ++i)
        number[i] = QChar(u'0' + random.bounded(10));
    return number;
}

BenchRow answeringRow(const QString &figure)
{
    BenchRow row;
    row.figure = figure;
    row.unit = QStringLiteral("ms");
    row.reference = QStringLiteral("QTextEdit: setPlainText of the same text");
    row.limit = 500;
    return row;
}

void press(QWidget *window, const char *button)
{
    window->findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

int replacedCount(const QStringList &messages)
{
    static const QRegularExpression count(QStringLiteral("^(\\d+) items? replaced$"));
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (const QRegularExpressionMatch m = count.match(*it); m.hasMatch())
            return m.captured(1).toInt();
    }
    return -1;
}

// The reference of Replace All: every "the", letter case ignored, replaced in one edit block,
// laid out once at its end.
int replaceInDocument(QTextDocument *document)
{
    int count = 0;
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (QTextCursor found = document->find(QStringLiteral("the")); !found.isNull();
         found = document->find(QStringLiteral("the"), found)) {
        found.insertText(QStringLiteral("THE"));
        ++count;
    }
    edit.endEditBlock();
    document->documentLayout()->documentSize();
    return count;
}

} // namespace

QList<BenchRow> measureLongSteps(const BenchInstallation &installation, int repetitions,
                                 QString *details)
{
    BenchRow replace;
    replace.figure =
        QStringLiteral("Replace All of \"the\" in the whole book in the article editor");
    replace.unit = QStringLiteral("ms");
    replace.reference = QStringLiteral("QTextDocument: the same in one edit block");
    replace.limit = 2000;
    BenchRow view = answeringRow(
        QStringLiteral("\"View Verses\" of the whole book: longest time without answering"));
    BenchRow paste = answeringRow(QStringLiteral(
        "\"Paste in Article Editor\" of the whole book: longest time without answering"));
    BenchRow pasteFour = answeringRow(
        QStringLiteral("\"Paste in Article Editor\" of the whole book four times over: longest "
                       "time without answering"));
    BenchRow division = answeringRow(QStringLiteral(
        "Ctrl+V of 10 million digits into the division box: longest time without answering"));
    const QList<BenchRow *> rows = {&replace, &view, &paste, &pasteFour, &division};

    const BenchMainWindow reader(installation);
    if (!reader.window()) {
        for (BenchRow *row : rows)
            row->note = QStringLiteral("the main window did not start");
        return {replace, view, paste, pasteFour, division};
    }
    installStudyWindows();

    frmPFile *exportWindow = singleWindow<frmPFile>();
    exportWindow->openFor(reader.window());
    const QList<std::pair<const char *, const char *>> range = {
        {"bSura", "1"}, {"bVerse", "1"}, {"eSura", "114"}, {"eVerse", "6"}};
    for (const auto &[box, value] : range)
        exportWindow->findChild<QLineEdit *>(QString::fromLatin1(box))
            ->setText(QString::fromLatin1(value));

    QList<double> viewTotal;
    QList<double> pasteTotal;
    QList<double> pasteFourTotal;
    QList<double> divisionTotal;
    int replacements = -1;
    int referenceReplacements = -1;
    for (int i = 0; i < repetitions; ++i) {
        const Answering shown = runAnswering([&] { press(exportWindow, "Command5"); });
        view.samples.append(shown.longestMs);
        viewTotal.append(shown.totalMs);
        const QString book = exportWindow->rtf()->document()->toPlainText();
        if (book.isEmpty()) {
            view.note = QStringLiteral("no verses laid out");
            break;
        }
        view.refSamples.append(plainEditGiven(book, exportWindow->rtf()->size()).longestMs);

        VNArEditor *editor = singleWindow<VNArEditor>();
        editor->rtf()->clear();
        const Answering pasted = runAnswering([&] { press(exportWindow, "Command7"); });
        paste.samples.append(pasted.longestMs);
        pasteTotal.append(pasted.totalMs);
        const QString article = editor->rtf()->document()->toPlainText();
        paste.refSamples.append(plainEditGiven(article, editor->rtf()->size()).longestMs);

        frmFind *find = singleWindow<frmFind>();
        find->setTarget(editor->rtf());
        find->showFor(editor);
        find->cboFind()->setEditText(QStringLiteral("the"));
        find->cboReplace()->setEditText(QStringLiteral("THE"));
        // With the article laid out afresh at its end, as the reference is.
        const Answering replaced = runAnswering([&] {
            find->replaceAll();
            editor->rtf()->document()->documentLayout()->documentSize();
        });
        replace.samples.append(replaced.totalMs);
        replacements = replacedCount(reader.messages());
        QTextDocument plain;
        plain.setPlainText(article);
        replace.refSamples.append(
            elapsedMs([&] { referenceReplacements = replaceInDocument(&plain); }));
        find->hide();
        editor->rtf()->clear();
        editor->setChanged(false);

        // The preview holding the book four times over, pasted into an empty article.
        QTextDocument once;
        once.setDefaultFont(exportWindow->rtf()->document()->defaultFont());
        QTextCursor(&once).insertFragment(QTextDocumentFragment(exportWindow->rtf()->document()));
        QTextCursor end(exportWindow->rtf()->document());
        for (int copy = 1; copy < 4; ++copy) {
            end.movePosition(QTextCursor::End);
            end.insertBlock();
            RichTextBox::insertDocument(end, once);
        }
        const Answering pastedFour = runAnswering([&] { press(exportWindow, "Command7"); });
        pasteFour.samples.append(pastedFour.longestMs);
        pasteFourTotal.append(pastedFour.totalMs);
        pasteFour.refSamples.append(
            plainEditGiven(editor->rtf()->document()->toPlainText(), editor->rtf()->size())
                .longestMs);
        editor->rtf()->clear();
        editor->setChanged(false);
    }
    exportWindow->hide();
    singleWindow<VNArEditor>()->hide();

    const QString number = digits();
    for (int i = 0; i < repetitions; ++i) {
        frmNum19 window;
        window.show();
        runAnswering([] {});
        clipboard().setText(number);
        const Answering pasted = runAnswering([&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QApplication::sendEvent(window.rtf(), &key);
        });
        division.samples.append(pasted.longestMs);
        divisionTotal.append(pasted.totalMs);
        const QString held = window.rtf()->document()->toPlainText();
        if (held.size() < digitCount) {
            division.note = QStringLiteral("the number was not pasted");
            break;
        }
        division.refSamples.append(plainEditGiven(held, window.rtf()->size()).longestMs);
    }

    *details = QStringLiteral("Replace All of \"the\": %1 replaced (the reference %2). The whole "
                              "time of \"View Verses\" %3 ms, of \"Paste in Article Editor\" "
                              "%4 ms (four times over %5 ms), of Ctrl+V of 10 million digits "
                              "%6 ms")
                   .arg(replacements)
                   .arg(referenceReplacements)
                   .arg(median(viewTotal), 0, 'f', 0)
                   .arg(median(pasteTotal), 0, 'f', 0)
                   .arg(median(pasteFourTotal), 0, 'f', 0)
                   .arg(median(divisionTotal), 0, 'f', 0);
    return {replace, view, paste, pasteFour, division};
}

} // namespace velnora::bench
