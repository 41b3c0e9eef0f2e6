#include "frmBR.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "Database.h"
#include "DesignLook.h"
#include "DialogService.h"
#include "FileExists.h"
#include "LanguageConnection.h"
#include "RichTextBox.h"
#include "SqlText.h"
#include "Transaction.h"
#include "TwipScale.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace velnora {

namespace {

QRect twipRect(int x, int y, int width, int height)
{
    return QRect(twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height));
}

// A Sura or Verse of a backup row as a whole number; anything else gives nothing.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    const qint64 whole = wholePart<qint64>(number);
    if (!ok || double(whole) != number)
        return std::nullopt;
    return whole;
}

bool refreshed(DataControl *control, const QString &source, QString *error)
{
    control->setRecordSource(source);
    return control->refresh(error);
}

} // namespace

frmBR::frmBR(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBR"));
    setWindowTitle(QStringLiteral("Backup, Restore, or Share Your Personal Notes & Topics"));
    applyDesignLook(this);
    setFixedSize(twipsToPixels(10200), twipsToPixels(3900));

    m_frame2 = new QGroupBox(QStringLiteral("What do you want to do?"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setGeometry(twipRect(1508, 263, 2775, 2535));
    const QStringList captions = {QStringLiteral("Add to My Collection"),
                                  QStringLiteral("Backup/Export"), QStringLiteral("Restore/Import"),
                                  QStringLiteral("Erase My Collection")};
    QRadioButton **options[] = {&m_option1, &m_option2, &m_option3, &m_option4};
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(captions[i], m_frame2);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setGeometry(twipRect(180, 420 + i * 500, 2500, 375));
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optionChosen();
        });
        *options[i] = option;
    }

    m_frame1 = new QGroupBox(
        QStringLiteral("Select the file which you want to backup/share/restore"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(twipRect(4748, 623, 5055, 1335));
    m_frame1->hide();
    m_txtFile = new QLineEdit(m_frame1);
    m_txtFile->setObjectName(QStringLiteral("txtFile"));
    m_txtFile->setGeometry(twipRect(180, 480, 3420, 375));
    m_command1 = new QPushButton(QStringLiteral("Browse"), m_frame1);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twipRect(3720, 450, 1155, 435));
    connect(m_command1, &QPushButton::clicked, this, &frmBR::browse);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    ok->setDefault(true);
    ok->setGeometry(twipRect(5400, 2400, 1500, 435));
    connect(ok, &QPushButton::clicked, this, [this] { RunSelectedOperation(); });
    auto *cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command3"));
    cancelButton->setGeometry(twipRect(7200, 2400, 1500, 435));
    connect(cancelButton, &QPushButton::clicked, this, &frmBR::cancel);

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));
    m_adodc2 = new DataControl(this);
    m_adodc2->setObjectName(QStringLiteral("Adodc2"));
    backprocess(this);
}

QString frmBR::noteSeparator()
{
    return QString(39, QLatin1Char('*'));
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
    QWidget::keyPressEvent(event);
}

