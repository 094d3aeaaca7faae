/*
 * Translates the folder bar's mask between enum, stored number and file pattern, and moves the
 * bar's values between the settings record and the store.
 */
#include "folders/FolderBarSettings.h"

#include "app/Settings.h"
#include "app/SettingsIO.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

QString maskPattern(FolderMask mask)
{
    switch (mask) {
    case FolderMask::WebText:
        return QStringLiteral("*.txt;*.htm;*.html;*.shtm;*.shtml;*.asp;*.hta;*.wml;*.xml;*.js;*.asa;*.css");
    case FolderMask::WebTextImage:
        return QStringLiteral("*.txt;*.htm;*.html;*.shtm;*.shtml;*.asp;*.hta;*.wml;*.xml;*.js;*.asa;*.css;"
                              "*.jpg;*.jpeg;*.gif;*.png");
    case FolderMask::AllFiles:
        break;
    }
    return QStringLiteral("*.*");
}

// Unknown numbers fall back to all files: a stored 7 loads as AllFiles and is saved again as 0.
FolderMask folderMaskFromSetting(int stored)
{
    switch (stored) {
    case 1:
        return FolderMask::WebText;
    case 2:
        return FolderMask::WebTextImage;
    default:
        return FolderMask::AllFiles;
    }
}

int folderMaskSetting(FolderMask mask)
{
    switch (mask) {
    case FolderMask::WebText:
        return 1;
    case FolderMask::WebTextImage:
        return 2;
    case FolderMask::AllFiles:
        break;
    }
    return 0;
}

void loadFolderBarSettings(Settings &record, SettingsStore &store)
{
    const SettingsKey key(SettingsKeys::path(), false, store);
    // If the key does not open, the record keeps the values it already has.
    if (key.isOpen())
        readSettings(folderBarSettings(), record, key);
}

Result<void> saveFolderBarSettings(const Settings &record, SettingsStore &store)
{
    SettingsKey key(SettingsKeys::path(), true, store);
    writeSettings(folderBarSettings(), record, key);
    return key.close();
}

bool showFolderBarAtStart(const Settings &record, SettingsStore &store)
{
    if (record.noLoadFolders)
        return false;
    const SettingsKey key(SettingsKeys::path(), false, store);
    // Read straight from the store, because the bar's values enter the record only when the pane
    // is created, after this decision. A missing value counts as off, any nonzero number as on.
    const auto stored = key.isOpen() ? key.readDword(QStringLiteral("ShowFolders")) : std::nullopt;
    return stored && *stored != 0;
}
