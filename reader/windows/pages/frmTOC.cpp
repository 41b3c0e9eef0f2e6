#include "frmTOC.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "LanguageConnection.h"
#include "NamedWidgets.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "TwipScale.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "Velnora2Pages.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

frmTOC::frmTOC(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTOC"));
    setWindowTitle(QStringLiteral("Table of Contents"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    fixSizeInTwips(this, 11340, 8010);

    auto *layout = new QVBoxLayout(this);
    auto *label = named(new QLabel(QStringLiteral("Double click to open the selected Title"), this),
                        "Label1");
    label->setAlignment(Qt::AlignCenter);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSizeF(9.75);
    labelFont.setBold(true);
    labelFont.setItalic(true);
    label->setFont(labelFont);
    layout->addWidget(label);

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));
    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    auto px = [dpi = logicalDpiX()](double twips) {
        return twipsToPixels(twips, dpi);
    };
    m_grid->setColumns({{QStringLiteral("ID"), QStringLiteral("ID"), px(900)},
                        {QStringLiteral("SuraNo"), QStringLiteral("Sura No."), px(1200)},
                        {QStringLiteral("EngName"), QStringLiteral("Name"), px(3900)},
                        {QStringLiteral("ArName"), QStringLiteral(" "), px(2700)},
                        {QStringLiteral("NoOfVerses"), QStringLiteral("No. of Verses"), px(1500)}});
    m_grid->setDataControl(m_adodc1);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &DataGrid::dblClick, this, &frmTOC::openCurrentRow);

    m_check1 = named(new QCheckBox(QStringLiteral("Show at Start-up"), this), "Check1");
    m_check1->hide();

    connectToLanguage(m_adodc1);
    m_adodc1->setRecordSource(QStringLiteral("Select * from TableofContents order by MID"));
    m_adodc1->refresh();
    m_check1->setChecked(readerSetting(ReaderKey::TableOfContents) != QLatin1String("No"));
    backprocess(this);
}

frmTOC::~frmTOC()
{
    saveReaderSetting(ReaderKey::TableOfContents,
                      m_check1->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"));
    focusCurrentMainWindow();
}

void frmTOC::openCurrentRow()
{
    hide();
    Velnora2 *window = currentMainWindow();
    const Recordset *rows = m_adodc1->recordset();
    if (!window || !rows->hasCurrentRow() || rows->fieldCount() < 3)
        return;
    const double sura = vbVal(rows->value(1).toString());
    const QString name = rows->value(2).toString();
    if (sura > 0 && sura < 115) {
        window->raise();
        window->activateWindow();
        window->navigator()->selectSuraEntry(int(sura));
        return;
    }
    if (name == QLatin1String("Glossary")) {
        window->button(QStringLiteral("Command1"))->click();
    } else if (name == QLatin1String("Introduction")) {
        window->button(QStringLiteral("Command4"))->click();
    } else if (name == QLatin1String("Index")) {
        window->button(QStringLiteral("Command6"))->click();
    } else if (name == QLatin1String("Appendices")) {
        window->comboApp()->setCurrentIndex(0);
        window->pages()->openSelectedAppendix();
    }
}

void frmTOC::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velnora
