#pragma once

#include "StudyToolWindow.h"

class QLineEdit;
class QPushButton;

namespace velnora {

class FileListBox;
class RichTextBox;
struct DivisionOutcome;

// The long-number division window: divides a number of any length by 19 or by an entered
// divisor, and keeps numbers under a title in the folder `Numbers`. The menu and the article
// editor use the default instance (defaultNumberDivision); the calculator makes a new
// instance for every value string. Esc hides an instance, its close box unloads it.
class frmNum19 : public StudyToolWindow
{
    Q_OBJECT

public:
    explicit frmNum19(QWidget *parent = nullptr);

    // The number box.
    RichTextBox *rtf() const { return m_rtf; }
    // Puts a number into the number box as plain text, as other windows do before they show
    // this one. A number of any length is taken.
    void setNumber(const QString &text);

    // "Divide by 19".
    void Command1_Click();
    // "Divide by Entered Number".
    void cmdDivCust_Click();

protected:
    bool windowKey(QObject *receiver, QKeyEvent *event) override;

private:
    void buildControls();
    void showOutcome(const DivisionOutcome &outcome);
    void addToList();
    void deleteNumber();
    void loadNumber(const QString &name);
    void showDetails();
    void clearAll();
    // Ctrl+V in the number box: the clipboard read and its text pasted as plain text; what the
    // user copied stays on the clipboard.
    void pastePlain();

    RichTextBox *m_rtf = nullptr;
    RichTextBox *m_rtf1 = nullptr;
    RichTextBox *m_richTextBox1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    FileListBox *m_file1 = nullptr;
    QPushButton *m_command1 = nullptr;
};

// The stored numbers' folder: `Numbers` in the installation folder.
QString numbersFolder();

// The default instance, created on first use.
frmNum19 *defaultNumberDivision();

// "Divide Selected Num": the text goes into the default instance's number box, the window is
// shown owned by the current main window and divides by 19 at once.
void divideSelectedNumber(const QString &text);

} // namespace velnora
