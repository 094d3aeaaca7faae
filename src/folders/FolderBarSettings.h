#pragma once

#include "platform/Result.h"

#include <QString>

struct Settings;
class SettingsStore;

/** The three masks of the folder bar, in the order of their menu items. */
enum class FolderMask { AllFiles, WebText, WebTextImage };

/** The file list mask of a folder-bar mask ("*.*", "*.txt;*.htm;..."). */
QString maskPattern(FolderMask mask);
/** The stored FolderMask number: 1 web and text, 2 web, text and images, anything else all files. */
FolderMask folderMaskFromSetting(int stored);
int folderMaskSetting(FolderMask mask);

/** When the bar is created: Folder, FolderRoot, FolderWidth, FolderHeight and FolderMask into the record. */
void loadFolderBarSettings(Settings &record, SettingsStore &store);
/** At close: the folder bar's values, ShowFolders included. */
Result<void> saveFolderBarSettings(const Settings &record, SettingsStore &store);
/** At start-up: true when the bar is to be shown (NoLoadFolders off and ShowFolders stored on). */
bool showFolderBarAtStart(const Settings &record, SettingsStore &store);
