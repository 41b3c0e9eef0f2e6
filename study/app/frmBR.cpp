#include "frmBR.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "Database.h"
#include "DefaultButton.h"
#include "DesignLook.h"
#include "DialogService.h"
#include "FileExists.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "NamedWidgets.h"
#include "PersonalBackup.h"
#include "RichTextBox.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace velnora {

namespace {

// "except 2 rows that name no verse of the translation", after what was done with a file.
QString leftOutRows(int count)
{
    return count == 1
               ? QStringLiteral("except one row that names no verse of the translation")
               : QStringLiteral("except %1 rows that name no verse of the translation").arg(count);
}

} // namespace

frmBR::frmBR(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBR"));
    setWindowTitle(QStringLiteral("Backup, Restore, or Share Your Personal Notes & Topics"));
    applyDesignLook(this);
    fixSizeInTwips(this, 10200, 3900);

    m_frame2 = named(new QGroupBox(QStringLiteral("What do you want to do?"), this), "Frame2");
    placeInTwips(m_frame2, 1508, 263, 2775, 2535);
    const QStringList captions = {QStringLiteral("Add to My Collection"),
                                  QStringLiteral("Backup/Export"), QStringLiteral("Restore/Import"),
                                  QStringLiteral("Erase My Collection")};
    QRadioButton **options[] = {&m_option1, &m_option2, &m_option3, &m_option4};
    for (int i = 0; i < 4; ++i) {
        auto *option =
            named(new QRadioButton(captions[i], m_frame2), QStringLiteral("Option%1").arg(i + 1));
        placeInTwips(option, 180, 420 + i * 500, 2500, 375);
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optionChosen();
        });
        *options[i] = option;
    }

    m_frame1 =
        named(new QGroupBox(
                  QStringLiteral("Select the file which you want to backup/share/restore"), this),
              "Frame1");
    placeInTwips(m_frame1, 4748, 623, 5055, 1335);
    m_frame1->hide();
    m_txtFile = named(new QLineEdit(m_frame1), "txtFile");
    placeInTwips(m_txtFile, 180, 480, 3420, 375);
    m_command1 = named(new QPushButton(QStringLiteral("Browse"), m_frame1), "Command1");
    placeInTwips(m_command1, 3720, 450, 1155, 435);
    connect(m_command1, &QPushButton::clicked, this, &frmBR::browse);

    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "Command2");
    ok->setDefault(true);
    placeInTwips(ok, 5400, 2400, 1500, 435);
    connect(ok, &QPushButton::clicked, this, [this] { RunSelectedOperation(); });
    auto *cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "Command3");
    placeInTwips(cancelButton, 7200, 2400, 1500, 435);
    connect(cancelButton, &QPushButton::clicked, this, &frmBR::cancel);

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));
    m_adodc2 = new DataControl(this);
    m_adodc2->setObjectName(QStringLiteral("Adodc2"));
    backprocess(this);
}

void frmBR::optionChosen()
{
    if (m_option4->isChecked()) {
        m_frame1->hide();
        return;
    }
    if (m_option1->isChecked()) {
        m_frame1->setTitle(QStringLiteral("Add Notes to VN from:"));
        m_command1->setText(QStringLiteral("Add"));
    } else if (m_option2->isChecked()) {
        m_frame1->setTitle(QStringLiteral("Save Your Notes to:"));
        m_command1->setText(QStringLiteral("Backup"));
    } else {
        m_frame1->setTitle(QStringLiteral("Restore Your Notes from:"));
        m_command1->setText(QStringLiteral("Restore"));
    }
    m_frame1->show();
}

void frmBR::browse()
{
    const QString title = QStringLiteral("Backup & Restore");
    const QString filter = QStringLiteral("*.*");
    m_txtFile->setText(m_option2->isChecked() ? dialogs().saveFileName(title, filter, {}, this)
                                              : dialogs().openFileName(title, filter, {}, this));
}

void frmBR::cancel()
{
    hide();
    if (Velnora2 *main = currentMainWindow())
        main->activateWindow();
}

void frmBR::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    if (pressDefaultButton(this, event))
        return;
    QWidget::keyPressEvent(event);
}

