#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/**
 * The registry stand-in: a JSON file (settings.json, mode 0600) holding keys with subkeys and typed
 * values (DWORD, SZ, BINARY). Key paths use "\" like the registry; the program's keys are named in SettingsKeys.h.
 *
 * A SettingsKey is opened per use, like a registry key. Reads see the file as it was when the key
 * was opened; writes are collected and applied by close() (or the destructor) as one
 * read-modify-write of the file under a lock file, so instances writing different values never
 * lose each other's writes. A file that does not parse is moved aside as settings.json.bad and
 * reads as empty. As in the registry, key and value names match regardless of letter case (the
 * case first written is kept) and subkeys enumerate in that order.
 *
 * The file reads like the tree it holds: every key is an object with its subkeys under "keys" and
 * its values under "values", an array in the order first written of {"name", "type", "data"}
 * entries; type is "DWORD" (a number), "SZ" (a string) or "BINARY" (a hex string).
 */
class SettingsStore
{
public:
    /** The store at its standard place in the per-user config folder. */
    SettingsStore();
    explicit SettingsStore(QString filePath);

    /** The file; the standard store evaluates its place afresh (the XDG variables may change). */
    QString filePath() const;

    /** The store the program uses (tests may point it elsewhere). */
    static SettingsStore &instance();
    /** Points instance() at a file; an empty path returns it to the standard place. */
    static void setInstanceFile(const QString &filePath);

private:
    friend class SettingsKey;
    QJsonObject load() const;
    Result<void> update(const std::function<void(QJsonObject &root)> &change) const;

    QString m_path; // empty: the standard place
};

class SettingsKey
{
public:
    enum class Type { Dword, String, Binary };

    /** Opens keyPath (e.g. "Software\\Vantor\\Quillo\\History"); with create the key is made. */
    SettingsKey(const QString &keyPath, bool create, SettingsStore &store = SettingsStore::instance());
    ~SettingsKey();
    SettingsKey(const SettingsKey &) = delete;
    SettingsKey &operator=(const SettingsKey &) = delete;

    /** False when the key does not exist and was not to be created. */
    bool isOpen() const { return m_open; }

    bool valueExists(const QString &name) const;
    std::optional<Type> valueType(const QString &name) const;
    /** Absent, or of another type: nullopt. */
    std::optional<quint32> readDword(const QString &name) const;
    std::optional<QString> readString(const QString &name) const;
    std::optional<QByteArray> readBinary(const QString &name) const;

    void writeDword(const QString &name, quint32 value);
    void writeString(const QString &name, const QString &value);
    void writeBinary(const QString &name, const QByteArray &value);
    bool deleteValue(const QString &name);

    /** Value names in the order they were first written. */
    QStringList valueNames() const;
    /** Subkey names in name order, letter case aside. */
    QStringList subkeyNames() const;
    bool hasSubkey(const QString &name) const;
    /** Deletes a subkey with everything below it. */
    bool deleteSubkey(const QString &name);

    /** Applies the collected writes to the file; a failure carries the system's error text. */
    Result<void> close();

private:
    using Change = std::function<void(QJsonObject &key)>;
    /** Applies a change to the snapshot at once and queues it for close(). */
    void change(const Change &change);
    std::optional<QJsonObject> valueEntry(const QString &name) const;

    SettingsStore &m_store;
    QStringList m_path;
    bool m_open = false;
    QJsonObject m_snapshot; // this key's object as read at open, with the pending changes applied
    QList<Change> m_pending;
};
