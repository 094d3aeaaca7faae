#pragma once

#include "platform/Result.h"
#include "platform/SettingsStore.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

/**
 * A list kept as the whole of one subkey of the program's key and rewritten whole when it changes,
 * so no entry of an older, longer list is left behind.
 */
struct StoredList
{
    enum class Shape {
        ValueNames, // each entry a value name with empty data, in the order written (DLHistory)
        Numbered,   // each entry the data of a value named by its place, "00" first (History)
    };

    QLatin1StringView subkey;
    Shape shape;
    int maxEntries;
    /** Reading makes the subkey when it is missing (as the download history always has). */
    bool madeWhenRead = false;

    /** The entries (ValueNames: all of them; Numbered: those of the first maxEntries places); nullopt without the subkey. */
    std::optional<QStringList> read(SettingsStore &store) const;
    /** Replaces the subkey by the first maxEntries entries; the subkey is made even for none. */
    Result<void> replace(const QStringList &entries, SettingsStore &store) const;
    /**
     * Puts entry first unless the list holds it already in any letter case (then nothing is
     * written), keeping the newest maxEntries.
     */
    Result<void> prependNew(const QString &entry, SettingsStore &store) const;
};

/** Records kept as the subkeys of one subkey of the program's key (Accounts\<name>), each a row of string values. */
namespace StoredRecordRows {
/** The record names in the store's order; the key is made when missing. */
QStringList names(QLatin1StringView subkey, SettingsStore &store);
bool exists(QLatin1StringView subkey, const QString &name, SettingsStore &store);
/** The values of the fields in their order; a missing value reads as "". */
QStringList read(QLatin1StringView subkey, const QString &name, const QList<QLatin1StringView> &fields, SettingsStore &store);
/** Writes the fields' values in their order, all together. */
Result<void> write(QLatin1StringView subkey, const QString &name, const QList<QLatin1StringView> &fields,
                   const QStringList &values, SettingsStore &store);
/** False when there was no such record. */
bool remove(QLatin1StringView subkey, const QString &name, SettingsStore &store);
/** A name that can be a subkey: not empty, no "\" (it separates keys) and no control character. */
bool isValidName(const QString &name);
} // namespace StoredRecordRows

/** Records of type Record: its name member names the subkey, each field is a string member stored as a value. */
template <typename Record, std::size_t N>
struct StoredRecords
{
    using Field = std::pair<QLatin1StringView, QString Record::*>;

    QLatin1StringView subkey;
    QString Record::*name;
    std::array<Field, N> fields; // in the order the values are written

    QStringList names(SettingsStore &store) const { return StoredRecordRows::names(subkey, store); }
    bool exists(const QString &recordName, SettingsStore &store) const { return StoredRecordRows::exists(subkey, recordName, store); }
    bool remove(const QString &recordName, SettingsStore &store) const { return StoredRecordRows::remove(subkey, recordName, store); }

    Record read(const QString &recordName, SettingsStore &store) const
    {
        Record record;
        record.*name = recordName;
        const QStringList values = StoredRecordRows::read(subkey, recordName, fieldNames(), store);
        for (std::size_t i = 0; i < N; ++i)
            record.*fields[i].second = values[qsizetype(i)];
        return record;
    }

    Result<void> write(const Record &record, SettingsStore &store) const
    {
        QStringList values;
        for (const Field &field : fields)
            values << record.*field.second;
        return StoredRecordRows::write(subkey, record.*name, fieldNames(), values, store);
    }

private:
    QList<QLatin1StringView> fieldNames() const
    {
        QList<QLatin1StringView> names;
        for (const Field &field : fields)
            names << field.first;
        return names;
    }
};
