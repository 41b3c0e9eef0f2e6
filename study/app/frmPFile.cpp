#include "frmPFile.h"

#include "ArticleEditorHooks.h"
#include "Clipboard.h"
#include "ColourTheme.h"
#include "CopyRtfAndText.h"
#include "DataControl.h"
#include "DefaultButton.h"
#include "DesignLook.h"
#include "DialogService.h"
#include "FillProgress.h"
#include "GoToSelectedVerse.h"
#include "KeyPreview.h"
#include "LanguageConnection.h"
#include "NamedWidgets.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "Velnora2.h"
#include "VerseExport.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace velnora {

namespace {

const QColor focusColour(255, 255, 0);
const QColor otherColour(255, 255, 255);

void inform(const QString &text, QWidget *parent)
{
    dialogs().information(text, QString(), parent);
}

void setBoxColour(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

frmPFile::frmPFile(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPFile"));
    setWindowTitle(QStringLiteral("Write to File / Printer"));
    applyDesignLook(this);
    resize(760, 640);

    QGroupBox *frame1 = named(new QGroupBox(QStringLiteral("Beginning Position"), this), "Frame1");
    QGroupBox *frame2 = named(new QGroupBox(QStringLiteral("Ending Position"), this), "Frame2");
    m_bSura = makeBox(frame1, "bSura");
    m_bVerse = makeBox(frame1, "bVerse");
    m_eSura = makeBox(frame2, "eSura");
    m_eVerse = makeBox(frame2, "eVerse");
    m_bMax = named(new QLabel(frame1), "bMax");
    m_eMax = named(new QLabel(frame2), "eMax");
    const struct
    {
        QGroupBox *frame;
        QLineEdit *sura;
        QLineEdit *verse;
        QLabel *count;
    } positions[] = {{frame1, m_bSura, m_bVerse, m_bMax}, {frame2, m_eSura, m_eVerse, m_eMax}};
    for (const auto &p : positions) {
        auto *grid = new QGridLayout(p.frame);
        grid->addWidget(new QLabel(QStringLiteral("Sura"), p.frame), 0, 0);
        grid->addWidget(p.sura, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Verse"), p.frame), 1, 0);
        grid->addWidget(p.verse, 1, 1);
        grid->addWidget(p.count, 2, 0, 1, 2);
        p.count->setMinimumWidth(110);
    }
    connect(m_bSura, &QLineEdit::textChanged, this, [this] { showVerseCount(m_bSura, m_bMax); });
    connect(m_eSura, &QLineEdit::textChanged, this, [this] { showVerseCount(m_eSura, m_eMax); });

    QPushButton *clear = namedButton(this, "Command6", QStringLiteral("Clear All"));
    m_viewVerses = namedButton(this, "Command5", QStringLiteral("View Verses"));
    QPushButton *copy = namedButton(this, "Command8", QStringLiteral("Copy All"));
    m_check3 = named(new QCheckBox(QStringLiteral("Include Your Notes"), this), "Check3");
    connect(clear, &QPushButton::clicked, this, &frmPFile::clearAll);
    connect(m_viewVerses, &QPushButton::clicked, this, [this] { viewVerses(); });
    connect(copy, &QPushButton::clicked, this, &frmPFile::copyAll);

    QGroupBox *frame3 =
        named(new QGroupBox(QStringLiteral("Preview Section (Editable)"), this), "Frame3");
    m_rtf = new RichTextBox(frame3);
    m_rtf->setObjectName(QStringLiteral("rtf"));
    // The verse blocks bring their own fonts; typed text is not bold like the window's.
    QFont previewFont(QStringLiteral("Times New Roman"));
    previewFont.setPointSizeF(10.5);
    previewFont.setBold(false);
    m_rtf->setFont(previewFont);
    (new QVBoxLayout(frame3))->addWidget(m_rtf);
    buildPopupMenu();

    QGroupBox *frame4 = named(
        new QGroupBox(QStringLiteral("You can also save the verses to a file"), this), "Frame4");
    m_text1 =
        named(new QLineEdit(QDir::homePath() + QStringLiteral("/verses.rtf"), frame4), "Text1");
    QFont pathFont(QStringLiteral("Arial"));
    pathFont.setPointSizeF(9);
    pathFont.setBold(false);
    m_text1->setFont(pathFont);
    QPushButton *browseButton = namedButton(frame4, "Command1", QStringLiteral("Browse"));
    QPushButton *save = namedButton(frame4, "Command3", QStringLiteral("Save to File"));
    connect(browseButton, &QPushButton::clicked, this, &frmPFile::browse);
    connect(save, &QPushButton::clicked, this, &frmPFile::saveToFile);
    auto *fileRow = new QHBoxLayout(frame4);
    fileRow->addWidget(m_text1, 1);
    fileRow->addWidget(browseButton);
    fileRow->addWidget(save);

    QPushButton *print = namedButton(this, "Command4", QStringLiteral("Print Displayed Preview"));
    QPushButton *pasteButton =
        namedButton(this, "Command7", QStringLiteral("Paste in Article Editor"));
    QPushButton *cancelButton = namedButton(this, "Command2", QStringLiteral("Cancel"));
    connect(print, &QPushButton::clicked, this, &frmPFile::printPreview);
    connect(pasteButton, &QPushButton::clicked, this, &frmPFile::pasteInArticleEditor);
    connect(cancelButton, &QPushButton::clicked, this, &frmPFile::cancel);

    auto *commands = new QVBoxLayout;
    commands->addWidget(clear);
    commands->addWidget(m_viewVerses);
    commands->addWidget(copy);
    commands->addWidget(m_check3);
    commands->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(frame1);
    top->addWidget(frame2);
    top->addLayout(commands);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(print);
    bottom->addWidget(pasteButton);
    bottom->addStretch();
    bottom->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame3, 1);
    layout->addWidget(frame4);
    layout->addLayout(bottom);

    m_qAdodc = new DataControl(this);
    m_qAdodc->setObjectName(QStringLiteral("QAdodc"));
    connectToLanguage(m_qAdodc);

    new KeyPreview(this, [this](QKeyEvent *event) { return windowKey(event); });
    display_change();
}

void frmPFile::display_change()
{
    backprocess(this);
}

QLineEdit *frmPFile::makeBox(QWidget *parent, const char *name)
{
    QLineEdit *box = namedLineEdit(parent, name);
    box->setMaximumWidth(90);
    box->installEventFilter(this);
    return box;
}

void frmPFile::buildPopupMenu()
{
    m_popup = named(new QMenu(this), "mnuRC");
    const struct
    {
        const char *name;
        const char *caption;
        void (frmPFile::*command)();
        bool separatorAfter;
    } entries[] = {
        {"mnuSAT", "&Select All Text", &frmPFile::selectAllText, true},
        {"mnuCopy", "&Copy Selected Text", &frmPFile::copySelectedText, false},
        {"mnuCAT", "Copy &All Text", nullptr, true},
        {"mnuPaste", "Paste", &frmPFile::paste, true},
        {"mnuGTV", "&Go to Verse selected by the Cursor", nullptr, false},
    };
    for (const auto &entry : entries) {
        QAction *action = m_popup->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.command)
            connect(action, &QAction::triggered, this, entry.command);
        if (entry.separatorAfter)
            m_popup->addSeparator();
    }
    connect(m_popup->findChild<QAction *>(QStringLiteral("mnuCAT")), &QAction::triggered, this,
            [this] {
                selectAllText();
                copySelectedText();
            });
    connect(m_popup->findChild<QAction *>(QStringLiteral("mnuGTV")), &QAction::triggered, this,
            [this] { GoToSelectedVerse(m_rtf); });
    m_rtf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_rtf, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_popup->popup(m_rtf->viewport()->mapToGlobal(at)); });
}

