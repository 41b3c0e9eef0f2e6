#include "frmFind2.h"

#include "ColourTheme.h"
#include "FindDialogs.h"
#include "RichTextBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

namespace velnora {

frmFind2::frmFind2(QWidget *parent) : QDialog(parent)
{
    // The replace part stays hidden; its list keeps the replace history.
    const FindDialogForm form = buildFindDialogForm(this, QStringLiteral("frmFind2"), false);
    m_cboFind = form.cboFind;
    m_cboReplace = form.cboReplace;
    m_chCase = form.ChCase;
    m_chWord = form.ChWord;
    m_cmdFindNext = form.cmdFindNext;
    m_cmdFindNext->setEnabled(false);

    connect(m_cboFind, &QComboBox::editTextChanged, this, &frmFind2::findTextChanged);
    connect(m_cmdFindNext, &QPushButton::clicked, this, &frmFind2::findNext);
    connect(form.cmdSelection0, &QPushButton::clicked, this, &frmFind2::getSelectedText);
    connect(form.cmdCancel, &QPushButton::clicked, this, &frmFind2::unload);
    backprocess(this);
}

frmFind2::~frmFind2() = default;

void frmFind2::setTarget(RichTextBox *box)
{
    m_target = box;
    if (!box)
        return;
    for (QComboBox *list : {m_cboFind, m_cboReplace})
        matchBackground(list, box);
}

void frmFind2::findTextChanged()
{
    m_cmdFindNext->setEnabled(!m_cboFind->currentText().trimmed().isEmpty());
    m_searchStart = 0;
}

void frmFind2::getSelectedText()
{
    if (m_target)
        m_cboFind->setEditText(m_target->selText());
}

void frmFind2::findNext()
{
    const QString text = m_cboFind->currentText();
    if (!m_target || text.trimmed().isEmpty())
        return;
    addHistoryEntry(m_cboFind, text);
    findNextInBox(m_target, text, findOptions(m_chWord, m_chCase), &m_searchStart, this);
}

void frmFind2::saveHistories()
{
    if (m_saved)
        return;
    m_saved = true;
    saveHistory(m_cboFind, FindHistory::List::Find);
    saveHistory(m_cboReplace, FindHistory::List::Replace);
}

void frmFind2::unload()
{
    close();
}

void frmFind2::closeEvent(QCloseEvent *event)
{
    saveHistories();
    event->accept();
    QDialog::closeEvent(event);
}

void frmFind2::reject()
{
    // Esc: hidden with its lists, options and search start, nothing stored.
    hide();
}

} // namespace velnora
