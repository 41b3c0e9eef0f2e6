#include "SettingsStore.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velnora {

namespace {

// Far beyond any real store; a bigger file is not read into memory.
constexpr qint64 maxFileSize = 8 * 1024 * 1024;
// File names stay well below the usual limit of 255 bytes.
constexpr int maxEncodedName = 160;

struct Entry
{
    QString name;
    QString value;
};

struct Section
{
    QString name;
    QList<Entry> entries;
};

// The parsed content of one application's file. Names keep the spelling of their
// first write; lookups fold letter case.
struct Document
{
    QList<Section> sections;

    const Entry *find(const QString &section, const QString &key) const
    {
        const QString s = section.toCaseFolded();
        const QString k = key.toCaseFolded();
        for (const Section &sec : sections) {
            if (sec.name.toCaseFolded() != s)
                continue;
            for (const Entry &e : sec.entries) {
                if (e.name.toCaseFolded() == k)
                    return &e;
            }
        }
        return nullptr;
    }

    void set(const QString &section, const QString &key, const QString &value)
    {
        const QString s = section.toCaseFolded();
        const QString k = key.toCaseFolded();
        Section *target = nullptr;
        for (Section &sec : sections) {
            if (sec.name.toCaseFolded() == s) {
                target = &sec;
                break;
            }
        }
        if (!target) {
            sections.append(Section{section, {}});
            target = &sections.last();
        }
        for (Entry &e : target->entries) {
            if (e.name.toCaseFolded() == k) {
                e.value = value;
                return;
            }
        }
        target->entries.append(Entry{key, value});
    }
};

enum class FileState
{
    Missing,
    Good,
    Corrupt,
    Unreadable
};

struct Snapshot
{
    FileState state = FileState::Missing;
    QByteArray bytes;
    Document document;
    QString problem;
};

QString escapeText(const QString &text, bool isName)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == u'\\') {
            out += QLatin1String("\\\\");
        } else if (u == u'\n') {
            out += QLatin1String("\\n");
        } else if (u == u'\r') {
            out += QLatin1String("\\r");
        } else if (u == u'\t') {
            out += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7F || c.isSurrogate()) {
            // Surrogates go escaped one by one, so even a lone one survives.
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else if (isName && (u == u'=' || (i == 0 && (u == u'[' || u == u';' || u == u'#')))) {
            out += QLatin1Char('\\');
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

bool unescapeText(QStringView text, QString *out)
{
    out->clear();
    out->reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\') {
            *out += c;
            continue;
        }
        if (++i >= text.size())
            return false;
        const QChar e = text.at(i);
        if (e == u'n') {
            *out += u'\n';
        } else if (e == u'r') {
            *out += u'\r';
        } else if (e == u't') {
            *out += u'\t';
        } else if (e == u'u') {
            if (i + 4 >= text.size())
                return false;
            bool ok = false;
            const uint code = text.mid(i + 1, 4).toUInt(&ok, 16);
            if (!ok)
                return false;
            *out += QChar(char16_t(code));
            i += 4;
        } else {
            *out += e;
        }
    }
    return true;
}

// Position of the first "=" that is not escaped, or -1.
qsizetype findSeparator(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'\\')
            ++i;
        else if (line.at(i) == u'=')
            return i;
    }
    return -1;
}

bool isBlankLine(QStringView line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

// Reads the file's text; on failure tells what is wrong in *problem.
bool parseDocument(const QByteArray &bytes, Document *doc, QString *problem)
{
    if (bytes.contains('\0')) {
        *problem = QStringLiteral("it holds binary data");
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *problem = QStringLiteral("it is not UTF-8 text");
        return false;
    }

    bool inSection = false;
    QString sectionName;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line = lines.at(n);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (isBlankLine(line) || line.startsWith(u';') || line.startsWith(u'#'))
            continue;

        const QString where = QStringLiteral("line %1 cannot be read").arg(n + 1);
        if (line.startsWith(u'[')) {
            if (line.size() < 2 || !line.endsWith(u']') ||
                !unescapeText(line.mid(1, line.size() - 2), &sectionName)) {
                *problem = where;
                return false;
            }
            inSection = true;
            continue;
        }

        const qsizetype eq = findSeparator(line);
        QString key;
        QString value;
        if (!inSection || eq < 0 || !unescapeText(line.left(eq), &key) ||
            !unescapeText(line.mid(eq + 1), &value)) {
            *problem = where;
            return false;
        }
        // Repeated names under other spellings merge; the later value wins, as a
        // rewrite would leave it.
        doc->set(sectionName, key, value);
    }
    return true;
}

