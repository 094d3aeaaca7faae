/*
 * Keeps short lists and rows of string fields as subkeys of the program's settings key. Each
 * operation opens a SettingsKey, reads or queues changes, and closes it; the close saves the
 * queued changes in one update of the store. A list is replaced by deleting its subkey and writing
 * it anew, while a record is written field by field over what is there.
 */
#include "platform/SettingsLists.h"

#include "platform/SettingsKeys.h"

namespace {

/** "00" for the first place, then "01" and on. */
QString placeName(int index)
{
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

// name must hold no backslash, which would split it into several keys; isValidName tests for that.
QString recordPath(QLatin1StringView subkey, const QString &name)
{
    return SettingsKeys::path(subkey) + QLatin1Char('\\') + name;
}

} // namespace

std::optional<QStringList> StoredList::read(SettingsStore &store) const
{
    SettingsKey key(SettingsKeys::path(subkey), madeWhenRead, store);
    if (!key.isOpen())
        return std::nullopt;
    QStringList entries;
    if (shape == Shape::ValueNames) {
        entries = key.valueNames();
    } else {
        for (int i = 0; i < maxEntries; ++i) {
            // Gaps are passed over: with "00" and "02" stored, two entries are returned.
            if (const std::optional<QString> entry = key.readString(placeName(i)))
                entries << *entry;
        }
    }
    key.close();
    return entries;
}

Result<void> StoredList::replace(const QStringList &entries, SettingsStore &store) const
{
    SettingsKey root(SettingsKeys::path(), true, store);
    root.deleteSubkey(subkey);
    // The deletion must reach the file before the key below is opened, since opening takes a copy
    // that would otherwise hold the old entries.
    if (Result<void> cleared = root.close(); !cleared)
        return cleared;
    SettingsKey key(SettingsKeys::path(subkey), true, store);
    const QStringList kept = entries.mid(0, maxEntries);
    for (int i = 0; i < kept.size(); ++i) {
        // Value names match regardless of letter case, so "a" and "A" end as one value in this
        // shape.
        if (shape == Shape::ValueNames)
            key.writeString(kept[i], QString());
        else
            key.writeString(placeName(i), kept[i]);
    }
    return key.close();
}

Result<void> StoredList::prependNew(const QString &entry, SettingsStore &store) const
{
    QStringList entries = read(store).value_or(QStringList());
    // An entry already held keeps its place; it is not moved to the front.
    if (entries.contains(entry, Qt::CaseInsensitive))
        return {};
    entries.prepend(entry);
    return replace(entries, store);
}

namespace StoredRecordRows {

QStringList names(QLatin1StringView subkey, SettingsStore &store)
{
    SettingsKey key(SettingsKeys::path(subkey), true, store);
    const QStringList names = key.subkeyNames();
    key.close();
    return names;
}

bool exists(QLatin1StringView subkey, const QString &name, SettingsStore &store)
{
    const SettingsKey key(SettingsKeys::path(subkey), false, store);
    return key.isOpen() && key.hasSubkey(name);
}

QStringList read(QLatin1StringView subkey, const QString &name, const QList<QLatin1StringView> &fields, SettingsStore &store)
{
    // A missing record is not made and gives "" for each field. The result thus has one value per
    // field, which StoredRecords::read needs when it indexes the list.
    const SettingsKey key(recordPath(subkey, name), false, store);
    QStringList values;
    for (const QLatin1StringView field : fields)
        values << key.readString(field).value_or(QString());
    return values;
}

Result<void> write(QLatin1StringView subkey, const QString &name, const QList<QLatin1StringView> &fields,
                   const QStringList &values, SettingsStore &store)
{
    SettingsKey key(recordPath(subkey, name), true, store);
    for (qsizetype i = 0; i < fields.size(); ++i)
        key.writeString(fields[i], values.value(i));
    return key.close();
}

bool remove(QLatin1StringView subkey, const QString &name, SettingsStore &store)
{
    SettingsKey key(SettingsKeys::path(subkey), true, store);
    const bool removed = key.hasSubkey(name) && key.deleteSubkey(name);
    // close() stands first so that it runs even when nothing was removed; true means both removed
    // and saved.
    return key.close() && removed;
}

bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace StoredRecordRows
