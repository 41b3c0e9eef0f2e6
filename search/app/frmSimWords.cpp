#include "frmSimWords.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DataControlBar.h"
#include "DialogService.h"
#include "DisplayValues.h"
#include "KeyPreview.h"
#include "LanguageConnection.h"
#include "Recordset.h"
#include "ToolWindowFrame.h"
#include "TwipScale.h"
#include "WordGroupRows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

namespace {

// The boxes in the order of the table's columns, and where each stands in the frame's
// three rows of three (row, column); Text4 is not shown.
struct BoxPlace
{
    const char *name;
    int row;
    int column;
};
const BoxPlace boxPlaces[] = {
    {"txtWord", 0, 0}, {"Text1", 0, 1}, {"Text2", 0, 2}, {"Text3", 1, 0}, {"Text4", -1, -1},
    {"Text5", 1, 1},   {"Text6", 1, 2}, {"Text7", 2, 0}, {"Text8", 2, 1}, {"Text9", 2, 2},
};

} // namespace

frmSimWords::frmSimWords(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSimWords"));
    setWindowTitle(QStringLiteral("Word Group/Similar Words"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    setFont(font);
    const double dpi = logicalDpiX();
    resize(twipsToPixels(11310, dpi), twipsToPixels(7860, dpi));

    auto *layout = new QVBoxLayout(this);
    m_frame = new QGroupBox(
        QStringLiteral("Group of \"Similar\" / \"Related\" / \"Alternate\" Words"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(m_frame);
    grid->setHorizontalSpacing(twipsToPixels(240, dpi));
    for (const BoxPlace &place : boxPlaces) {
        auto *box = new QLineEdit(m_frame);
        box->setObjectName(QLatin1String(place.name));
        auto *label = new QLabel(QStringLiteral("Word/Phrase"), m_frame);
        label->setBuddy(box);
        if (place.row < 0) {
            box->hide();
            label->hide();
        } else {
            grid->addWidget(label, place.row * 3, place.column, Qt::AlignBottom);
            grid->addWidget(box, place.row * 3 + 1, place.column);
        }
        m_boxes.append(box);
    }
    auto *hint = new QLabel(QStringLiteral("Any of the words/phrases used in Search will result "
                                           "in searching all the above alternate words"),
                            m_frame);
    hint->setObjectName(QStringLiteral("Label11"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    QFont italic = font;
    italic.setItalic(true);
    hint->setFont(italic);
    // The rows of boxes and the hint spread over the frame's height.
    for (int gap : {2, 5, 8, 10})
        grid->setRowStretch(gap, 1);
    grid->setRowStretch(0, 1);
    grid->addWidget(hint, 9, 0, 1, 3);
    layout->addWidget(m_frame, 1);

    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));
    m_bar = new DataControlBar(this);
    m_bar->setObjectName(QStringLiteral("Adodc1Bar"));
    m_bar->setCaption(QStringLiteral("Scroll through the \"already entered groups\""));
    m_bar->setDataControl(m_adodc1);
    m_bar->setBeforeMove([this] { return storeBoxes(); });
    layout->addWidget(m_bar);
    const QStringList columns = wordGroupColumns();
    for (int i = 0; i < m_boxes.size(); ++i)
        m_adodc1->bindField(columns.at(i), m_boxes.at(i), "text");

    auto *buttons = new QHBoxLayout;
    m_new = makeCommandButton(this, QStringLiteral("Command2"),
                              QStringLiteral("New Group of Words"), 2400);
    m_update = makeCommandButton(this, QStringLiteral("Command4"),
                                 QStringLiteral("Update this Group"), 2400);
    m_delete = makeCommandButton(this, QStringLiteral("Command1"),
                                 QStringLiteral("Delete this Group"), 2400);
    m_ok = makeCommandButton(this, QStringLiteral("Command3"), QStringLiteral("OK"), 2400);
    m_ok->setDefault(true);
    for (QPushButton *button : {m_new, m_update, m_delete, m_ok})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(m_new, &QPushButton::clicked, this, &frmSimWords::Command2_Click);
    connect(m_update, &QPushButton::clicked, this, &frmSimWords::Command4_Click);
    connect(m_delete, &QPushButton::clicked, this, &frmSimWords::Command1_Click);
    connect(m_ok, &QPushButton::clicked, this, &frmSimWords::Command3_Click);

    new KeyPreview(this, [this](QKeyEvent *event) {
        if (event->key() != Qt::Key_Escape)
            return false;
        hideToMainWindow(this);
        return true;
    });

    loadGroups();
    backprocess(this);
}

frmSimWords::~frmSimWords() = default;

void frmSimWords::loadGroups()
{
    m_adding = false;
    m_language = displayValues().language;
    connectToLanguage(m_adodc1);
    m_adodc1->setRecordSource(QStringLiteral("Select * from SimWords"));
    m_adodc1->refresh();
}

void frmSimWords::showFor(QWidget *owner)
{
    if (displayValues().language != m_language) {
        storeBoxes();
        loadGroups();
    }
    showCentredOn(this, owner);
}

QStringList frmSimWords::boxTexts() const
{
    QStringList texts;
    for (const QLineEdit *box : m_boxes)
        texts.append(box->text());
    return texts;
}

void frmSimWords::clearBoxes()
{
    for (QLineEdit *box : std::as_const(m_boxes))
        box->clear();
}

void frmSimWords::showCurrentGroup()
{
    Recordset *rows = m_adodc1->recordset();
    if (rows->absolutePosition() > 0)
        rows->setAbsolutePosition(rows->absolutePosition());
    else
        clearBoxes();
}

bool frmSimWords::storeBoxes()
{
    Recordset *rows = m_adodc1->recordset();
    const QStringList texts = boxTexts();
    const QStringList columns = wordGroupColumns();
    QString error;
    bool stored = true;
    if (m_adding) {
        if (isEmptyWordGroup(texts)) {
            m_adding = false;
            showCurrentGroup();
            return true;
        }
        stored = rows->addNew();
        for (int i = 0; stored && i < texts.size(); ++i) {
            const QVariant value = wordGroupValue(texts.at(i));
            if (value.isValid())
                stored = rows->setValue(columns.at(i), value);
        }
        stored = stored && rows->update(&error);
        if (stored)
            m_adding = false;
    } else {
        if (!rows->hasCurrentRow())
            return true;
        QVector<QVariant> values;
        for (const QString &column : columns)
            values.append(rows->value(column));
        const QList<WordGroupChange> changes = wordGroupChanges(values, texts);
        for (const WordGroupChange &change : changes) {
            if (!rows->setValue(columns.at(change.column), change.value)) {
                stored = false;
                break;
            }
        }
        stored = stored && rows->update(&error);
    }
    if (stored)
        return true;
    if (error.isEmpty())
        error = rows->lastError();
    rows->cancelUpdate();
    dialogs().exclamation(QStringLiteral("The word group could not be stored: ") + error, {}, this);
    return false;
}

void frmSimWords::Command2_Click()
{
    if (!storeBoxes())
        return;
    m_adding = true;
    clearBoxes();
    m_boxes.first()->setFocus();
}

void frmSimWords::Command4_Click()
{
    storeBoxes();
}

void frmSimWords::Command1_Click()
{
    Recordset *rows = m_adodc1->recordset();
    if (m_adding) {
        m_adding = false;
        if (!rows->moveFirst())
            clearBoxes();
        return;
    }
    if (rows->recordCount() == 0) {
        dialogs().information(QStringLiteral("No records to delete"), {}, this);
        return;
    }
    if (!rows->hasCurrentRow())
        return;
    QString error;
    if (!rows->remove(&error)) {
        dialogs().exclamation(QStringLiteral("The word group could not be deleted: ") + error, {},
                              this);
        return;
    }
    if (!rows->moveFirst())
        clearBoxes();
}

void frmSimWords::Command3_Click()
{
    if (!storeBoxes())
        return;
    m_adodc1->recordset()->moveFirst();
    hide();
}

void frmSimWords::closeEvent(QCloseEvent *event)
{
    if (!storeBoxes()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace velnora
