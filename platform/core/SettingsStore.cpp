#include "SettingsStore.h"

#include "AtomicWrite.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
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
    untold.append({path, snap.problem, SettingsProblem::Kind::Unusable});
    qWarning().noquote() << QStringLiteral(
                                "Velnora: the settings file %1 is not used because %2; its "
                                "values read as empty.")
                                .arg(QDir::toNativeSeparators(path), snap.problem);
}

QSet<QString> unwritableRoots; // roots whose last write failed, told once until one succeeds
std::function<void()> problemListener;

// A value that could not be stored. Told once for the whole root (a read-only or full disk
// fails every file in it), and again only after a write there has succeeded; the caller
// holds cacheMutex.
void reportWriteFailure(const QString &root, const QString &path, const QString &reason)
{
    if (unwritableRoots.contains(root))
        return;
    unwritableRoots.insert(root);
    untold.append({root, reason, SettingsProblem::Kind::NotStored});
    qWarning().noquote() << QStringLiteral("Velnora: settings cannot be stored in %1 (%2).")
                                .arg(QDir::toNativeSeparators(path), reason);
}

// Calls the program's listener, outside every lock, when a value could not be stored. Files
// that read as empty are left for the program to tell at points of its own choosing: a read
// may come at any moment (a paint).
void notifyProblems()
{
    std::function<void()> listener;
    {
        const QMutexLocker lock(&cacheMutex);
        const bool notStored = std::any_of(untold.cbegin(), untold.cend(), [](const auto &p) {
            return p.kind == SettingsProblem::Kind::NotStored;
        });
        if (!notStored || !problemListener)
            return;
        listener = problemListener;
    }
    listener();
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
        // A settings root under a file (ENOTDIR) holds no file either.
        if (errno == ENOENT || errno == ENOTDIR)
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

// One name of a file or folder of the store: letters a-z, digits, "-" and "_" stand as they
// are (and blanks, where asked); every other byte of the case-folded name is "%HH", so "/",
// "\", ".." never reach the path.
QString encodedName(const QString &name, bool keepBlanks)
{
    const QByteArray utf8 = name.toCaseFolded().toUtf8();
    QString encoded;
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_' ||
            (keepBlanks && b == ' '))
            encoded += QLatin1Char(char(b));
        else
            encoded += QStringLiteral("%%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (encoded.isEmpty())
        encoded = QStringLiteral("%");
    if (encoded.size() > maxEncodedName) {
        // Long names (deep installation folders) keep a readable start and a digest.
        qsizetype cut = 100;
        while (cut > 0 && (encoded.at(cut - 1) == u'%' || (cut > 1 && encoded.at(cut - 2) == u'%')))
            --cut;
        const QByteArray digest =
            QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(32);
        encoded = encoded.left(cut) + QLatin1Char('~') + QString::fromLatin1(digest);
    }
    return encoded;
}

// The one-file name that earlier versions kept every application under; an application
// named with backslashes ("HOLLIN SOFTWARE\Velnora") now has a folder path instead.
QString flatFileName(const QString &app)
{
    return encodedName(app, false) + QLatin1String(".ini");
}

bool hasFolderPath(const QString &app)
{
    return app.contains(u'\\');
}

// Moves the values an application kept under its old flat name to its folder path, once:
// the old file is removed only after the new one is written. Where the move cannot be made
// (a folder that cannot be written) the old file stays and is read instead. Returns the
// file to read.
QString settledFile(const QString &root, const QString &app, const QString &path)
{
    if (!hasFolderPath(app))
        return path;
    const QString old = root + QLatin1Char('/') + flatFileName(app);
    if (!QFileInfo::exists(old))
        return path;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QFileInfo::exists(path) ? path : old;
    const WriteLock lock(path + QLatin1String(".lock"));
    if (!lock.isLocked())
        return QFileInfo::exists(path) ? path : old;
    if (!QFileInfo::exists(path)) {
        QFile file(old);
        if (!file.open(QIODevice::ReadOnly))
            return old;
        const QByteArray bytes = file.read(maxFileSize + 1);
        if (file.error() != QFileDevice::NoError || !writeAtomically(path, bytes))
            return old;
    }
    QFile::remove(old);
    QFile::remove(old + QLatin1String(".lock"));
    return path;
}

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
    if (!hasFolderPath(app))
        return flatFileName(app);
    // Each part between backslashes becomes a folder, the last the file, as a reader of the
    // settings folder expects: "HOLLIN SOFTWARE\Velnora" is "hollin software/velnora.ini".
    QStringList parts;
    for (const QString &part : app.split(u'\\'))
        parts.append(encodedName(part, true));
    return parts.join(u'/') + QLatin1String(".ini");
}

QString SettingsStore::filePath(const QString &app) const
{
    return m_root + QLatin1Char('/') + fileNameFor(app);
}

QString SettingsStore::value(const QString &app, const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    const QString path = settledFile(m_root, app, filePath(app));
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
    const bool stored = store(app, section, values);
    notifyProblems();
    return stored;
}

bool SettingsStore::store(const QString &app, const QString &section,
                          const QList<std::pair<QString, QString>> &values) const
{
    const QString path = filePath(app);
    const QString folder = QFileInfo(path).absolutePath();
    auto failed = [&](const QString &reason) {
        const QMutexLocker locker(&cacheMutex);
        reportWriteFailure(m_root, path, reason);
        return false;
    };
    if (!QDir().mkpath(folder))
        return failed(
            QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder)));
    settledFile(m_root, app, path);

    // The lock makes the read-modify-write whole against other processes.
    const WriteLock lock(path + QLatin1String(".lock"));
    if (!lock.isLocked())
        return failed(QString::fromLocal8Bit(std::strerror(errno)));

    QMutexLocker locker(&cacheMutex);
    Snapshot snap = currentSnapshot(path);
    if (snap.state == FileState::Unreadable) {
        // Told already as a file that reads as empty.
        qWarning().noquote() << QStringLiteral(
                                    "Velnora: the value of \"%1\" is not stored, so as not to "
                                    "replace the settings file %2 that cannot be read.")
                                    .arg(values.first().first, QDir::toNativeSeparators(path));
        return false;
    }
    if (snap.state == FileState::Corrupt) {
        if (!keepCorruptCopy(path)) {
            reportWriteFailure(m_root, path,
                               QStringLiteral("its damaged file could not be kept aside"));
            return false;
        }
        snap.document = {};
    }

    for (const auto &[name, value] : values)
        snap.document.set(section, name, value);
    const QByteArray bytes = serialise(app, snap.document);
    QString reason;
    if (!writeAtomically(path, bytes, &reason)) {
        // The old file is still there; what it holds is what later reads see.
        cache.remove(path);
        reportWriteFailure(m_root, path, reason);
        return false;
    }
    snap.state = FileState::Good;
    snap.bytes = bytes;
    cache.insert(path, snap);
    reported.remove(path);
    unwritableRoots.remove(m_root);
    return true;
}

QList<SettingsProblem> takeSettingsProblems()
{
    const QMutexLocker lock(&cacheMutex);
    return std::exchange(untold, {});
}

void setSettingsProblemListener(std::function<void()> listener)
{
    const QMutexLocker lock(&cacheMutex);
    problemListener = std::move(listener);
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
