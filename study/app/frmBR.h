#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velnora {

class DataControl;
class Database;

// The backup window: moves the reader's notes and topics between the language database and
// a backup file: "Add to My Collection" merges a backup into the collection, "Backup/Export"
// writes one, "Restore/Import" replaces the collection by one, "Erase My Collection" empties
// it (see PersonalBackup.h). A file is checked before anything changes, and every failure is
// reported with the database left as it was.
class frmBR : public QWidget
{
    Q_OBJECT

public:
    explicit frmBR(QWidget *parent = nullptr);

    // The OK handler: runs the chosen operation on the file named in `txtFile`, then reloads
    // the current main window and gives it the focus (not while it is still loading).
    // True when the operation did all its work: a failed one has changed nothing, a merge
    // that left rows out (they name no verse) has added the rest.
    bool RunSelectedOperation();

    QRadioButton *Option1() const { return m_option1; }
    QRadioButton *Option2() const { return m_option2; }
    QRadioButton *Option3() const { return m_option3; }
    QRadioButton *Option4() const { return m_option4; }
    QLineEdit *txtFile() const { return m_txtFile; }
    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void optionChosen();
    void browse();
    void cancel();
    bool addToMyCollection(const QString &file);
    bool backUp(const QString &file);
    bool restore(const QString &file);
    bool erase();
    bool failed(const QString &what, const QString &error);
    Database *languageDatabase(QString *error);
    Database *backupDatabase(const QString &file, QString *error);
    void endOperation();

    QGroupBox *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QRadioButton *m_option3 = nullptr;
    QRadioButton *m_option4 = nullptr;
    QLineEdit *m_txtFile = nullptr;
    QPushButton *m_command1 = nullptr;
    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;
};

} // namespace velnora