QByteArray serialise(const QString &app, const Document &doc)
{
    QString text =
        QStringLiteral("; Velnora settings of ") + escapeText(app, false) + QLatin1Char('\n');
    for (const Section &sec : doc.sections) {
        text += QLatin1Char('[') + escapeText(sec.name, true) + QLatin1String("]\n");
        for (const Entry &e : sec.entries)
            text += escapeText(e.name, true) + QLatin1Char('=') + escapeText(e.value, false) +
                    QLatin1Char('\n');
    }
    return text.toUtf8();
}

// Parsed files by path, so that an unchanged file is not parsed again; the bytes are
// always read afresh, since another process may have replaced the file.
QMutex cacheMutex;
QHash<QString, Snapshot> cache;
QHash<QString, QString> reported; // path -> the problem last reported for it
QList<SettingsProblem> untold;    // reported, not yet taken by the program

void reportOnce(const QString &path, const Snapshot &snap)
{
    if (snap.state != FileState::Corrupt && snap.state != FileState::Unreadable) {
        reported.remove(path);
        return;
    }
    const QString tag =
        snap.problem + QLatin1Char('\n') +
        QString::fromLatin1(QCryptographicHash::hash(snap.bytes, QCryptographicHash::Sha1).toHex());
    if (reported.value(path) == tag)
        return;
    reported.insert(path, tag);
    untold.append({path, snap.problem});
    qWarning().noquote() << QStringLiteral(
                                "Velnora: the settings file %1 is not used because %2; its "
                                "values read as empty.")
                                .arg(QDir::toNativeSeparators(path), snap.problem);
}

// Reads the file now; the caller holds cacheMutex.
Snapshot readSnapshot(const QString &path)
{
    Snapshot snap;
    // Opened without asking first whether it exists: a writer's atomic replace can make an
    // existence test of the path fail for an instant (the old file it finds has just been
    // unlinked), while an open always gets the old file or the new one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return snap;
        snap.state = FileState::Unreadable;
        snap.problem = QStringLiteral("it cannot be read (%1)")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return snap;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        snap.state = FileState::Unreadable;
        snap.problem = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
        return snap;
    }
    snap.bytes = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        snap.state = FileState::Unreadable;
        snap.problem = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
        return snap;
    }
    if (snap.bytes.size() > maxFileSize) {
        snap.state = FileState::Corrupt;
        snap.problem = QStringLiteral("it is far too large");
        return snap;
    }

    const auto cached = cache.constFind(path);
    if (cached != cache.constEnd() && cached->bytes == snap.bytes &&
        cached->state != FileState::Unreadable)
        return *cached;

    if (parseDocument(snap.bytes, &snap.document, &snap.problem)) {
        snap.state = FileState::Good;
    } else {
        snap.state = FileState::Corrupt;
        snap.document = {};
    }
    return snap;
}

Snapshot currentSnapshot(const QString &path)
{
    Snapshot snap = readSnapshot(path);
    reportOnce(path, snap);
    if (snap.state == FileState::Good)
        cache.insert(path, snap);
    else
        cache.remove(path);
    return snap;
}

// Keeps a damaged file whole under a name not yet taken (the bytes read of it may stop
// short of its end); the caller holds the write lock, so no one replaces it meanwhile.
bool keepCorruptCopy(const QString &path)
{
    QString copy = path + QLatin1String(".corrupt");
    for (int n = 1; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".corrupt.%1").arg(n);
    if (!QFile::copy(path, copy)) {
        qWarning().noquote() << QStringLiteral(
                                    "Velnora: the damaged settings file %1 could not be kept "
                                    "as %2; the new value is not stored.")
                                    .arg(QDir::toNativeSeparators(path),
                                         QDir::toNativeSeparators(copy));
        return false;
    }
    qWarning().noquote() << QStringLiteral(
                                "Velnora: the damaged settings file %1 was kept as %2 and a "
                                "new one begun.")
                                .arg(QDir::toNativeSeparators(path),
                                     QDir::toNativeSeparators(copy));
    return true;
}

