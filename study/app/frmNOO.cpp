#include "frmNOO.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DefaultButton.h"
#include "DesignLook.h"
#include "DialogService.h"
#include "LanguageConnection.h"
#include "NamedWidgets.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "StudyWindowFrame.h"
#include "VbConvert.h"
#include "WordOccurrences.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velnora {

namespace {

QLineEdit *makeBox(QWidget *parent, const char *name, bool centred = false)
{
    QLineEdit *box = namedLineEdit(parent, name);
    if (centred)
        box->setAlignment(Qt::AlignHCenter);
    return box;
}

} // namespace

frmNOO::frmNOO(QWidget *parent)
    : StudyToolWindow("frmNOO", QStringLiteral("No. of Occurrences"), parent)
{
    applyDesignLook(this);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(grey);
    buildControls();
    m_aQuran1 = new DataControl(this);
    m_aQuran1->setObjectName(QStringLiteral("AQuran1"));
    backprocess(this);
    installKeyPreview();
}

void frmNOO::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Count the Occurrences of: "), this));
    m_txt = makeBox(this, "txt");
    searchRow->addWidget(m_txt, 1);
    layout->addLayout(searchRow);

    const char *captions[] = {"In all Verses", "In the Range of Suras",
                              "In the Specified Suras (separated by , )"};
    for (int i = 0; i < 3; ++i) {
        m_opQuran[i] = named(new QRadioButton(QString::fromLatin1(captions[i]), this),
                             QStringLiteral("opQuran(%1)").arg(i));
        connect(m_opQuran[i], &QRadioButton::clicked, this, [this, i] { chooseScope(i); });
    }
    m_opQuran[0]->setChecked(true);
    layout->addWidget(m_opQuran[0]);
    layout->addWidget(m_opQuran[1]);
    auto *range = new QHBoxLayout;
    range->addSpacing(24);
    m_text1 = makeBox(this, "Text1", true);
    m_text1->setMaximumWidth(70);
    range->addWidget(m_text1);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    m_text2 = makeBox(this, "Text2", true);
    m_text2->setMaximumWidth(70);
    range->addWidget(m_text2);
    range->addStretch(1);
    layout->addLayout(range);
    layout->addWidget(m_opQuran[2]);
    auto *list = new QHBoxLayout;
    list->addSpacing(24);
    m_text3 = makeBox(this, "Text3");
    list->addWidget(m_text3, 1);
    layout->addLayout(list);

    m_check2 = named(new QCheckBox(QStringLiteral("Exact Word"), this), "Check2");
    layout->addWidget(m_check2);
    QFont noteFont = font();
    noteFont.setBold(false);
    auto *exactNote = new QLabel(
        QStringLiteral("(Ticking this option will not count words ending with 's' and the like)"),
        this);
    exactNote->setFont(noteFont);
    exactNote->setWordWrap(true);
    layout->addWidget(exactNote);
    layout->addWidget(new QLabel(QStringLiteral("The search is case-sensitive"), this));

    QPushButton *count = namedButton(this, "Command1", QStringLiteral("Count"));
    count->setDefault(true);
    connect(count, &QPushButton::clicked, this, &frmNOO::Command1_Click);
    layout->addWidget(count, 0, Qt::AlignHCenter);

    layout->addWidget(new QLabel(QStringLiteral("Search Report:"), this));
    m_rtf = new RichTextBox(this);
    m_rtf->setObjectName(QStringLiteral("rtf"));
    m_rtf->setMinimumHeight(70);
    layout->addWidget(m_rtf, 1);

    auto *footer = new QLabel(QStringLiteral("The tool will search the English text only. It can "
                                             "be used to verify the count of certain words "
                                             "(e.g., GOD)."),
                              this);
    footer->setWordWrap(true);
    layout->addWidget(footer);
    resize(460, 470);
}

void frmNOO::chooseScope(int scopeType)
{
    m_scopeType = scopeType;
    if (scopeType != 1) {
        m_text1->clear();
        m_text2->clear();
    }
    if (scopeType != 2)
        m_text3->clear();
}

bool frmNOO::updateScope()
{
    std::optional<QString> condition;
    switch (m_scopeType) {
    case 0:
        m_scope.clear();
        return true;
    case 1:
        if (m_text1->text().isEmpty() || m_text2->text().isEmpty())
            return true;
        condition = suraRangeCondition(m_text1->text(), m_text2->text());
        break;
    default:
        if (m_text3->text().isEmpty())
            return true;
        condition = suraListCondition(m_text3->text());
        break;
    }
    if (!condition) {
        dialogs().information(QString::fromUtf16(suraNumbersMessage), {}, this);
        return false;
    }
    m_scope = *condition;
    return true;
}

void frmNOO::Command1_Click()
{
    m_rtf->clear();
    if (!updateScope())
        return;
    const QString searchText = m_txt->text();
    const bool wholeWord = m_check2->isChecked();
    qint64 count = 0;
    // A search text of blanks alone would select every verse and count nothing of use.
    if (!vbTrim(searchText).isEmpty()) {
        QString joined;
        connectToLanguage(m_aQuran1);
        m_aQuran1->setRecordSource(occurrenceQuery(searchText, wholeWord, m_scope));
        m_aQuran1->refresh();
        const Recordset *rows = m_aQuran1->recordset();
        const int words = rows->fieldIndex(QStringLiteral("Words"));
        if (words >= 0) {
            for (int row = 0; row < rows->recordCount(); ++row) {
                joined += QStringLiteral("\r\n");
                joined += rows->valueAt(row, words).toString();
            }
        }
        count = CountCharacters(joined, countedText(searchText, wholeWord));
    }
    m_rtf->setText(occurrenceReport(searchText, count));
}

bool frmNOO::windowKey(QObject *, QKeyEvent *event)
{
    // "Count" is the window's default button; the report box takes its own line breaks.
    return pressDefaultButton(this, event);
}

} // namespace velnora
