#include "frmGemHelp.h"

#include "ColourTheme.h"
#include "GemLetters.h"
#include "StudyWindowFrame.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velnora {

namespace {

constexpr int columnsPerBlock = 14;

// One framed block: a column per letter, rows Arabic, English and Value.
QTableWidget *codeBlock(QWidget *parent, const QList<const GemLetter *> &letters)
{
    auto *block = new QTableWidget(3, int(letters.size()), parent);
    block->setVerticalHeaderLabels(
        {QStringLiteral("Arabic"), QStringLiteral("English"), QStringLiteral("Value")});
    block->horizontalHeader()->hide();
    block->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    block->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    block->setEditTriggers(QAbstractItemView::NoEditTriggers);
    block->setSelectionMode(QAbstractItemView::NoSelection);
    block->setFocusPolicy(Qt::NoFocus);
    block->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    block->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < letters.size(); ++c) {
        const GemLetter &l = *letters.at(c);
        const QString cells[] = {QString(l.letter), l.transliteration.trimmed(),
                                 QString::number(l.value)};
        for (int r = 0; r < 3; ++r) {
            auto *item = new QTableWidgetItem(cells[r]);
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0)
                item->setFont(arabicFont(20));
            block->setItem(r, c, item);
        }
    }
    block->resizeRowsToContents();
    int height = 2 * block->frameWidth();
    for (int r = 0; r < 3; ++r)
        height += block->rowHeight(r);
    block->setFixedHeight(height);
    block->setMinimumWidth(columnsPerBlock * 44);
    return block;
}

} // namespace

frmGemHelp::frmGemHelp(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGemHelp"));
    setWindowTitle(QStringLiteral("Gematrical Value & English Equivalent Help"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(
        QStringLiteral("Each English Equivalent has to be prefixed by a Space unless it is "
                       "2-Lettered. A Double Space between words indicates a Single Space in "
                       "Arabic Textbox."),
        this);
    text->setObjectName(QStringLiteral("Label1"));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSizeF(14.25);
    text->setFont(times);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);

    QList<const GemLetter *> coded;
    for (const GemLetter &l : gemLetters()) {
        if (!l.transliteration.isEmpty())
            coded.append(&l);
    }
    std::stable_sort(coded.begin(), coded.end(),
                     [](const GemLetter *a, const GemLetter *b) { return a->value < b->value; });
    for (qsizetype first = 0; first < coded.size(); first += columnsPerBlock) {
        QTableWidget *block = codeBlock(this, coded.mid(first, columnsPerBlock));
        block->setObjectName(QStringLiteral("Picture%1").arg(first / columnsPerBlock + 1));
        layout->addWidget(block);
    }
    backprocess(this);
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmGemHelp::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}

} // namespace velnora
