#pragma once

#include <QWidget>

class QComboBox;

namespace velnora {

class HighlightColorList;

// The display settings window. It is also the program's live copy of the language in use:
// every data control connects to the language its box `cmbLang` names.
class disform : public QWidget
{
    Q_OBJECT

public:
    explicit disform(QWidget *parent = nullptr);

    // Settles the language database at start-up: the stored language when its database is
    // installed, else "English" (stored as well); with neither, says so and ends the
    // program, returning false.
    bool doLang();

    // The language whose database the controls connect to: the text of `cmbLang`.
    QString language() const;
    QComboBox *cmbLang() const { return m_cmbLang; }
    QString languageInUse() const { return m_languageInUse; }
    // The highlight colour list, whose choice the term emphasis of every window uses.
    HighlightColorList *cboWord() const { return m_cboWord; }

    // The installed languages: the installation folder's "*.ttb" files by name.
    static QStringList installedLanguages();
    // Whether a language's database is installed (its name a plain file name).
    static bool isInstalled(const QString &language);

private:
    QComboBox *m_cmbLang = nullptr;
    HighlightColorList *m_cboWord = nullptr;
    QString m_languageInUse;
};

} // namespace velnora
