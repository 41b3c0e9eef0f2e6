#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

namespace velnora {

// The search dialog's settings: section "Search Config" under the program name (names
// compare without regard to letter case), and the scope clause under the reader setting
// ReaderKey::customs. Check boxes are stored as "0" or "1", option buttons as "True" or "False".
namespace searchKey {
inline constexpr QLatin1String txtSearch{"txtSearch"};
inline constexpr QLatin1String custText{"CustText"};
inline constexpr QLatin1String opSel{"OpSel"};
inline constexpr QLatin1String text1{"text1"};
inline constexpr QLatin1String text2{"text2"};
inline constexpr QLatin1String text3{"text3"};
inline constexpr QLatin1String txtVd{"txtVd"};
inline constexpr QLatin1String check1{"check1"};
inline constexpr QLatin1String check2{"check2"};
inline constexpr QLatin1String check3{"check3"};
inline constexpr QLatin1String checkAlt{"checkAlt"};
inline constexpr QLatin1String checkSb{"checkSb"};
inline constexpr QLatin1String checkQn{"checkQn"};
inline constexpr QLatin1String checkFn{"checkFn"};
inline constexpr QLatin1String checkYn{"checkYn"};
inline constexpr QLatin1String checkApp{"checkApp"};
inline constexpr QLatin1String checkTitle{"checkTitle"};
inline constexpr QLatin1String checkGI{"checkGI"};
inline constexpr QLatin1String checkGI2{"checkGI2"};
inline constexpr QLatin1String checkTopics{"checkTopics"};
inline constexpr QLatin1String checkAdv{"checkAdv"};
inline constexpr QLatin1String cShowFirst{"cshowfirst"};
inline constexpr QLatin1String op0{"op(0)"};
inline constexpr QLatin1String op1{"op(1)"};
inline constexpr QLatin1String op2{"op(2)"};
inline constexpr QLatin1String opOrder0{"opOrder(0)"};
inline constexpr QLatin1String opOrder1{"opOrder(1)"};
inline constexpr QLatin1String checkSeperate{"checkSeperate"};
} // namespace searchKey

QString searchSetting(const QString &key);
bool saveSearchSetting(const QString &key, const QString &value);
// Several keys in one write.
bool saveSearchSettings(const QList<std::pair<QString, QString>> &values);

// The stored forms of a check box and an option button.
inline QString storedCheck(bool ticked)
{
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}
inline QString storedOption(bool selected)
{
    return selected ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace velnora