bool frmBR::RunSelectedOperation()
{
    bool done = true;
    if (m_option1->isChecked())
        done = addToMyCollection(m_txtFile->text());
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

bool frmBR::addToMyCollection(const QString &file)
{
    if (!FileExists(file)) {
        dialogs().information(QStringLiteral("File does not exists"));
        return false;
    }
    QString error;
    int leftOut = 0;
    if (!mergeInto(file, &leftOut, &error)) {
        dialogs().exclamation(QStringLiteral("The notes and topics of \"") + file +
                              QStringLiteral("\" could not be added to My Collection; nothing "
                                             "has been changed.\n\n") +
                              error);
        return false;
    }
    hide();
    if (leftOut > 0) {
        dialogs().exclamation(
            QStringLiteral("The notes and topics of \"%1\" have been added to My Collection, "
                           "except %2 that name no verse of the translation. The file is kept, "
                           "so that nothing in it is lost.")
                .arg(file, leftOut == 1 ? QStringLiteral("one") : QString::number(leftOut)));
        return false;
    }
    return true;
}

// The whole merge is one transaction: it is added completely or not at all. Rows that are
// there already (a note that the verse's note ends with, a topic row of the same name and
// verse) are not added again, so that merging a file twice adds nothing the second time;
// rows that name no verse are counted in *leftOut.
bool frmBR::mergeInto(const QString &file, int *leftOut, QString *error)
{
    if (!connectToLanguage(m_adodc1, error) || !m_adodc2->connectFile(file, QString(), error)) {
        return false;
    }
    Transaction transaction(*m_adodc1->database());
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }

    if (!refreshed(m_adodc2, QStringLiteral("Select * from YourNotes order by sura,verse"), error))
        return false;
    Recordset *backup = m_adodc2->recordset();
    for (bool row = backup->moveFirst(); row && backup->hasCurrentRow(); row = backup->moveNext()) {
        const QString note = backup->text(QStringLiteral("YourNotes"));
        if (note.isEmpty())
            continue;
        const auto sura = wholeNumber(backup->value(QStringLiteral("Sura")));
        const auto verse = wholeNumber(backup->value(QStringLiteral("Verse")));
        if (!sura || !verse) {
            ++*leftOut;
            continue;
        }
        if (!refreshed(m_adodc1,
                       QStringLiteral("Select * from Lumtex where sura=") + sqlNumber(*sura) +
                           QStringLiteral(" and verse=") + sqlNumber(*verse),
                       error))
            return false;
        Recordset *verseRow = m_adodc1->recordset();
        if (!verseRow->hasCurrentRow()) {
            ++*leftOut;
            continue;
        }
        const QString present = verseRow->text(QStringLiteral("YourNotes"));
        const QString added =
            QStringLiteral("\r\n") + noteSeparator() + QStringLiteral("\r\n") + note;
        if (present == note || present.endsWith(added))
            continue;
        if (!verseRow->setValue(QStringLiteral("YourNotes"), present + added) ||
            !verseRow->update(error))
            return false;
    }

    for (const QString &table : {QStringLiteral("Articles"), QStringLiteral("Articles1")}) {
        if (!refreshed(m_adodc2,
                       QStringLiteral("Select * from ") + table +
                           QStringLiteral(" order by sura, verse"),
                       error))
            return false;
        for (bool row = backup->moveFirst(); row && backup->hasCurrentRow();
             row = backup->moveNext()) {
            const auto sura = wholeNumber(backup->value(QStringLiteral("Sura")));
            const auto verse = wholeNumber(backup->value(QStringLiteral("Verse")));
            if (!sura || !verse) {
                ++*leftOut;
                continue;
            }
            // The same topic at the same verse; other topics at that verse do not count.
            const QVariant topic = backup->value(QStringLiteral("Articles"));
            const QString sameTopic =
                topic.isValid() && !topic.isNull()
                    ? QStringLiteral(" and Articles=") + sqlLiteral(topic.toString())
                    : QStringLiteral(" and Articles is Null");
            if (!refreshed(m_adodc1,
                           QStringLiteral("Select * from ") + table +
                               QStringLiteral(" where sura=") + sqlNumber(*sura) +
                               QStringLiteral(" and verse=") + sqlNumber(*verse) + sameTopic,
                           error))
                return false;
            Recordset *target = m_adodc1->recordset();
            if (target->recordCount() > 0)
                continue;
            if (!target->addNew())
                return false;
            for (const QString &column : {QStringLiteral("Articles"), QStringLiteral("Sura"),
                                          QStringLiteral("Verse"), QStringLiteral("Words")}) {
                if (!target->setValue(column, backup->value(column)))
                    return false;
            }
            if (!target->update(error))
                return false;
        }
    }
    return transaction.commit(error);
}

} // namespace velnora