void frmPFile::openFor(QWidget *owner)
{
    showOwned(this, owner);
    centreOnOwner(this, owner);
    clearAll();
    m_bSura->setFocus();
}

void frmPFile::clearAll()
{
    for (QLineEdit *box : {m_bSura, m_bVerse, m_eSura, m_eVerse}) {
        // The count labels keep what they show.
        const QSignalBlocker quiet(box);
        box->clear();
    }
    m_rtf->clear();
    m_laidOutRange.clear();
}

QStringList frmPFile::rangeBoxes() const
{
    return {m_bSura->text(), m_bVerse->text(), m_eSura->text(), m_eVerse->text()};
}

bool frmPFile::rangeComplete() const
{
    const QStringList boxes = rangeBoxes();
    return std::none_of(boxes.begin(), boxes.end(), [](const QString &b) { return b.isEmpty(); });
}

void frmPFile::showVerseCount(QLineEdit *suraBox, QLabel *label)
{
    if (suraBox->text().isEmpty())
        return;
    if (!m_qAdodc->hasConnection())
        connectToLanguage(m_qAdodc);
    m_qAdodc->setRecordSource(exportVerseCountQuery(suraBox->text()));
    if (!m_qAdodc->refresh())
        return;
    const Recordset *rows = m_qAdodc->recordset();
    label->setText(exportVerseCountLabel(suraBox->text(),
                                         rows->hasCurrentRow() ? rows->value(0).toLongLong() : 0));
}

