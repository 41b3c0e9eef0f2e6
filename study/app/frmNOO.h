#pragma once

#include "StudyToolWindow.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace velnora {

class DataControl;
class RichTextBox;

// The word occurrence counter: how often a word or phrase stands in the verses, in all of
// them, in a range of suras or in a list of suras. A single window; Esc hides it, its close
// box unloads it.
class frmNOO : public StudyToolWindow
{
    Q_OBJECT

public:
    explicit frmNOO(QWidget *parent = nullptr);

    // "Count".
    void Command1_Click();

protected:
    bool windowKey(QObject *receiver, QKeyEvent *event) override;

private:
    void buildControls();
    void chooseScope(int scopeType);
    // The scope condition for this count; false when the sura boxes hold something else.
    bool updateScope();

    QLineEdit *m_txt = nullptr;
    QRadioButton *m_opQuran[3] = {};
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QCheckBox *m_check2 = nullptr;
    RichTextBox *m_rtf = nullptr;
    DataControl *m_aQuran1 = nullptr;
    int m_scopeType = 0;
    // Kept from count to count: an option whose boxes are empty counts in the last scope.
    QString m_scope;
};

} // namespace velnora
