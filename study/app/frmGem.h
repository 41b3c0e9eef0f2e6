#pragma once

#include "StudyToolWindow.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velnora {

struct ValueStringOptions;

// The gematrical value calculator: counts, values and value strings of one line of Arabic
// text. A single window; Esc hides it, its close box unloads it and only then stores its
// options and texts (settings section "Gem").
class frmGem : public StudyToolWindow
{
    Q_OBJECT

public:
    explicit frmGem(QWidget *parent = nullptr);

protected:
    bool windowKey(QObject *receiver, QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    QGridLayout *buildCounts();
    QGroupBox *buildMoreOptions();
    void loadSettings();
    void saveSettings() const;

    // The text the commands work on: the selection or the whole expression.
    QString source() const;
    ValueStringOptions valueStringOptions() const;
    void countLetters();
    void countWords();
    void sumValues();
    void testDivisibility(QLineEdit *box, const QString &subject);
    void countOccurrences();
    // Hands a value string to a new division window.
    void openDivision(const QString &valueString);
    void getArabicExpression();
    void keyClicked(int index);
    void rememberSelection();

    QLineEdit *m_rtf = nullptr;
    QLineEdit *m_text4 = nullptr;
    QLineEdit *m_rText = nullptr;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QCheckBox *m_chkType = nullptr;
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QCheckBox *m_check[5] = {};
    QPushButton *m_command10 = nullptr;
    QList<QLabel *> m_keys;
    // The expression's selection, kept while the box has lost the focus to a button.
    QString m_selection;
};

} // namespace velnora
