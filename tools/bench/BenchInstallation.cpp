#include "BenchInstallation.h"

#include "BuildRun.h"
#include "ReaderSettings.h"
#include "SettingsStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace velnora::bench {

bool copyFolder(const QString &from, const QString &to, QString *error)
{
    const QDir source(from);
    if (!source.exists()) {
        *error = QStringLiteral("no installation folder at ") + from;
        return false;
    }
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("cannot create ") + to;
        return false;
    }
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(entry.filePath());
        const bool copied =
            entry.isDir() ? QDir().mkpath(target) : QFile::copy(entry.filePath(), target);
        if (!copied) {
            *error = QStringLiteral("cannot copy ") + entry.filePath();
            return false;
        }
    }
    return true;
}

BenchInstallation::BenchInstallation(const QString &source, Build build)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return;
    }
    m_valid = copyFolder(source, folder(), &m_error) && QDir().mkpath(configHome()) &&
              QDir().mkpath(home()) && (build == KeepBuild || resetBuildMarker());
    // A builder running on the original must not seem to hold the copy.
    QFile::remove(builderLockPath(folder()));
}

QString BenchInstallation::folder() const
{
    return m_dir.filePath(QStringLiteral("installation"));
}

QString BenchInstallation::configHome() const
{
    return m_dir.filePath(QStringLiteral("config"));
}

QString BenchInstallation::home() const
{
    return m_dir.filePath(QStringLiteral("home"));
}

QString BenchInstallation::filePath(const QString &relative) const
{
    return folder() + QLatin1Char('/') + relative;
}

QProcessEnvironment BenchInstallation::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELNORA_HOME"), folder());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("HOME"), home());
    return env;
}

bool BenchInstallation::makeMarker(const QString &relative)
{
    if (QFileInfo::exists(filePath(relative)))
        return true;
    // The reader's markers are copies of the help page.
    if (!QFile::copy(filePath(QStringLiteral("Files/Help.htm")), filePath(relative))) {
        m_error = QStringLiteral("cannot write the marker ") + relative;
        return false;
    }
    return true;
}

bool BenchInstallation::resetBuildMarker()
{
    QFile marker(filePath(QStringLiteral("css")));
    if (marker.size() < 2000 || marker.resize(1500))
        return true;
    m_error = QStringLiteral("cannot shorten the build marker");
    return false;
}

bool BenchInstallation::acknowledgeStartQuestions()
{
    if (!makeMarker(QStringLiteral("Files/1.8")))
        return false;
    // The reader's settings root is named after its installation folder, as it sees it.
    const SettingsStore store(configHome() + QStringLiteral("/velnora"));
    const QString app = QDir::cleanPath(QDir(folder()).absolutePath());
    if (!store.setValue(app, programSettingsName(), readerKeyName(ReaderKey::seekrefuge),
                        QStringLiteral("1"))) {
        m_error = QStringLiteral("cannot write the reader's settings");
        return false;
    }
    return true;
}

bool BenchInstallation::markFirstUseDone()
{
    return makeMarker(QStringLiteral("Files/2.1"));
}

} // namespace velnora::bench
