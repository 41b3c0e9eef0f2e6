#include "disform.h"

#include "Database.h"
#include "DialogService.h"
#include "FileExists.h"
#include "HighlightColorList.h"
#include "InstallationFolder.h"
#include "LanguageChoice.h"
#include "ReaderSettings.h"
#include "WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>

namespace velnora {

namespace {

const QString kEnglish = QStringLiteral("English");

QString storedLanguageOrEnglish()
{
    const QString stored = readerSetting(QStringLiteral("cmbLang"));
    return stored.isEmpty() ? kEnglish : stored;
}

} // namespace

disform::disform(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("disform"));
    setWindowTitle(QStringLiteral("Display Settings"));

    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(QStringLiteral("Language: "), this);
    m_cmbLang = new QComboBox(this);
    m_cmbLang->setObjectName(QStringLiteral("cmbLang"));
    m_cmbLang->setEditable(true);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_cmbLang, 0, 1);

    auto *highlightLabel = new QLabel(QStringLiteral("Select the Highlight Color"), this);
    highlightLabel->setObjectName(QStringLiteral("Label14"));
    m_cboWord = new HighlightColorList(this);
    grid->addWidget(highlightLabel, 1, 0);
    grid->addWidget(m_cboWord, 1, 1);
    if (!m_cboWord->selectNamed(readerSetting(QStringLiteral("frmHUcolor"))))
        m_cboWord->selectNamed(QStringLiteral("Yellow"));

    m_languageInUse = storedLanguageOrEnglish();
    m_cmbLang->addItems(installedLanguages());
    m_cmbLang->setCurrentText(storedLanguageOrEnglish());
}

bool disform::doLang()
{
    const QString stored = readerSetting(QStringLiteral("cmbLang"));
    if (isInstalled(stored)) {
        m_cmbLang->setCurrentText(stored);
        return true;
    }
    if (isInstalled(kEnglish)) {
        m_cmbLang->setCurrentText(kEnglish);
        saveReaderSetting(QStringLiteral("cmbLang"), kEnglish);
        return true;
    }
    dialogs().information(QStringLiteral("Please re-install the Application"));
    endProgram();
    return false;
}

QString disform::language() const
{
    return m_cmbLang->currentText();
}

QStringList disform::installedLanguages()
{
    const QStringList files =
        QDir(installationFolder()).entryList({QStringLiteral("*.ttb")}, QDir::Files | QDir::Hidden);
    return languagesOfFiles(files);
}

bool disform::isInstalled(const QString &language)
{
    return Database::isPlainLanguageName(language) &&
           FileExists(installationPath(language + QStringLiteral(".ttb")));
}

} // namespace velnora
