#pragma once

#include "ColorValue.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velnora {

class HighlightColorList;
class ctrTintwell;

// The display settings window "Display Settings": language, fonts and sizes, verses per
// page and blank lines, the emphasis of search terms, the theme colours and the start-up
// message. A single window, created hidden at the main window's start-up and never
// closed. What it applies goes to the settings store and to the display values every
// other window reads (displayValues()); what the user changes and does not apply stays
// in its controls only.
class disform : public QDialog
{
    Q_OBJECT

public:
    explicit disform(QWidget *parent = nullptr);
    ~disform() override;

    // Settles the language database at start-up: the stored language when its database is
    // installed, else "English" (stored as well); with neither, says so and ends the
    // program, returning false.
    bool doLang();

    // "&Display Settings" of a main window: that window becomes current, this window is
    // shown modeless in front of it, at its left and top while it is in its normal state.
    void showFor(QWidget *mainWindow);

    // The buttons.
    void Apply();
    void ok();
    void cancel();
    void resetToDefault();
    void pickBackground();
    void pickButtons();

    // The colour theme for every window at once, from the applied values.
    void bodyprocess();

    QString languageInUse() const { return m_languageInUse; }
    QString pickedColor() const { return m_pickedColor; }

    // The installed languages: the installation folder's "*.ttb" files by name.
    static QStringList installedLanguages();
    // Whether a language's database is installed (its name a plain file name).
    static bool isInstalled(const QString &language);

    QComboBox *cmbLang() const { return m_cmbLang; }
    HighlightColorList *cboWord() const { return m_cboWord; }
    QLineEdit *txtBack() const { return m_txtBack; }
    QLineEdit *txtButtons() const { return m_txtButtons; }
    ctrTintwell *cp() const { return m_cp; }

protected:
    void reject() override;

private:
    void buildControls();
    void load();
    void publish();
    void showHighlightChoice();
    // Sets a colour button to the colour of a box's text (the design colour when unset).
    void showColour(QPushButton *button, const QString &text, ColorValue designColour);
    ColorValue buttonColour(QPushButton *button) const;
    void pick(const QString &title, QLineEdit *box, QPushButton *button);

    QComboBox *m_cmbLang = nullptr;
    QComboBox *m_vwFont = nullptr;
    QComboBox *m_subSize = nullptr;
    QComboBox *m_fnSize = nullptr;
    QComboBox *m_ynSize = nullptr;
    QComboBox *m_vwSize = nullptr;
    QLineEdit *m_txtNV = nullptr;
    QLineEdit *m_txtSpaces = nullptr;
    QLineEdit *m_txtFspaces = nullptr;
    QCheckBox *m_dispFN = nullptr;
    QCheckBox *m_checkSb1Line = nullptr;
    QCheckBox *m_seekrefuge = nullptr;
    QCheckBox *m_disAboutus = nullptr;
    QCheckBox *m_disTOC = nullptr;
    QCheckBox *m_opHM0 = nullptr;
    QCheckBox *m_opHM1 = nullptr;
    QLabel *m_label14 = nullptr;
    HighlightColorList *m_cboWord = nullptr;
    QRadioButton *m_opHL0 = nullptr;
    QRadioButton *m_opHL1 = nullptr;
    QLineEdit *m_txtBack = nullptr;
    QLineEdit *m_txtButtons = nullptr;
    QPushButton *m_cmdBack = nullptr;
    QPushButton *m_cmdButtons = nullptr;
    ctrTintwell *m_cp = nullptr;

    QString m_languageInUse;
    QString m_pickedColor;
};

} // namespace velnora
