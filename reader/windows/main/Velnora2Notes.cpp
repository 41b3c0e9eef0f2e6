#include "Velnora2Notes.h"

#include "GoToSelectedVerse.h"
#include "RichTextBox.h"
#include "StudyHooks.h"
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

void Velnora2Notes::showFootnotes()
{
    setCurrentMainWindow(m_window);
    const std::optional<VerseRef> verse = m_window->currentVerse();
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
    const std::optional<VerseRef> verse = m_window->currentVerse();
    if (verse && studyHooks().showVerseNote)
        studyHooks().showVerseNote(m_window, verse->sura, verse->verse);
}

} // namespace velnora
