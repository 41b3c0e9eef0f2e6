#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace velnora {

// The reader's program name as the settings roots know it; a constant, so that
// renaming the program file loses no settings.
inline QString programSettingsName()
{
    return QStringLiteral("Velnora");
}

// Every settings key the reader reads or writes. Each is spelled once, in the table
// of ReaderSettings.cpp, with its root, first-use value, format, writers and readers;
// the program reaches a key only through these names.
enum class ReaderKey
{
    // readerSettings: application = the installation folder's path, section = the
    // program name.
    subSize,
    VWSize,
    FNSize,
    YNSize,
    VWFont,
    dispFN,
    checkSb1Line,
    txtNV,
    cmbLang,
    txtBack,
    txtButtons,
    numspaces,
    txtFSpaces,
    frmHU,
    opHM0,
    frmHUcolor,
    seekrefuge,
    frmHVW,
    TableOfContents,
    autospeed,
    setSura,
    setVerse,
    opFT,
    opUFT,
    chkBold,
    chkItalics,
    chkUnderline,
    copyFont,
    custsearch,
    customs,
    databasePassword,
    // application = the program name, section "about us", key "startup".
    aboutUsStartup,
    // application = the program name, section "Search Config", key "check5".
    highlightMatches,
    // application, section "VN", key "path".
    programPath,
};

// How a key's value is written.
enum class SettingFormat
{
    Text,     // any text
    Number,   // a decimal number
    CheckBox, // "0" or "1"
    Truth,    // "True" or "False", or a number (non-zero is true)
    Color,    // a decimal ColorValue; "" or "-1" means not set
    YesNo,    // "Yes" or "No" (letter case as the writer gives it)
};

// Where a key lives.
enum class SettingRoot
{
    Reader,       // application = installation folder, section = program name
    AboutUs,      // application = program name, section "about us"
    SearchConfig, // application = program name, section "Search Config"
    ProgramPath,  // application and section "VN"
};

struct ReaderSettingInfo
{
    ReaderKey key;
    SettingRoot root;
    QString name;
    std::optional<QString> firstUse; // written once at first use; none: never
    SettingFormat format;
    QString writtenBy;
    QString readBy;
};

// The whole table, in the order the first-use values are written.
const QList<ReaderSettingInfo> &readerSettingsTable();
const ReaderSettingInfo &readerSettingInfo(ReaderKey key);
QString readerKeyName(ReaderKey key);

// The value of a key. A number, check box or colour key holding text that is no number
// reads as its first-use value (empty text for a key without one), so that a damaged
// value never reads as 0; empty text stays empty.
QString readerSetting(ReaderKey key);
bool saveReaderSetting(ReaderKey key, const QString &value);
// Writes the first-use value of every key that has one; with overSetValues false only into
// the keys that are empty.
void writeFirstUseValues(bool overSetValues = true);

// The root of the reader's display, reading, copy and position keys: application =
// the installation folder's path, section = the program name.
QString readerSettingsApp();
// A key of that root by its stored name, as it is, for tests and tools that look at
// the stored names themselves.
QString readerSettingNamed(const QString &name);
bool saveReaderSettingNamed(const QString &name, const QString &value);

// Roots whose application is the program name and whose keys belong to another part
// of the program ("Search Config" of the search, "Gem" of the calculator).
QString programSetting(const QString &section, const QString &key);
bool saveProgramSetting(const QString &section, const QString &key, const QString &value);
// Several keys of one section in one write.
bool saveProgramSettings(const QString &section, const QList<std::pair<QString, QString>> &values);

// The search dialog's section under the program name, and its key "Highlight Matches",
// which the reading pane writes too.
inline QString searchConfigSection()
{
    return QStringLiteral("Search Config");
}
inline QString highlightMatchesKey()
{
    return readerKeyName(ReaderKey::highlightMatches);
}

// The first-use build's progress, 0 to buildFinished, which the builder writes and the
// start-up window polls (application, section and key all "pStatus").
inline constexpr qint64 buildFinished = 18360;
inline QString buildProgressName()
{
    return QStringLiteral("pStatus");
}
QString buildProgressText();
bool saveBuildProgress(qint64 value);

// Why the last first-use build could not prepare the database, in plain words; empty when
// it could. The start-up window clears it when it starts the builder, the builder writes it
// before its finished value, and the start-up window tells the reader.
QString buildFailureText();
bool saveBuildFailure(const QString &reason);

} // namespace velnora
