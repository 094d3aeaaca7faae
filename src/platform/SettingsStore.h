#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/**
 * The registry stand-in: a JSON file (settings.json, mode 0600) holding keys with subkeys and typed
 * values (DWORD, SZ, BINARY). Key paths use "\" like the registry; the program's key is kRootKey.
 *
 * A SettingsKey is opened per use, like a registry key. Reads see the file as it was when the key
 * was opened; writes are collected and applied by close() (or the destructor) as one
 * read-modify-write of the file under a lock file, so instances writing different values never
 * lose each other's writes. A file that does not parse is moved aside as settings.json.bad and
 * reads as empty.
 */
class SettingsStore
{
public:
    static constexpr const char *kRootKey = "Software\\Vantor\\Quillo";

    /** The store at its standard place in the per-user config folder. */
    SettingsStore();
    explicit SettingsStore(QString filePath);

    QString filePath() const { return m_path; }

    /** The store the program uses (tests may point it elsewhere). */
    static SettingsStore &instance();
    static void setInstanceFile(const QString &filePath);

private:
    friend class SettingsKey;
    QJsonObject load() const;
    /** Error text, empty on success. */
    QString update(const std::function<void(QJsonObject &root)> &change) const;

    QString m_path;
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
    /** Subkey names in name order. */
    QStringList subkeyNames() const;
    bool hasSubkey(const QString &name) const;
    /** Deletes a subkey with everything below it. */
    bool deleteSubkey(const QString &name);

    /** Applies the collected writes to the file; returns the error text, empty on success. */
    QString close();

private:
    struct Change;
    QJsonObject keyObject() const;

    SettingsStore &m_store;
    QStringList m_path;
    bool m_open = false;
    bool m_create = false;
    QJsonObject m_snapshot; // this key's object as read at open, with the pending changes applied
    QList<Change> m_pending;
};
