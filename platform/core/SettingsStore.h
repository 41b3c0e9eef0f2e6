#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace velnora {

// Per-user text values addressed by application, section and key.
//
// Names compare without regard to letter case and may hold any character ("/", "\",
// blanks, the installation folder's path). A key never written reads as the default,
// empty text unless given. Each application has one file under the root; its name is
// a safe encoding of the application name, so the name never becomes a path of its own
// choosing. A name with backslashes ("HOLLIN SOFTWARE\Velnora") becomes a path, a folder for
// each part and the last part the file, as a Linux user expects to find it; values stored
// under its earlier one-file name are moved there when first used.
//
// Every read looks at the file again, so a value another process wrote is seen at
// once; every write is a locked read-modify-write replaced atomically (writeAtomically).
//
// A corrupt or unreadable file reads as empty and says so once on standard error. A
// write over a corrupt file first keeps its bytes beside it ("<file>.corrupt", then
// ".corrupt.1" ...) and then starts a fresh file; a write over a file that cannot be
// read is refused, so nothing the user had is lost. A write that fails (a full disk, a
// folder that cannot be written) keeps the old file and is reported once for the root.
class SettingsStore
{
public:
    // The store rooted at $XDG_CONFIG_HOME/velnora (default ~/.config/velnora), read
    // from the environment now.
    SettingsStore();
    explicit SettingsStore(const QString &rootPath);

    QString rootPath() const { return m_root; }

    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &defaultValue = {}) const;
    bool setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) const;
    // Several keys of one section in one write: all are stored or none.
    bool setValues(const QString &app, const QString &section,
                   const QList<std::pair<QString, QString>> &values) const;

    // The file that holds an application's values (it may not exist yet).
    QString filePath(const QString &app) const;

    // The root the default store uses at this moment.
    static QString defaultRootPath();

    // The file name an application's values are kept under.
    static QString fileNameFor(const QString &app);

private:
    bool store(const QString &app, const QString &section,
               const QList<std::pair<QString, QString>> &values) const;

    QString m_root;
};

// A settings file found damaged or unreadable, and what is wrong with it ("it holds binary
// data"); or the settings folder where a value could not be stored, and why ("No space left on
// device").
struct SettingsProblem
{
    enum class Kind
    {
        Unusable,  // the file reads as empty
        NotStored, // the file keeps its earlier values; said once for its root
    };
    QString path;
    QString problem;
    Kind kind = Kind::Unusable;
};

// The problems found since the last call, each once, so that a program can tell its user
// (outside the store's lock, which a message box must not be shown under).
QList<SettingsProblem> takeSettingsProblems();

// Called, outside the store's locks, after a write when a value that could not be stored is
// not yet taken; the program's way to tell its user at the time. Empty: none.
void setSettingsProblemListener(std::function<void()> listener);

// The reader's and the builder's way to the store: the default root at call time.
QString getSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = {});
bool saveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value);
bool saveSettings(const QString &app, const QString &section,
                  const QList<std::pair<QString, QString>> &values);

} // namespace velnora
