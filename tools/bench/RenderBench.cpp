#include "RenderBench.h"

#include "BenchInstallation.h"
#include "BenchMainWindow.h"
#include "DataControl.h"
#include "ReaderSettings.h"
#include "RichTextBox.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "Velnora2Renderer.h"
#include "VersePage.h"
#include "VerseRef.h"
#include "WindowRegistry.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace velnora::bench {

namespace {

constexpr int kSura = 2;
constexpr int kPageVerses = 286;

QList<StoredVerse> suraVerses(const QString &databasePath, int sura)
{
    QList<StoredVerse> verses;
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT Words, Verse FROM Lumtex WHERE Sura = ?1 ORDER BY Verse", -1,
                           &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(stmt, 1, sura);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(stmt, 0));
            verses.append({QString::fromUtf16(text, sqlite3_column_bytes16(stmt, 0) / 2),
                           sqlite3_column_int(stmt, 1)});
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return verses;
}

// The pane's whole document laid out and its visible part painted.
void settle(QTextEdit *pane)
{
    pane->document()->documentLayout()->documentSize();
    pane->viewport()->repaint();
}

double timeFill(QTextEdit *pane, const std::function<void()> &fill)
{
    pane->clear();
    settle(pane);
    QElapsedTimer clock;
    clock.start();
    fill();
    settle(pane);
    return double(clock.nsecsElapsed()) / 1e6;
}

// The figure against the reference, alternating, on what `fill` puts into the pane.
void measureFill(BenchRow &row, QTextEdit *pane, const std::function<void()> &fill, int repetitions)
{
    fill();
    const QString plain = pane->toPlainText();
    for (int i = 0; i < repetitions; ++i) {
        row.samples.append(timeFill(pane, fill));
        row.refSamples.append(timeFill(pane, [&] { pane->setPlainText(plain); }));
    }
}

QString tag(int verse)
{
    return QStringLiteral("[%1:%2]").arg(kSura).arg(verse);
}

} // namespace

QList<BenchRow> measureRender(const BenchInstallation &installation, int repetitions,
                              QString *details)
{
    BenchRow verse;
    verse.figure = QStringLiteral("Render one verse in `Msg2`");
    verse.unit = QStringLiteral("ms");
    verse.reference = QStringLiteral("QTextEdit::setPlainText, same visible text");
    verse.limit = 5;
    BenchRow page = verse;
    page.figure = QStringLiteral("Render the 286-verse page of sura 2 in `Msg2`");
    page.limit = 100;

    QList<StoredVerse> verses =
        suraVerses(installation.filePath(QStringLiteral("English.ttb")), kSura);
    // The page holds the verses proper; the opening line (verse 0) stands apart.
    verses.removeIf([](const StoredVerse &v) { return v.verse < 1; });
    if (verses.size() != kPageVerses) {
        verse.note = page.note = QStringLiteral("sura 2 has no 286 verses");
        return {verse, page};
    }
    const StoredVerse longest = *std::max_element(
        verses.cbegin(), verses.cend(),
        [](const StoredVerse &a, const StoredVerse &b) { return a.words.size() < b.words.size(); });
    verse.figure =
        QStringLiteral("Render one verse (2:%1, longest of sura 2) in `Msg2`").arg(longest.verse);

    // The main window works on the installation as the reader would, with no box opening.
    const BenchMainWindow reader(installation);
    Velnora2 *window = reader.window();
    if (!window) {
        verse.note = page.note = QStringLiteral("the main window did not start");
        return {verse, page};
    }
    RichTextBox *pane = window->Msg2();

    // One verse a page, at the longest verse.
    window->navigator()->selectSuraEntry(kSura);
    window->RecScroll()->setValue(int(versePosition(kSura, longest.verse)));
    QApplication::processEvents();
    if (!pane->toPlainText().contains(tag(longest.verse))) {
        verse.note = QStringLiteral("the pane did not show 2:%1").arg(longest.verse);
    } else {
        measureFill(
            verse, pane, [&] { window->renderer()->render(); }, repetitions);
    }

    // The whole sura on one page, from its first verse.
    saveReaderSetting(ReaderKey::txtNV, QString::number(kPageVerses));
    window->getNV();
    window->navigator()->selectSuraEntry(kSura);
    window->RecScroll()->setValue(int(versePosition(kSura, 1)));
    QApplication::processEvents();
    const QString shown = pane->toPlainText();
    if (shown.contains(tag(1)) && shown.contains(tag(kPageVerses))) {
        measureFill(
            page, pane, [&] { window->renderer()->render(); }, repetitions);
        *details = QStringLiteral("Rendering: the main window's renderer, in its pane");
    } else {
        // The window does not show pages of several verses yet: its pane gets the page
        // through the formatting of the reading pane directly.
        const VerseFormatOptions options = readVerseFormatOptions();
        measureFill(
            page, pane, [&] { renderVersePage(pane->document(), verses, options, true); },
            repetitions);
        *details = QStringLiteral("Rendering: one verse by the main window's renderer; the page "
                                  "by renderVersePage into the window's pane (the window shows "
                                  "no pages of several verses yet)");
    }
    saveReaderSetting(ReaderKey::txtNV, QStringLiteral("1"));
    if (const QStringList said = reader.messages(); !said.isEmpty())
        *details += QStringLiteral("; the window said: ") + said.join(QStringLiteral(" / "));
    return {verse, page};
}

} // namespace velnora::bench
