#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velnora {

class DataControl;
class Velnora2;

// The jump dialog "Jump to a Location", and the program's go-to-verse routine: callers
// write a sura into `text1` and a verse into `text2` and run GoToVerse(), shown or not.
// It acts on the current main window. One instance serves the whole program; it is
// hidden, not closed, after use and keeps its boxes' texts.
class frmJLoc : public QDialog
{
    Q_OBJECT

public:
    explicit frmJLoc(QWidget *parent = nullptr);

    QLineEdit *text1() const { return m_text1; }
    QLineEdit *text2() const { return m_text2; }
    QLabel *Label3() const { return m_label3; }

    // The OK handler: remembers the verse shown and leaves topic mode in the current
    // main window, checks the reference and shows the verse, or refuses with a message.
    void GoToVerse();
    // "Last Read Verse": back to the previously navigated verse of the current main window.
    void lastReadVerse();
    // "Cancel" and Esc.
    void cancel();

    // Writes a verse into the two boxes (the sura box's change rule runs).
    void setVerse(const QString &sura, const QString &verse);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void suraTextChanged();
    // The rows of sura s in the verse table of the current main window's language.
    std::optional<qint64> countSuraRows(Velnora2 *window, qint64 sura);
    void markFocus(QLineEdit *focused);

    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLabel *m_label3 = nullptr;
    DataControl *m_qAdodc = nullptr;
};

} // namespace velnora
