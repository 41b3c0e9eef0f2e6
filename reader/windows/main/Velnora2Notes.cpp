#include "Velnora2Notes.h"

#include "DataControl.h"
#include "GoToSelectedVerse.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "StudyHooks.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "VerseRef.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace velnora {

namespace {

const QColor noteColour(255, 255, 0);
const QColor noNoteColour(255, 255, 255);

int rowNumber(const Recordset *rows, const QString &field)
{
    const double value = vbVal(vbTrim(rows->text(field)));
    return value >= 0 && value <= 1e9 ? int(value) : 0;
}

} // namespace

void setNotesButtonColour(Velnora2 *window, bool hasNote)
{
    QPushButton *notes = window->button(QStringLiteral("cmdYourNote"));
    if (!notes)
        return;
    QPalette palette = notes->palette();
    palette.setColor(QPalette::Button, hasNote ? noteColour : noNoteColour);
    notes->setPalette(palette);
}

Velnora2Notes::Velnora2Notes(Velnora2 *window) : QObject(window), m_window(window)
{
    connect(window->button(QStringLiteral("Command11")), &QPushButton::clicked, this,
            &Velnora2Notes::showFootnotes);
    connect(window->button(QStringLiteral("cmdYourNote")), &QPushButton::clicked, this,
            &Velnora2Notes::showYourNote);
    if (QAction *selected = window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuFVC")))
        connect(selected, &QAction::triggered, this, &Velnora2Notes::footnotesForSelectedVerse);
}

std::optional<VerseRef> Velnora2Notes::cursorVerse() const
{
    const Recordset *rows = m_window->LumtexAdodc()->recordset();
    if (!rows->hasCurrentRow())
        return std::nullopt;
    return VerseRef{rowNumber(rows, QStringLiteral("sura")),
                    rowNumber(rows, QStringLiteral("verse"))};
}

void Velnora2Notes::showFootnotes()
{
    setCurrentMainWindow(m_window);
    const std::optional<VerseRef> verse = cursorVerse();
    if (verse && studyHooks().showFootnotes)
        studyHooks().showFootnotes(m_window, verse->sura, verse->verse);
}

void Velnora2Notes::footnotesForSelectedVerse()
{
    FootnotesForSelectedVerse(m_window->Msg2(), m_window);
}

void Velnora2Notes::showYourNote()
{
    setCurrentMainWindow(m_window);
    const std::optional<VerseRef> verse = cursorVerse();
    if (verse && studyHooks().showVerseNote)
        studyHooks().showVerseNote(m_window, verse->sura, verse->verse);
}

} // namespace velnora
