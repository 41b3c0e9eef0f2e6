#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace velnora::bench {

// A temporary copy of an installation folder with a settings root and a home folder of its
// own, so that a run never touches the user's settings, the user's home or the original
// installation. Everything goes when the object does.
class BenchInstallation
{
public:
    // Whether the copy's first-use build is to run again (its build marker made short) or
    // the copy keeps the build the installation has.
    enum Build
    {
        RebuildFirst,
        KeepBuild,
    };
    explicit BenchInstallation(const QString &source, Build build = RebuildFirst);

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    QString folder() const;     // the installation folder
    QString configHome() const; // XDG_CONFIG_HOME for the programs run on it
    QString home() const;       // HOME for them
    QString filePath(const QString &relative) const;

    // The environment in which the installation's programs run on this copy.
    QProcessEnvironment environment() const;

    // Makes the build marker `css` short again (1500 bytes) when the installation copied
    // had been built already, so that `process` has the whole build to do.
    bool resetBuildMarker();
    // Answers the reader's start-up questions ahead: the sign-up offer made (marker
    // Files/1.8) and the command to seek refuge acknowledged (setting seekrefuge "1").
    bool acknowledgeStartQuestions();
    // The first-use marker Files/2.1, unless the reader made it already.
    bool markFirstUseDone();

private:
    bool makeMarker(const QString &relative);

    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_error;
};

// Copies a folder tree; false with a message on the first failure.
bool copyFolder(const QString &from, const QString &to, QString *error);

} // namespace velnora::bench
