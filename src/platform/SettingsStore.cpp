/*
 * Stores a registry-like tree of keys and typed values in one JSON file that several running
 * instances may share. A SettingsKey copies its key from the file on opening, answers reads from
 * that copy, and applies each change to the copy while also queueing it. Closing hands the queue
 * to SettingsStore::update, which takes a lock, reads the file afresh, replays the changes on the
 * key and writes the whole file back. Changes that other instances saved in between therefore
 * survive, apart from values both wrote.
 */
#include "platform/SettingsStore.h"

#include "platform/AppPaths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLockFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// A key is an object with "keys", an object of subkeys by name, and "values", an array of objects
// with name, type and data. Values need an array because QJsonObject sorts its members, which
// would lose the order they were written in.
const QString kKeys = QStringLiteral("keys");
const QString kValues = QStringLiteral("values");
const QString kName = QStringLiteral("name");
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");

// Long enough for another instance to finish its read-modify-write; a lock left by a process that
// died is taken over by QLockFile itself.
constexpr int kLockWaitMs = 10000;

QString typeName(SettingsKey::Type type)
{
    switch (type) {
    case SettingsKey::Type::Dword:
        return QStringLiteral("DWORD");
    case SettingsKey::Type::String:
        return QStringLiteral("SZ");
    case SettingsKey::Type::Binary:
        return QStringLiteral("BINARY");
    }
    return QString();
}