// An exclusive lock beside the file, held for one read-modify-write. The kernel
// queues the waiters and drops the lock when its process ends, so a writer in a loop
// cannot starve another and a crash leaves no stale lock.
class WriteLock
{
public:
    explicit WriteLock(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        int rc;
        do {
            rc = ::flock(m_fd, LOCK_EX);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~WriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace

SettingsStore::SettingsStore() : m_root(defaultRootPath()) {}

SettingsStore::SettingsStore(const QString &rootPath) : m_root(rootPath) {}

QString SettingsStore::defaultRootPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative value.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1String("/.config");
    return QDir::cleanPath(base + QLatin1String("/velnora"));
}

QString SettingsStore::fileNameFor(const QString &app)
{
    // Letters a-z, digits, "-" and "_" stand as they are; every other byte of the
    // case-folded name is "%HH", so "/", "\", ".." or blanks never reach the path.
    const QByteArray utf8 = app.toCaseFolded().toUtf8();
    QString name;
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_')
            name += QLatin1Char(char(b));
        else
            name += QStringLiteral("%%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (name.isEmpty())
        name = QStringLiteral("%");
    if (name.size() > maxEncodedName) {
        // Long names (deep installation folders) keep a readable start and a digest.
        qsizetype cut = 100;
        while (cut > 0 && (name.at(cut - 1) == u'%' || (cut > 1 && name.at(cut - 2) == u'%')))
            --cut;
        const QByteArray digest =
            QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(32);
        name = name.left(cut) + QLatin1Char('~') + QString::fromLatin1(digest);
    }
    return name + QLatin1String(".ini");
}

QString SettingsStore::filePath(const QString &app) const
{
    return m_root + QLatin1Char('/') + fileNameFor(app);
}

QString SettingsStore::value(const QString &app, const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    const QString path = filePath(app);
    QMutexLocker locker(&cacheMutex);
    const Snapshot snap = currentSnapshot(path);
    if (const Entry *e = snap.document.find(section, key))
        return e->value;
    return defaultValue;
}

bool SettingsStore::setValue(const QString &app, const QString &section, const QString &key,
                             const QString &value) const
{
    return setValues(app, section, {{key, value}});
}

bool SettingsStore::setValues(const QString &app, const QString &section,
                              const QList<std::pair<QString, QString>> &values) const
{
    if (values.isEmpty())
        return true;
    const QString &key = values.first().first;
    if (!QDir().mkpath(m_root)) {
        qWarning().noquote() << QStringLiteral("Velnora: the settings folder %1 cannot be made.")
                                    .arg(QDir::toNativeSeparators(m_root));
        return false;
    }
    const QString path = filePath(app);

    // The lock makes the read-modify-write whole against other processes.
    const WriteLock lock(path + QLatin1String(".lock"));
    if (!lock.isLocked()) {
        qWarning().noquote() << QStringLiteral(
                                    "Velnora: the settings file %1 cannot be locked (%2); the "
                                    "value of \"%3\" is not stored.")
                                    .arg(QDir::toNativeSeparators(path),
                                         QString::fromLocal8Bit(std::strerror(errno)), key);
        return false;
    }

    QMutexLocker locker(&cacheMutex);
    Snapshot snap = currentSnapshot(path);
    if (snap.state == FileState::Unreadable) {
        qWarning().noquote() << QStringLiteral(
                                    "Velnora: the value of \"%1\" is not stored, so as not to "
                                    "replace the settings file %2 that cannot be read.")
                                    .arg(key, QDir::toNativeSeparators(path));
        return false;
    }
    if (snap.state == FileState::Corrupt) {
        if (!keepCorruptCopy(path))
            return false;
        snap.document = {};
    }

    for (const auto &[name, value] : values)
        snap.document.set(section, name, value);
    const QByteArray bytes = serialise(app, snap.document);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        qWarning().noquote() << QStringLiteral(
                                    "Velnora: the settings file %1 cannot be written (%2).")
                                    .arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    snap.state = FileState::Good;
    snap.bytes = bytes;
    cache.insert(path, snap);
    reported.remove(path);
    return true;
}

QList<SettingsProblem> takeSettingsProblems()
{
    const QMutexLocker lock(&cacheMutex);
    return std::exchange(untold, {});
}

QString getSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    return SettingsStore().value(app, section, key, defaultValue);
}

bool saveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value)
{
    return SettingsStore().setValue(app, section, key, value);
}

bool saveSettings(const QString &app, const QString &section,
                  const QList<std::pair<QString, QString>> &values)
{
    return SettingsStore().setValues(app, section, values);
}

} // namespace velnora