bool frmBR::RunSelectedOperation()
{
    bool done = true;
    const QString file = m_txtFile->text();
    if (m_option1->isChecked())
        done = addToMyCollection(file);
    else if (m_option2->isChecked())
        done = backUp(file);
    else if (m_option3->isChecked())
        done = restore(file);
    else if (m_option4->isChecked())
        done = erase();
    endOperation();
    return done;
}

void frmBR::endOperation()
{
    m_adodc1->clearConnection();
    m_adodc2->clearConnection();
    Velnora2 *main = currentMainWindow();
    if (!main || main->isLoading())
        return;
    main->reload();
    main->activateWindow();
    main->Msg2()->setFocus();
}

bool frmBR::failed(const QString &what, const QString &error)
{
    dialogs().exclamation(what + QStringLiteral("\n\n") + error, QString(), this);
    return false;
}

Database *frmBR::languageDatabase(QString *error)
{
    return connectToLanguage(m_adodc1, error) ? m_adodc1->database().get() : nullptr;
}

Database *frmBR::backupDatabase(const QString &file, QString *error)
{
    auto backup = std::make_shared<Database>();
    if (!openBackup(*backup, file, error))
        return nullptr;
    m_adodc2->setDatabase(backup);
    return backup.get();
}

bool frmBR::addToMyCollection(const QString &file)
{
    if (!FileExists(file)) {
        dialogs().information(QStringLiteral("File does not exists"), QString(), this);
        return false;
    }
    const QString what = QStringLiteral("The notes and topics of \"") + file +
                         QStringLiteral("\" could not be added to My Collection; nothing has "
                                        "been changed.");
    QString error;
    int leftOut = 0;
    Database *backup = backupDatabase(file, &error);
    Database *language = backup ? languageDatabase(&error) : nullptr;
    if (!language || !mergeBackup(*language, *backup, &leftOut, &error))
        return failed(what, error);
    hide();
    if (leftOut > 0) {
        dialogs().exclamation(
            QStringLiteral("The notes and topics of \"%1\" have been added to My Collection, "
                           "%2. The file is kept, so that nothing in it is lost.")
                .arg(file, leftOutRows(leftOut)));
        return false;
    }
    return true;
}

bool frmBR::backUp(const QString &file)
{
    if (file.isEmpty()) {
        dialogs().information(QStringLiteral("Please enter a valid File Name and Path"), QString(),
                              this);
        return false;
    }
    QString error;
    Database *language = languageDatabase(&error);
    if (!language || !writeBackup(*language, installationPath(QStringLiteral("Files\\Backup.mdb")),
                                  installationFolder(), file, &error))
        return failed(QStringLiteral("Your notes and topics could not be saved to \"") + file +
                          QStringLiteral("\"; no file has been written."),
                      error);
    hide();
    return true;
}

bool frmBR::restore(const QString &file)
{
    if (!FileExists(file)) {
        dialogs().information(QStringLiteral("File does not exists"), QString(), this);
        return false;
    }
    const QString what = QStringLiteral("The notes and topics of \"") + file +
                         QStringLiteral("\" could not be restored; nothing has been changed.");
    QString error;
    Database *backup = backupDatabase(file, &error);
    if (!backup)
        return failed(what, error);
    if (dialogs().question(QStringLiteral("Are You Sure you want to delete all the Existing Notes "
                                          "and Restore New Ones?"),
                           QString(), MessageButtons::YesNo, this) != Answer::Yes)
        return false;
    Database *language = languageDatabase(&error);
    int leftOut = 0;
    if (!language || !restoreBackup(*language, *backup, &leftOut, &error))
        return failed(what, error);
    hide();
    if (leftOut > 0)
        dialogs().exclamation(QStringLiteral("The notes and topics of \"%1\" have been restored, "
                                             "%2; the file still holds them.")
                                  .arg(file, leftOutRows(leftOut)));
    return true;
}

bool frmBR::erase()
{
    if (dialogs().question(QStringLiteral("Are You Sure you want to delete all the Notes?"),
                           QString(), MessageButtons::YesNo, this) != Answer::Yes)
        return false;
    QString error;
    Database *language = languageDatabase(&error);
    if (!language || !eraseCollection(*language, &error))
        return failed(QStringLiteral("Your notes and topics could not be erased; nothing has been "
                                     "changed."),
                      error);
    return true;
}

} // namespace velnora
