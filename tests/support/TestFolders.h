#pragma once

#include <QString>
#include <QTemporaryDir>

namespace velnora::test {

// A temporary settings root: XDG_CONFIG_HOME points into it while the object lives.
class TempSettingsRoot
{
public:
    TempSettingsRoot();
    ~TempSettingsRoot();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// A temporary installation folder; VELNORA_HOME points to it while the object lives.
// With copyDemo, the generated demo installation is put into it first: its data copied, its
// programs linked (a test may remove a program, never write one).
class TempInstallation
{
public:
    explicit TempInstallation(bool copyDemo = false);
    ~TempInstallation();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const;
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// The demo installation the build generates (build/velnora).
QString demoInstallationPath();

// Marks the first-use build of an installation as done (its marker "css" grown past the
// shipped size), so that the search runs on it.
bool markFirstUseBuildDone(const QString &installation);

// Makes nothing in a folder deletable or creatable, where the file system and the user's
// rights allow (the superuser too); false when it cannot be done here.
bool setFolderImmutable(const QString &folder, bool immutable);

} // namespace velnora::test
