#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QMenu;
class QPushButton;
class QWidget;

namespace velnora {

struct PagerMove;
class Velnora2;

// Sura and verse navigation of a main window: the sura list's click rule, the sura
// buttons, the verse scroll bar with its end buttons, the window keys and the reading
// pane's keys, the pane's pop-up menu, Random, the previously navigated verse and the
// verse named near the caret.
class Velnora2Navigator : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Navigator(Velnora2 *window);

    // Selects entry n of the sura list and runs its click rule, also when the entry is
    // already selected.
    void selectSuraEntry(int entry);
    // The sura list's click rule for its selected entry.
    void sqChClick();

    // ">>" and "<<": the sura after or before the one of the cursor's row.
    void nextSura();
    void previousSura();
    // ">" and "<": the sura after or before the list's entry; "<" lands on its last page.
    void nextEndAction();
    void previousEndAction();

    // The scroll bar's change rule: the cursor goes to its value, the end buttons follow.
    void scrollChanged(int value);
    // The end buttons as the cursor's position asks (left alone in topic mode).
    void refreshEndButtons();

    // Keys the window sees before the focused control (F1, F10, "+", "-"); true when taken.
    bool windowKey(QKeyEvent *event);
    // Keys of the reading pane; true when taken.
    bool paneKey(QKeyEvent *event);

    // "Random (F3)".
    void randomVerse();
    // "Previously Navigated Verse".
    void previouslyNavigatedVerse();
    // "&Go to Verse selected by the Cursor".
    void goToVerseNearCaret();
    // "Go to Verse (F6)" and "&Jump to Verse".
    void openJumpDialog();

    // The pane's pop-up menu `mnuRC`.
    QMenu *popupMenu() const { return m_popup; }

    // Where Random draws its numbers from, each in [0, 1); an empty source puts the
    // program's generator back (tests set their own).
    void setRandomSource(std::function<double()> source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *nextButton() const;
    QPushButton *previousButton() const;
    void applyMove(const PagerMove &move);
    void setScrollValue(int value, bool runChangeRuleAlways = false);
    void clickNamed(const char *name);
    void buildPopupMenu();
    // The verses of one page step: one unless several verses are shown at a time.
    int pageVerses() const;

    Velnora2 *m_window;
    QMenu *m_popup = nullptr;
    std::function<double()> m_random;
    QPointer<QWidget> m_suraPopup; // the sura list's open list
    // The reading pane and its viewport, watched for keys and clicks. Kept here, so that
    // the events they get while the window is destroyed call nothing of the window.
    QPointer<QWidget> m_pane;
    QPointer<QWidget> m_paneViewport;
    int m_indexWhenOpened = -1; // the sura list's selection when its list was last opened
};

} // namespace velnora
