// The search dialog's settings: "Search Config" under the program name.

#include "VNSearch.h"

#include "ReaderSettings.h"
#include "SearchConfig.h"
#include "VbConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velnora {

namespace {

// A stored check box: "0" or "1". Other values (a number of another kind, text) leave the
// box as it is.
std::optional<bool> storedTick(const QString &value)
{
    bool ok = false;
    const double n = vbNumber(value, &ok);
    if (!ok || (n != 0 && n != 1))
        return std::nullopt;
    return n == 1;
}

} // namespace

void VNSearch::loadCheck(QCheckBox *box, const QString &key)
{
    if (const std::optional<bool> ticked = storedTick(searchSetting(key)))
        box->setChecked(*ticked);
}

void VNSearch::loadOption(QRadioButton *option, const QString &key)
{
    const QString value = searchSetting(key).trimmed();
    // "False" needs no action: the option that is stored "True" is selected instead.
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0)
        return;
    for (std::size_t n = 0; n < m_op.size(); ++n) {
        if (m_op[n] == option) {
            chooseScope(static_cast<ScopeOption>(n));
            return;
        }
    }
    option->setChecked(true);
}

void VNSearch::get_settings()
{
    m_txtSearch->setEditText(searchSetting(searchKey::txtSearch));
    m_custText->setText(searchSetting(searchKey::custText));
    m_opsel->setText(searchSetting(searchKey::opSel));
    setScopeBox(m_text1, searchSetting(searchKey::text1));
    setScopeBox(m_text2, searchSetting(searchKey::text2));
    setScopeBox(m_text3, searchSetting(searchKey::text3));
    m_txtVD->setText(searchSetting(searchKey::txtVd));
    loadOption(m_op[0], searchKey::op0);
    loadOption(m_op[1], searchKey::op1);
    loadOption(m_op[2], searchKey::op2);
    loadOption(m_opOrder[0], searchKey::opOrder0);
    loadOption(m_opOrder[1], searchKey::opOrder1);
    if (searchSetting(searchKey::checkSeperate).isEmpty())
        m_checkSeperate->setChecked(true);
    loadCheck(m_checkSeperate, searchKey::checkSeperate);
    loadCheck(m_check1, searchKey::check1);
    loadCheck(m_check2, searchKey::check2);
    loadCheck(m_check3, searchKey::check3);
    loadCheck(m_checkAlt, searchKey::checkAlt);
    loadCheck(m_check5, highlightMatchesKey());
    loadCheck(m_checkSb, searchKey::checkSb);
    loadCheck(m_checkQn, searchKey::checkQn);
    loadCheck(m_checkFn, searchKey::checkFn);
    m_checkLumtex->setChecked(m_checkQn->isChecked() && m_checkSb->isChecked() &&
                              m_checkFn->isChecked());
    loadCheck(m_checkYN, searchKey::checkYn);
    loadCheck(m_checkApp, searchKey::checkApp);
    loadCheck(m_checkTitle, searchKey::checkTitle);
    loadCheck(m_checkGI, searchKey::checkGI);
    loadCheck(m_checkGI2, searchKey::checkGI2);
    loadCheck(m_checkTopics, searchKey::checkTopics);
    if (const std::optional<bool> ticked = storedTick(searchSetting(searchKey::checkAdv)))
        m_checkAdv->setChecked(*ticked);
    // A dialog loaded twice holds the comprehensive mode already: its rule runs again,
    // so that the mode's forced values hold over those just loaded.
    if (m_checkAdv->isChecked())
        comprehensiveToggled(true);
    loadCheck(m_cShowFirst, searchKey::cShowFirst);

    const std::pair<QCheckBox *, QLatin1String> categories[] = {
        {m_checkSb, searchKey::checkSb},        {m_checkQn, searchKey::checkQn},
        {m_checkFn, searchKey::checkFn},        {m_checkYN, searchKey::checkYn},
        {m_checkApp, searchKey::checkApp},      {m_checkTitle, searchKey::checkTitle},
        {m_checkGI, searchKey::checkGI},        {m_checkGI2, searchKey::checkGI2},
        {m_checkTopics, searchKey::checkTopics}};
    for (const auto &[box, key] : categories) {
        if (searchSetting(key).isEmpty())
            box->setChecked(true);
    }
    checkSeperateRequired();
}

void VNSearch::save_settings()
{
    const QList<std::pair<QString, QString>> values = {
        {searchKey::txtSearch, m_txtSearch->currentText()},
        {searchKey::custText, m_custText->text()},
        {searchKey::opSel, m_opsel->text()},
        {searchKey::text1, m_text1->text()},
        {searchKey::text2, m_text2->text()},
        {searchKey::text3, m_text3->text()},
        {searchKey::txtVd, m_txtVD->text()},
        {searchKey::check1, storedCheck(m_check1->isChecked())},
        {searchKey::check2, storedCheck(m_check2->isChecked())},
        {searchKey::check3, storedCheck(m_check3->isChecked())},
        {searchKey::checkAlt, storedCheck(m_checkAlt->isChecked())},
        {highlightMatchesKey(), storedCheck(m_check5->isChecked())},
        {searchKey::checkSb, storedCheck(m_checkSb->isChecked())},
        {searchKey::checkQn, storedCheck(m_checkQn->isChecked())},
        {searchKey::checkFn, storedCheck(m_checkFn->isChecked())},
        {searchKey::checkYn, storedCheck(m_checkYN->isChecked())},
        {searchKey::checkApp, storedCheck(m_checkApp->isChecked())},
        {searchKey::checkTitle, storedCheck(m_checkTitle->isChecked())},
        {searchKey::checkGI, storedCheck(m_checkGI->isChecked())},
        {searchKey::checkGI2, storedCheck(m_checkGI2->isChecked())},
        {searchKey::checkTopics, storedCheck(m_checkTopics->isChecked())},
        {searchKey::checkAdv, storedCheck(m_checkAdv->isChecked())},
        {searchKey::cShowFirst, storedCheck(m_cShowFirst->isChecked())},
        {searchKey::op0, storedOption(m_op[0]->isChecked())},
        {searchKey::op1, storedOption(m_op[1]->isChecked())},
        {searchKey::op2, storedOption(m_op[2]->isChecked())},
        {searchKey::opOrder0, storedOption(m_opOrder[0]->isChecked())},
        {searchKey::opOrder1, storedOption(m_opOrder[1]->isChecked())},
        {searchKey::checkSeperate, storedCheck(m_checkSeperate->isChecked())},
    };
    saveSearchSettings(values);
    saveReaderSetting(ReaderKey::customs, m_custText->text());
}

} // namespace velnora
