#include "VNYNotes.h"

#include "Clipboard.h"
#include "ColourTheme.h"
#include "DataControl.h"
#include "Database.h"
#include "DialogService.h"
#include "LanguageConnection.h"
#include "NamedWidgets.h"
#include "NoteStore.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Notes.h"
#include "VerseRef.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

namespace {

// The verse-note box's point size: the setting YNSize, 10 when it is empty or no size.
double verseNoteSize()
{
    const double size = vbVal(readerSetting(ReaderKey::YNSize));
    return size >= 1 && size <= 200 ? size : 10;
}

QPlainTextEdit *makeBox(QWidget *parent, const char *name, double points, bool bold)
{
    auto *box = named(new QPlainTextEdit(parent), name);
    // Tab moves on, as in the program's other text boxes; a pasted tab stays in the note.
    box->setTabChangesFocus(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    box->setFont(font);
    return box;
}

void showInBox(QPlainTextEdit *box, const QVariant &value)
{
    box->setPlainText(noteForBox(value.toString()));
}

} // namespace

VNYNotes::VNYNotes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VNYNotes"));
    setWindowTitle(notesCaption(NotesMode::VerseNote));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(520, 340);

    m_text1 = makeBox(this, "Text1", verseNoteSize(), true);
    m_text2 = makeBox(this, "Text2", 9.75, true);
    m_text3 = makeBox(this, "Text3", 9.75, false);
    m_text3->setReadOnly(true);
    m_text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPlainTextEdit *box : {m_text1, m_text2, m_text3})
        box->installEventFilter(this);

    m_command1 = named(new QPushButton(QStringLiteral("Update"), this), "Command1");
    m_command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    m_command3 = named(new QPushButton(QStringLiteral("General Notes"), this), "Command3");
    for (QPushButton *button : {m_command1, m_command2, m_command3})
        button->setAutoDefault(false);
    connect(m_command1, &QPushButton::clicked, this, &VNYNotes::update);
    connect(m_command2, &QPushButton::clicked, this, &VNYNotes::cancel);
    connect(m_command3, &QPushButton::clicked, this, &VNYNotes::showGeneralNotes);

    // The three boxes lie at one place; the mode shows one of them.
    auto *boxes = new QGridLayout;
    boxes->addWidget(m_text1, 0, 0);
    boxes->addWidget(m_text2, 0, 0);
    boxes->addWidget(m_text3, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_command1);
    buttons->addWidget(m_command2);
    buttons->addStretch();
    buttons->addWidget(m_command3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addLayout(buttons);

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));
    m_adodc2 = new DataControl(this);
    m_adodc2->setObjectName(QStringLiteral("Adodc2"));
    NotesProcess(this);
    m_adodc1->bindField(QStringLiteral("YourNotes"),
                        [this](const QVariant &v) { showInBox(m_text1, v); });
    m_adodc1->bindField(QStringLiteral("Words"),
                        [this](const QVariant &v) { showInBox(m_text2, v); });
    m_adodc1->bindField(QStringLiteral("footer"),
                        [this](const QVariant &v) { showInBox(m_text3, v); });
    connected();
}

bool VNYNotes::connected()
{
    if (m_adodc1->hasConnection())
        return true;
    if (!connectToLanguage(m_adodc1))
        return false;
    // One connection for the note and its copy, so that one transaction holds both.
    m_adodc2->setDatabase(m_adodc1->database());
    return true;
}

void VNYNotes::getdata(const QString &sura, const QString &verse, const QString &kind)
{
    m_sura = noteArgument(sura);
    m_verse = noteArgument(verse);
    connected();
    if (kind == QLatin1String("YourNotes")) {
        m_mode = NotesMode::VerseNote;
        m_adodc1->setRecordSource(verseNoteQuery(m_sura, m_verse));
        m_adodc1->refresh();
        m_adodc2->setRecordSource(verseNoteCopyQuery(m_sura, m_verse));
        m_adodc2->refresh();
    } else if (kind == QLatin1String("Footnotes")) {
        m_mode = NotesMode::Footnotes;
        m_adodc1->setRecordSource(footnoteQuery(m_sura, m_verse));
        m_adodc1->refresh();
    }
}

void VNYNotes::showGeneralNotes()
{
    connected();
    enterMode(NotesMode::GeneralNotes);
    m_adodc1->setRecordSource(generalNotesQuery());
    m_adodc1->refresh();
    m_adodc2->setRecordSource(generalNotesCopyQuery());
    m_adodc2->refresh();
    if (isVisible())
        m_text2->setFocus();
}

