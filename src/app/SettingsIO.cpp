#include "app/SettingsIO.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <algorithm>

namespace {

bool accepted(const SettingDecl &decl, const QVariant &stored)
{
    return !decl.accepts || decl.accepts(stored);
}

// Limits with min not below max, such as the default 0, 0, mean that every value fits.
bool inRange(const SettingDecl &decl, int value)
{
    return decl.min >= decl.max || (value >= decl.min && value <= decl.max);
}

// A clamped value is clamped on every read, whether or not it was stored.
void applyClamp(const SettingDecl &decl, Settings &record)
{
    // get_if gives null for a field of another type, so flags, text and bytes pass through
    // untouched.
    auto number = std::get_if<int Settings::*>(&decl.field);
    if (number && decl.min < decl.max && decl.outOfRange == OutOfRange::Clamp)
        record.*(*number) = std::clamp(record.*(*number), decl.min, decl.max);
}

// The conditions read the record as it is now, so the caller must have put the final window state
// into it before writing. A skipped value is not sent to the store; while maximised, for instance,
// the geometry of the normal window is left alone.
bool mayWrite(WriteWhen when, const Settings &record)
{
    switch (when) {
    case WriteWhen::Always:
        return true;
    case WriteWhen::SaveSize:
        return record.saveSize;
    case WriteWhen::SaveSizeNotMax:
        return record.saveSize && !record.max;
    case WriteWhen::SavePositionNotMax:
        return record.savePosition && !record.max;
    }
    return false;
}

} // namespace

void readSettings(std::span<const SettingDecl> table, Settings &record, const SettingsKey &key)
{
    for (const SettingDecl &decl : table) {
        const QString name = QString::fromLatin1(decl.name);
        if (auto flag = std::get_if<bool Settings::*>(&decl.field)) {
            if (const auto v = key.readDword(name); v && accepted(decl, *v))
                record.*(*flag) = *v != 0;
        } else if (auto number = std::get_if<int Settings::*>(&decl.field)) {
            const auto v = key.readDword(name);
            if (v && accepted(decl, *v)) {
                // A stored 0xFFFFFFFF comes back as -1, the centred position of Left and Top.
                const int value = qint32(*v); // stored as the DWORD of a signed 32-bit number
                // A Clamp value is let through even when out of range, because applyClamp corrects
                // it just below. A Keep value must fit here or it is dropped.
                if (decl.outOfRange == OutOfRange::Clamp || inRange(decl, value))
                    record.*(*number) = value;
            }
            // Outside the if on purpose: the value already in the record is clamped even when
            // nothing was read.
            applyClamp(decl, record);
        } else if (auto text = std::get_if<QString Settings::*>(&decl.field)) {
            if (const auto v = key.readString(name); v && accepted(decl, *v))
                record.*(*text) = *v;
        } else if (auto bytes = std::get_if<QByteArray Settings::*>(&decl.field)) {
            if (const auto v = key.readBinary(name); v && accepted(decl, *v))
                record.*(*bytes) = *v;
        }
    }
}

void writeSettings(std::span<const SettingDecl> table, const Settings &record, SettingsKey &key)
{
    for (const SettingDecl &decl : table) {
        if (!mayWrite(decl.when, record))
            continue;
        const QString name = QString::fromLatin1(decl.name);
        // Negative integers are written as their 32-bit pattern, -1 as 0xFFFFFFFF, which
        // readSettings converts back.
        if (auto flag = std::get_if<bool Settings::*>(&decl.field))
            key.writeDword(name, record.*(*flag) ? 1 : 0);
        else if (auto number = std::get_if<int Settings::*>(&decl.field))
            key.writeDword(name, quint32(qint32(record.*(*number))));
        else if (auto text = std::get_if<QString Settings::*>(&decl.field))
            key.writeString(name, record.*(*text));
        else if (auto bytes = std::get_if<QByteArray Settings::*>(&decl.field))
            key.writeBinary(name, record.*(*bytes));
    }
}

void loadMainWindowSettings(Settings &record, SettingsStore &store)
{
    SettingsKey key(SettingsKeys::path(), false, store);
    if (key.isOpen()) {
        readSettings(mainWindowSettings(), record, key);
        return;
    }
    for (const SettingDecl &decl : mainWindowSettings())
        applyClamp(decl, record);
}

Result<void> saveMainWindowSettings(const Settings &record, SettingsStore &store)
{
    SettingsKey key(SettingsKeys::path(), true, store);
    writeSettings(mainWindowSettings(), record, key);
    return key.close();
}
