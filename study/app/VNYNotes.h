#pragma once

#include "NoteQueries.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace velnora {

class DataControl;

// The notes dialog: the reader's note on a verse, the general notes and the notes on an
// appendix, for editing, and the footnote of a verse, read-only. One instance serves the
// program, hidden between uses; each opener puts it into its mode and layout. Update stores
// the note and its search copy together, Cancel hides, Esc unloads.
class VNYNotes : public QDialog
{
    Q_OBJECT

public:
    explicit VNYNotes(QWidget *parent = nullptr);

    // The loader: keeps the verse and points the data controls at its rows of the kind
    // "YourNotes" (Lumtex and Lumtex1) or "Footnotes" (Footers); sura and verse are read as
    // numbers. It shows nothing.
    void getdata(const QString &sura, const QString &verse, const QString &kind);
    // "General Notes": the general notes in the words box, for editing.
    void showGeneralNotes();

    // The openers: each shows the dialog modeless in front of its owner.
    void openVerseNote(QWidget *owner, int sura, int verse);
    // False, with the dialog untouched, when the verse has no footnote.
    bool openFootnotes(QWidget *owner, int sura, int verse);
    void openGeneralNotes(QWidget *owner);
    void openAppendixNotes(QWidget *owner, const QString &appendixNumber);

    // "Update": stores the note of the box in use and hides the dialog; a note that cannot
    // be stored is kept in the box and the dialog stays open, saying why.
    void update();
    // "Cancel".
    void cancel();

    NotesMode mode() const { return m_mode; }
    int sura() const { return m_sura; }
    int verse() const { return m_verse; }

    QPlainTextEdit *Text1() const { return m_text1; }
    QPlainTextEdit *Text2() const { return m_text2; }
    QPlainTextEdit *Text3() const { return m_text3; }
    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc and the close button unload the dialog.
    void reject() override;

private:
    bool connected();
    void enterMode(NotesMode mode, const QString &appendixNumber = {});
    void showFor(QWidget *owner);
    QPlainTextEdit *noteBox() const;
    bool windowKey(QKeyEvent *event);
    void unload();

    QPlainTextEdit *m_text1 = nullptr;
    QPlainTextEdit *m_text2 = nullptr;
    QPlainTextEdit *m_text3 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command3 = nullptr;
    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;

    NotesMode m_mode = NotesMode::None;
    int m_sura = 0;
    int m_verse = 0;
};

} // namespace velnora