// Searches through typeName, so the two directions cannot drift apart. An unknown name gives
// nullopt, and the typed reads then treat the value as absent.
std::optional<SettingsKey::Type> typeFromName(const QString &name)
{
    for (SettingsKey::Type t : {SettingsKey::Type::Dword, SettingsKey::Type::String, SettingsKey::Type::Binary}) {
        if (name == typeName(t))
            return t;
    }
    return std::nullopt;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/** The stored name of the subkey that matches name regardless of letter case, as in the registry. */
std::optional<QString> storedSubkeyName(const QJsonObject &key, const QString &name)
{
    const QJsonObject subkeys = key.value(kKeys).toObject();
    if (subkeys.value(name).isObject())
        return name;
    for (auto it = subkeys.begin(); it != subkeys.end(); ++it) {
        if (it.value().isObject() && it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return std::nullopt;
}

/** The key object at path below root, if every key on the way exists. */
std::optional<QJsonObject> findKey(const QJsonObject &root, const QStringList &path)
{
    QJsonObject key = root;
    for (const QString &name : path) {
        const std::optional<QString> stored = storedSubkeyName(key, name);
        if (!stored)
            return std::nullopt;
        key = key.value(kKeys).toObject().value(*stored).toObject();
    }
    return key;
}

/** Runs fn on the key at path[depth...] below key, creating the keys on the way. */
void modifyKey(QJsonObject &key, const QStringList &path, qsizetype depth, const std::function<void(QJsonObject &)> &fn)
{
    if (depth == path.size()) {
        fn(key);
        return;
    }
    // An existing subkey keeps its stored spelling; a missing one is made under the name asked
    // for.
    const QString name = storedSubkeyName(key, path[depth]).value_or(path[depth]);
    QJsonObject subkeys = key.value(kKeys).toObject();
    QJsonObject child = subkeys.value(name).toObject();
    modifyKey(child, path, depth + 1, fn);
    // QJsonObject is a value, so child is a copy and must be put back at each level. For the path
    // A\B the change runs on B, then B goes back into A and A into the root.
    subkeys.insert(name, child);
    key.insert(kKeys, subkeys);
}

qsizetype findValue(const QJsonArray &values, const QString &name)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values[i].toObject().value(kName).toString().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

/** Sets a value in place, so it keeps the position it was first written at. */
void setValue(QJsonObject &key, const QString &name, SettingsKey::Type type, const QJsonValue &data)
{
    QJsonArray values = key.value(kValues).toArray();
    const qsizetype at = findValue(values, name);
    // The first spelling stays: writing "font" over a stored "Font" changes the type and data but
    // not the name.
    const QString stored = at >= 0 ? values[at].toObject().value(kName).toString() : name;
    const QJsonObject entry{{kName, stored}, {kType, typeName(type)}, {kData, data}};
    if (at >= 0)
        values.replace(at, entry);
    else
        values.append(entry);
    key.insert(kValues, values);
}

void removeValue(QJsonObject &key, const QString &name)
{
    QJsonArray values = key.value(kValues).toArray();
    const qsizetype at = findValue(values, name);
    // The value can be gone already when the change is replayed on a file another instance has
    // changed.
    if (at < 0)
        return;
    values.removeAt(at);
    key.insert(kValues, values);
}

void removeSubkey(QJsonObject &key, const QString &name)
{
    const std::optional<QString> stored = storedSubkeyName(key, name);
    if (!stored)
        return;
    QJsonObject subkeys = key.value(kKeys).toObject();
    subkeys.remove(*stored);
    key.insert(kKeys, subkeys);
}

// Missing also covers a blank file. Broken was read but is no JSON object, and may be replaced;
// Unreadable exists but could not be opened, and must not be overwritten.
enum class FileState { Missing, Parsed, Broken, Unreadable };

struct ReadFile
{
    FileState state = FileState::Missing;
    QJsonObject root;
    QString error;
};

ReadFile readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return {};
        return {FileState::Unreadable, {}, file.errorString()};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {FileState::Broken, {}, {}};
    return {FileState::Parsed, doc.object(), {}};
}

/** Keeps an unreadable file for the user to look at; the store starts afresh. */
void moveAside(const QString &path)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(path + QStringLiteral(".bad"));
    std::rename(from.constData(), to.constData());
}

QString lockError(const QLockFile &lock, const QString &path)
{
    if (lock.error() == QLockFile::PermissionError)
        return systemError(EACCES);
    return QStringLiteral("The settings file %1 is in use by another program").arg(QDir::toNativeSeparators(path));
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(QString filePath)
    : m_path(std::move(filePath))
{
}

QString SettingsStore::filePath() const
{
    if (!m_path.isEmpty())
        return m_path;
    return AppPaths::configFolder() + QStringLiteral("/settings.json");
}

SettingsStore &SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

void SettingsStore::setInstanceFile(const QString &filePath)
{
    // Set the path before opening keys: an open key holds a copy from the old file but saves to
    // whatever path is set when it closes. An empty path brings back the default one.
    instance().m_path = filePath;
}

QJsonObject SettingsStore::load() const
{
    const QString path = filePath();
    ReadFile read = readFile(path);
    // An ordinary read takes no lock and relies on update replacing the file in one step. An
    // unreadable file gives an empty root here.
    if (read.state != FileState::Broken)
        return read.root;
    // Set the file aside under the lock, unless another instance has replaced it meanwhile.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return {};
    read = readFile(path);
    if (read.state == FileState::Broken)
        moveAside(path);
    return read.root;
}

Result<void> SettingsStore::update(const std::function<void(QJsonObject &root)> &change) const
{
    const QString path = filePath();
    // The folder comes first because the lock file is made in it too.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Failure{systemError(errno)};
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return Failure{lockError(lock, path)};

    // The lock is held until the function returns, so no other instance that takes it can write
    // between this read and the write below.
    ReadFile read = readFile(path);
    // Going on would write a nearly empty tree over settings that merely could not be opened this
    // time.
    if (read.state == FileState::Unreadable)
        return Failure{read.error};
    if (read.state == FileState::Broken)
        moveAside(path);
    change(read.root);

    // Stored passwords and paths are the user's business only.
    return writeFileAtomically(path, QJsonDocument(read.root).toJson(QJsonDocument::Indented), SavePermissions::OwnerOnly);
}

// Empty path parts are dropped, so doubled or outer backslashes make no difference. Without create
// a missing key stays closed: its reads find nothing and its writes are ignored.
SettingsKey::SettingsKey(const QString &keyPath, bool create, SettingsStore &store)
    : m_store(store)
    , m_path(keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
{
    const std::optional<QJsonObject> key = findKey(m_store.load(), m_path);
    if (key) {
        m_snapshot = *key;
        m_open = true;
    } else if (create) {
        m_open = true;
        // Saving the path makes the key, even when nothing is written to it.
        change([](QJsonObject &) {});
    }
}

// Saves what is still queued but cannot report a failure; call close() where the result matters.
SettingsKey::~SettingsKey()
{
    close();
}

void SettingsKey::change(const Change &apply)
{
    if (!m_open)
        return;
    // The change runs twice: now on the copy, so that later reads see it, and at close on the key
    // as the file then holds it. It must therefore own what it captures and cope with a key whose
    // contents differ from the copy.
    apply(m_snapshot);
    m_pending.append(apply);
}

std::optional<QJsonObject> SettingsKey::valueEntry(const QString &name) const
{
    const QJsonArray values = m_snapshot.value(kValues).toArray();
    const qsizetype at = findValue(values, name);
    if (at < 0)
        return std::nullopt;
    return values[at].toObject();
}

bool SettingsKey::valueExists(const QString &name) const
{
    return valueEntry(name).has_value();
}

std::optional<SettingsKey::Type> SettingsKey::valueType(const QString &name) const
{
    const std::optional<QJsonObject> entry = valueEntry(name);
    if (!entry)
        return std::nullopt;
    return typeFromName(entry->value(kType).toString());
}

std::optional<quint32> SettingsKey::readDword(const QString &name) const
{
    if (valueType(name) != Type::Dword)
        return std::nullopt;
    const QJsonValue data = valueEntry(name)->value(kData);
    if (!data.isDouble())
        return std::nullopt;
    const double number = data.toDouble();
    // JSON numbers are read as doubles. The range is tested before the cast, which is undefined
    // for a double too large for qint64; 4294967296 and 1.5 both read as absent.
    if (number < 0 || number > 4294967295.0 || number != static_cast<double>(static_cast<qint64>(number)))
        return std::nullopt;
    return static_cast<quint32>(number);
}

std::optional<QString> SettingsKey::readString(const QString &name) const
{
    if (valueType(name) != Type::String)
        return std::nullopt;
    const QJsonValue data = valueEntry(name)->value(kData);
    if (!data.isString())
        return std::nullopt;
    return data.toString();
}

std::optional<QByteArray> SettingsKey::readBinary(const QString &name) const
{
    if (valueType(name) != Type::Binary)
        return std::nullopt;
    const QJsonValue data = valueEntry(name)->value(kData);
    if (!data.isString())
        return std::nullopt;
    const QByteArray hex = data.toString().toLatin1();
    // fromHex skips what is not a hex digit; a mangled value must read as absent instead.
    if (hex.size() % 2 != 0)
        return std::nullopt;
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return QByteArray::fromHex(hex);
}

void SettingsKey::writeDword(const QString &name, quint32 value)
{
    // qint64 holds the full range; 4294967295 would not fit a 32-bit int.
    change([name, value](QJsonObject &key) { setValue(key, name, Type::Dword, QJsonValue(qint64(value))); });
}

void SettingsKey::writeString(const QString &name, const QString &value)
{
    change([name, value](QJsonObject &key) { setValue(key, name, Type::String, value); });
}

void SettingsKey::writeBinary(const QString &name, const QByteArray &value)
{
    const QString hex = QString::fromLatin1(value.toHex());
    change([name, hex](QJsonObject &key) { setValue(key, name, Type::Binary, hex); });
}

bool SettingsKey::deleteValue(const QString &name)
{
    // Judged by the copy: a value another instance added since opening is not seen, and no
    // deletion is queued for it.
    if (!valueExists(name))
        return false;
    change([name](QJsonObject &key) { removeValue(key, name); });
    return true;
}

QStringList SettingsKey::valueNames() const
{
    QStringList names;
    for (const QJsonValue &entry : m_snapshot.value(kValues).toArray())
        names << entry.toObject().value(kName).toString();
    return names;
}

QStringList SettingsKey::subkeyNames() const
{
    QStringList names;
    const QJsonObject subkeys = m_snapshot.value(kKeys).toObject();
    for (auto it = subkeys.begin(); it != subkeys.end(); ++it) {
        if (it.value().isObject())
            names << it.key();
    }
    // QJsonObject gives its keys in case-sensitive order, "Zoo" before "abc"; this puts "abc"
    // first.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

bool SettingsKey::hasSubkey(const QString &name) const
{
    return storedSubkeyName(m_snapshot, name).has_value();
}

bool SettingsKey::deleteSubkey(const QString &name)
{
    if (!hasSubkey(name))
        return false;
    change([name](QJsonObject &key) { removeSubkey(key, name); });
    return true;
}

Result<void> SettingsKey::close()
{
    if (m_pending.isEmpty())
        return {};
    // The queue is emptied before the update, so a second close, such as the destructor's, writes
    // nothing twice; after a failure the changes are not tried again. The key stays open, and
    // later changes form a new queue.
    const QList<Change> pending = std::exchange(m_pending, {});
    return m_store.update([this, &pending](QJsonObject &root) {
        // Makes the path again if another instance deleted the key meanwhile, then replays the
        // changes in the order they were queued.
        modifyKey(root, m_path, 0, [&pending](QJsonObject &key) {
            for (const Change &c : pending)
                c(key);
        });
    });
}
