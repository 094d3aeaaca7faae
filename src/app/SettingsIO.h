#pragma once

#include "app/Settings.h"
#include "platform/Result.h"

#include <span>

class SettingsKey;
class SettingsStore;

/**
 * Reads the table's values from an open key into the record. A value that is absent, of another
 * type or rejected by its check leaves the field as it was; flags read on for any non-zero number;
 * integers outside [min, max] are clamped or ignored as declared.
 */
void readSettings(std::span<const SettingDecl> table, Settings &record, const SettingsKey &key);

/** Writes every value of the table, in table order, as its WriteWhen condition allows. */
void writeSettings(std::span<const SettingDecl> table, const Settings &record, SettingsKey &key);

/** Start-up: the main window's values from the program's key (absent key: defaults stay). */
void loadMainWindowSettings(Settings &record, SettingsStore &store);

/** Close: the main window's values to the program's key (created when missing). */
Result<void> saveMainWindowSettings(const Settings &record, SettingsStore &store);