void VNYNotes::enterMode(NotesMode mode, const QString &appendixNumber)
{
    m_mode = mode;
    setWindowTitle(notesCaption(mode, appendixNumber));
    const bool verseNote = mode == NotesMode::VerseNote;
    const bool words = mode == NotesMode::GeneralNotes || mode == NotesMode::AppendixNotes;
    const bool footnotes = mode == NotesMode::Footnotes;
    m_text1->setVisible(verseNote);
    m_text2->setVisible(words);
    m_text3->setVisible(footnotes);
    m_command1->setVisible(verseNote || words);
    m_command2->setVisible(verseNote || words);
    m_command3->setVisible(verseNote);
}

void VNYNotes::showFor(QWidget *owner)
{
    showOwned(this, owner);
    centreOnOwner(this, owner);
    if (QPlainTextEdit *box = m_mode == NotesMode::Footnotes ? m_text3 : noteBox())
        box->setFocus();
}

void VNYNotes::openVerseNote(QWidget *owner, int sura, int verse)
{
    getdata(QString::number(sura), QString::number(verse), QStringLiteral("YourNotes"));
    enterMode(NotesMode::VerseNote);
    showFor(owner);
}

bool VNYNotes::openFootnotes(QWidget *owner, int sura, int verse)
{
    // Asked apart from the data controls, so that a verse without footnote leaves a note
    // being edited as it is.
    if (!connected())
        return false;
    const QVariant count = m_adodc1->database()->scalar(
        QStringLiteral("Select count(*) from Footers where sura=? and verse=?"), {sura, verse});
    if (count.toLongLong() <= 0)
        return false;
    getdata(QString::number(sura), QString::number(verse), QStringLiteral("Footnotes"));
    enterMode(NotesMode::Footnotes);
    showFor(owner);
    return true;
}

void VNYNotes::openGeneralNotes(QWidget *owner)
{
    showGeneralNotes();
    showFor(owner);
}

void VNYNotes::openAppendixNotes(QWidget *owner, const QString &appendixNumber)
{
    connected();
    enterMode(NotesMode::AppendixNotes, appendixNumber);
    m_adodc1->setRecordSource(appendixNotesQuery(appendixNumber));
    m_adodc1->refresh();
    showFor(owner);
}

QPlainTextEdit *VNYNotes::noteBox() const
{
    switch (m_mode) {
    case NotesMode::VerseNote:
        return m_text1;
    case NotesMode::GeneralNotes:
    case NotesMode::AppendixNotes:
        return m_text2;
    case NotesMode::None:
    case NotesMode::Footnotes:
        break;
    }
    return nullptr;
}

void VNYNotes::update()
{
    QPlainTextEdit *box = noteBox();
    if (!box || !storesNotes(m_mode))
        return;
    const QString note = noteFromBox(box->document()->toRawText());
    QString error;
    if (!storeNote(m_mode, *m_adodc1, m_adodc2, note, &error)) {
        // Read the rows again, as the database has them, and give the reader's text back.
        m_adodc1->refresh();
        if (keepsSearchCopy(m_mode))
            m_adodc2->refresh();
        const int caret = box->textCursor().position();
        box->setPlainText(noteForBox(note));
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(qMin(caret, box->document()->characterCount() - 1));
        box->setTextCursor(cursor);
        dialogs().message(error, QString(), MessageIcon::Critical, MessageButtons::Ok, this);
        return;
    }
    Velnora2 *window = currentMainWindow();
    if (window && m_mode == NotesMode::VerseNote) {
        if (window->currentVerse() == VerseRef{m_sura, m_verse})
            setNotesButtonColour(window, !note.isEmpty());
    }
    if (window && !window->isLoading())
        window->reload();
    hide();
    if (window)
        window->activateWindow();
}

void VNYNotes::cancel()
{
    hide();
    if (Velnora2 *window = currentMainWindow())
        window->activateWindow();
}

void VNYNotes::unload()
{
    unloadSingleWindowLater<VNYNotes>();
    if (Velnora2 *window = currentMainWindow())
        window->activateWindow();
}

void VNYNotes::reject()
{
    unload();
}

bool VNYNotes::windowKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        clipboard().setText(noteFromBox(m_text1->document()->toRawText()));
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        unload();
        return true;
    }
    return false;
}

void VNYNotes::keyPressEvent(QKeyEvent *event)
{
    if (!windowKey(event))
        QDialog::keyPressEvent(event);
}

bool VNYNotes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && windowKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace velnora
