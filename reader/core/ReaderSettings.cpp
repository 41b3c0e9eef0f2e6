#include "ReaderSettings.h"

#include "InstallationFolder.h"
#include "SettingsStore.h"
#include "VbConvert.h"

namespace velnora {

namespace {

using F = SettingFormat;
using R = SettingRoot;

const QString kDisplaySettings = QStringLiteral("display settings (Apply)");

QList<ReaderSettingInfo> makeTable()
{
    const std::optional<QString> none;
    auto first = [](const char *value) {
        return std::optional<QString>(QString::fromUtf8(value));
    };
    return {
        {ReaderKey::subSize, R::Reader, QStringLiteral("subSize"), first("14"), F::Number,
         kDisplaySettings, QStringLiteral("display settings; renderer")},
        {ReaderKey::VWSize, R::Reader, QStringLiteral("VWSize"), first("14"), F::Number,
         QStringLiteral("display settings (copy of subSize); renderer (\"10.5\" when empty)"),
         QStringLiteral("display settings; renderer")},
        {ReaderKey::FNSize, R::Reader, QStringLiteral("FNSize"), first("12"), F::Number,
         kDisplaySettings, QStringLiteral("display settings; renderer")},
        {ReaderKey::YNSize, R::Reader, QStringLiteral("YNSize"), first("12"), F::Number,
         kDisplaySettings, QStringLiteral("display settings; notes window (10 when empty)")},
        {ReaderKey::VWFont, R::Reader, QStringLiteral("VWFont"), first("Arial Narrow"), F::Text,
         kDisplaySettings,
         QStringLiteral("display settings; renderer; main window's appendix list")},
        {ReaderKey::dispFN, R::Reader, QStringLiteral("dispFN"), first("False"), F::Truth,
         QStringLiteral("display settings (Apply): \"0\" or \"1\""),
         QStringLiteral("display settings; renderer (true hides the footnotes)")},
        {ReaderKey::checkSb1Line, R::Reader, QStringLiteral("checkSb1Line"), first("0"),
         F::CheckBox, kDisplaySettings,
         QStringLiteral("display settings; renderer; results panes; export; editor")},
        {ReaderKey::txtNV, R::Reader, QStringLiteral("txtNV"), first("1"), F::Number,
         QStringLiteral("display settings (Apply): \"1\" when it rounds below 1"),
         QStringLiteral("display settings; main window (verses per page)")},
        {ReaderKey::cmbLang, R::Reader, QStringLiteral("cmbLang"), first("English"), F::Text,
         QStringLiteral("display settings (Apply); language choice at start-up"),
         QStringLiteral("display settings; language choice")},
        {ReaderKey::txtBack, R::Reader, QStringLiteral("txtBack"), first("16777215"), F::Color,
         kDisplaySettings, QStringLiteral("display settings; start-up window")},
        {ReaderKey::txtButtons, R::Reader, QStringLiteral("txtButtons"), first("14737632"),
         F::Color, kDisplaySettings, QStringLiteral("display settings; start-up window")},
        {ReaderKey::numspaces, R::Reader, QStringLiteral("numspaces"), first("1"), F::Number,
         kDisplaySettings, QStringLiteral("display settings; renderer; results panes; export")},
        {ReaderKey::txtFSpaces, R::Reader, QStringLiteral("txtFSpaces"), first("1"), F::Number,
         kDisplaySettings,
         QStringLiteral("display settings; renderer; results panes; export; editor")},
        {ReaderKey::frmHU, R::Reader, QStringLiteral("frmHU"), first("1"), F::Truth,
         QStringLiteral("display settings (Apply); start-up (\"True\" when empty)"),
         QStringLiteral("display settings; term emphasis (colour highlight)")},
        {ReaderKey::opHM0, R::Reader, QStringLiteral("opHM0"), first("0"), F::Truth,
         kDisplaySettings, QStringLiteral("display settings; term emphasis (capitals and bold)")},
        {ReaderKey::frmHUcolor, R::Reader, QStringLiteral("frmHUcolor"), first("Yellow"), F::Text,
         kDisplaySettings, QStringLiteral("display settings")},
        {ReaderKey::seekrefuge, R::Reader, QStringLiteral("seekrefuge"), first("0"), F::CheckBox,
         kDisplaySettings, QStringLiteral("display settings; start-up (message of 16:98)")},
        {ReaderKey::aboutUsStartup, R::AboutUs, QStringLiteral("startup"), first(""), F::YesNo,
         QStringLiteral("display settings (Apply): \"no\" or \"yes\""),
         QStringLiteral("display settings")},
        {ReaderKey::frmHVW, R::Reader, QStringLiteral("frmHVW"), none, F::Truth,
         QStringLiteral("display settings (Apply): \"True\" or \"False\""),
         QStringLiteral("display settings")},
        {ReaderKey::TableOfContents, R::Reader, QStringLiteral("TableOfContents"), none, F::YesNo,
         QStringLiteral("display settings (Apply); table of contents on closing"),
         QStringLiteral("display settings; table of contents")},
        // Kept as typed: auto-scroll reads the number the text begins with, 0 when none.
        {ReaderKey::autospeed, R::Reader, QStringLiteral("autospeed"), none, F::Text,
         QStringLiteral("auto-scroll dialog (OK)"),
         QStringLiteral("auto-scroll dialog; start of auto-scroll")},
        {ReaderKey::setSura, R::Reader, QStringLiteral("setSura"), none, F::Number,
         QStringLiteral("main window (closing, each jump)"), QStringLiteral("main window")},
        {ReaderKey::setVerse, R::Reader, QStringLiteral("setVerse"), none, F::Number,
         QStringLiteral("main window (closing, each jump)"), QStringLiteral("main window")},
        {ReaderKey::opFT, R::Reader, QStringLiteral("opFT"), none, F::Truth,
         QStringLiteral("custom copy (OK)"), QStringLiteral("custom copy")},
        {ReaderKey::opUFT, R::Reader, QStringLiteral("opUFT"), none, F::Truth,
         QStringLiteral("custom copy (OK)"), QStringLiteral("custom copy")},
        {ReaderKey::chkBold, R::Reader, QStringLiteral("chkBold"), none, F::CheckBox,
         QStringLiteral("custom copy (OK)"), QStringLiteral("custom copy")},
        {ReaderKey::chkItalics, R::Reader, QStringLiteral("chkItalics"), none, F::CheckBox,
         QStringLiteral("custom copy (OK)"), QStringLiteral("custom copy")},
        {ReaderKey::chkUnderline, R::Reader, QStringLiteral("chkUnderline"), none, F::CheckBox,
         QStringLiteral("custom copy (OK)"), QStringLiteral("custom copy")},
        {ReaderKey::copyFont, R::Reader, QStringLiteral("copyFont"), none, F::Text,
         QStringLiteral("custom copy (OK)"), QStringLiteral("custom copy")},
        {ReaderKey::custsearch, R::Reader, QStringLiteral("custsearch"), none, F::Text,
         QStringLiteral("search dialog (each search)"), QStringLiteral("nothing")},
        {ReaderKey::customs, R::Reader, QStringLiteral("customs"), none, F::Text,
         QStringLiteral("search dialog (each search)"),
         QStringLiteral("search dialog (never run as SQL)")},
        {ReaderKey::databasePassword, R::Reader, QStringLiteral("databasePassword"), none, F::Text,
         QStringLiteral("the administrator (the shipped password when empty)"),
         QStringLiteral("language connections; builder")},
        {ReaderKey::highlightMatches, R::SearchConfig, QStringLiteral("check5"), none, F::CheckBox,
         QStringLiteral("search dialog; renderer and highlight dialog (\"1\")"),
         QStringLiteral("search dialog; term emphasis (on when it reads as 1)")},
        {ReaderKey::programPath, R::ProgramPath, QStringLiteral("path"), none, F::Text,
         QStringLiteral("main window's loading, when empty: the installation folder"),
         QStringLiteral("companion programs")},
    };
}

struct Address
{
    QString app;
    QString section;
};

Address addressOf(const ReaderSettingInfo &info)
{
    switch (info.root) {
    case R::Reader:
        return {readerSettingsApp(), programSettingsName()};
    case R::AboutUs:
        return {programSettingsName(), QStringLiteral("about us")};
    case R::SearchConfig:
        return {programSettingsName(), searchConfigSection()};
    case R::ProgramPath:
        return {QStringLiteral("VN"), QStringLiteral("VN")};
    }
    return {};
}

bool holdsNumber(SettingFormat format)
{
    return format == F::Number || format == F::CheckBox || format == F::Color;
}

} // namespace

const QList<ReaderSettingInfo> &readerSettingsTable()
{
    static const QList<ReaderSettingInfo> table = makeTable();
    return table;
}

const ReaderSettingInfo &readerSettingInfo(ReaderKey key)
{
    for (const ReaderSettingInfo &info : readerSettingsTable()) {
        if (info.key == key)
            return info;
    }
    Q_UNREACHABLE();
}

QString readerKeyName(ReaderKey key)
{
    return readerSettingInfo(key).name;
}

QString readerSetting(ReaderKey key)
{
    const ReaderSettingInfo &info = readerSettingInfo(key);
    const Address at = addressOf(info);
    const QString value = getSetting(at.app, at.section, info.name);
    if (value.isEmpty() || !holdsNumber(info.format))
        return value;
    bool ok = false;
    vbNumber(value, &ok);
    return ok ? value : info.firstUse.value_or(QString());
}

bool saveReaderSetting(ReaderKey key, const QString &value)
{
    const ReaderSettingInfo &info = readerSettingInfo(key);
    const Address at = addressOf(info);
    return saveSetting(at.app, at.section, info.name, value);
}

void writeFirstUseValues(bool overSetValues)
{
    for (const ReaderSettingInfo &info : readerSettingsTable()) {
        if (info.firstUse && (overSetValues || readerSetting(info.key).isEmpty()))
            saveReaderSetting(info.key, *info.firstUse);
    }
}

QString readerSettingsApp()
{
    return installationFolder();
}

QString readerSettingNamed(const QString &name)
{
    return getSetting(readerSettingsApp(), programSettingsName(), name);
}

bool saveReaderSettingNamed(const QString &name, const QString &value)
{
    return saveSetting(readerSettingsApp(), programSettingsName(), name, value);
}

QString programSetting(const QString &section, const QString &key)
{
    return getSetting(programSettingsName(), section, key);
}

bool saveProgramSetting(const QString &section, const QString &key, const QString &value)
{
    return saveSetting(programSettingsName(), section, key, value);
}

bool saveProgramSettings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    return saveSettings(programSettingsName(), section, values);
}

QString buildProgressText()
{
    const QString name = buildProgressName();
    return getSetting(name, name, name);
}

bool saveBuildProgress(qint64 value)
{
    const QString name = buildProgressName();
    return saveSetting(name, name, name, QString::number(value));
}

QString buildFailureText()
{
    const QString name = buildProgressName();
    return getSetting(name, name, QStringLiteral("pFailure"));
}

bool saveBuildFailure(const QString &reason)
{
    const QString name = buildProgressName();
    return saveSetting(name, name, QStringLiteral("pFailure"), reason);
}

} // namespace velnora