bool frmPFile::viewVerses()
{
    // A long range lets the program answer while it is laid out; no second one meanwhile.
    if (m_layingOut)
        return false;
    m_layingOut = true;
    const auto laidOut = qScopeGuard([this] { m_layingOut = false; });
    if (!m_qAdodc->hasConnection())
        connectToLanguage(m_qAdodc);
    m_rtf->clear();
    m_laidOutRange.clear();
    if (!rangeComplete()) {
        inform(QStringLiteral("One or More Required Information is not Specified"), this);
        return false;
    }
    QList<ExportVerse> verses;
    m_qAdodc->setRecordSource(exportRangeQuery(exportRangeKey(m_bSura->text(), m_bVerse->text()),
                                               exportRangeKey(m_eSura->text(), m_eVerse->text())));
    if (m_qAdodc->refresh()) {
        const Recordset *rows = m_qAdodc->recordset();
        const int verse = rows->fieldIndex(QStringLiteral("verse"));
        const int words = rows->fieldIndex(QStringLiteral("Words"));
        const int note = rows->fieldIndex(QStringLiteral("YourNotes"));
        verses.reserve(rows->recordCount());
        for (int row = 0; row < rows->recordCount(); ++row)
            verses.append({rows->valueAt(row, verse).toInt(), rows->valueAt(row, words).toString(),
                           rows->valueAt(row, note).toString()});
    }
    if (verses.isEmpty())
        return false;
    // Laid out apart and put into the preview at once; after half a second a progress
    // window offers to stop.
    QTextDocument composed;
    composed.setUndoRedoEnabled(false);
    composed.setDefaultFont(m_rtf->document()->defaultFont());
    FillProgress progress(this, windowTitle(), QStringLiteral("Laying out the verses…"));
    const bool complete = composeVerseExport(
        &composed, verses, m_check3->isChecked(), [](ReaderKey key) { return readerSetting(key); },
        &m_lineBreaks, [&](int done, int total) { return progress.step(done, total); });
    if (!complete)
        return false;
    m_rtf->setSelDocument(composed);
    m_rtf->setSelStart(0);
    m_laidOutRange = rangeBoxes();
    return !m_rtf->document()->isEmpty();
}

void frmPFile::saveToFile()
{
    // The preview is what is saved, as the reader edited it; it is laid out afresh only when
    // it is empty or the boxes ask for another range.
    const bool layOut =
        m_rtf->document()->isEmpty() || (rangeComplete() && rangeBoxes() != m_laidOutRange);
    if (layOut)
        viewVerses();
    const QString path = m_text1->text();
    if (path.isEmpty()) {
        inform(QStringLiteral("Please enter the correct file location"), this);
        return;
    }
    if (m_rtf->document()->isEmpty())
        return;
    QString reason;
    if (QFileInfo(path).isDir() || !m_rtf->saveFile(path, &reason)) {
        inform(QStringLiteral("Please enter the correct file location") +
                   (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason),
               this);
        return;
    }
    inform(QStringLiteral("File Successfully Created"), this);
}

void frmPFile::browse()
{
    QString chosen = dialogs().saveFileName(QString(), QStringLiteral("Rich Text Format (*.rtf)"),
                                            m_text1->text(), this);
    if (chosen.isEmpty())
        return;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".rtf");
    m_text1->setText(chosen);
}

void frmPFile::printPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    const bool selection = m_rtf->textCursor().hasSelection();
    const PrintChoice choice =
        dialogs().printDialog(&printer, QStringLiteral("Print"), selection, this);
    if (!choice.accepted)
        return;
    if (choice.selectionOnly)
        m_rtf->selPrint(&printer);
    else
        m_rtf->document()->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        dialogs().exclamation(QStringLiteral("The preview could not be printed."), QString(), this);
}

void frmPFile::copyAll()
{
    CopyRtfAndText(m_rtf->textRtf());
}

void frmPFile::pasteInArticleEditor()
{
    pasteIntoArticleEditor(this, {m_rtf->textRtf()}, this);
}

void frmPFile::cancel()
{
    hide();
    focusCurrentMainWindow();
}

void frmPFile::selectAllText()
{
    m_rtf->setFocus();
    m_rtf->selectAll();
}

void frmPFile::copySelectedText()
{
    m_rtf->setFocus();
    if (m_rtf->textCursor().hasSelection())
        clipboard().setRtfAndText(m_rtf->selRtf(), m_rtf->selText());
}

void frmPFile::paste()
{
    m_rtf->setFocus();
    const QString rtf = clipboard().rtf();
    m_rtf->setSelText(rtf.isEmpty() ? clipboard().text() : rtf);
}

bool frmPFile::windowKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        cancel();
        return true;
    case Qt::Key_F10:
        copyAll();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *next = nullptr;
        QWidget *focus = focusWidget();
        if (focus == m_bSura)
            next = m_bVerse;
        else if (focus == m_bVerse)
            next = m_eSura;
        else if (focus == m_eSura)
            next = m_eVerse;
        else if (focus == m_eVerse)
            next = m_viewVerses;
        if (!next)
            return pressDefaultButton(this, event);
        next->setFocus();
        return true;
    }
    default:
        return false;
    }
}

bool frmPFile::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit *box : {m_bSura, m_bVerse, m_eSura, m_eVerse})
            setBoxColour(box, box == watched ? focusColour : otherColour);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velnora
