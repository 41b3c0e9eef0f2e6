#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace velnora {

// The reader's program name as the settings roots know it; a constant, so that
// renaming the program file loses no settings.
inline QString programSettingsName()
{
    return QStringLiteral("Velnora");
}

// The root of the reader's display, reading, copy and position keys: application =
// the installation folder's path, section = the program name.
QString readerSettingsApp();
QString readerSetting(const QString &key);
bool saveReaderSetting(const QString &key, const QString &value);

// Roots whose application is the program name ("Search Config", "about us", "Gem").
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
    return QStringLiteral("check5");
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

} // namespace velnora
