// Reads arbitrary bytes as settings.json and everything the program takes from it at start-up: the
// main window's settings, the history, the Open From Web history and the AutoComplete lists. No
// input crashes; the history never holds more than its twelve entries, and writing the history
// back gives a file that reads back the same list.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "app/History.h"
#include "app/Settings.h"
#include "app/SettingsIO.h"
#include "html/AutoCompLists.h"
#include "platform/SettingsStore.h"
#include "web/DownloadHistory.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(fuzzFolder() + QStringLiteral("/config/settings.json"), data, size);
    QFile::remove(path + QStringLiteral(".bad"));
    SettingsStore store(path);
    Settings record;
    loadMainWindowSettings(record, store);
    settings() = Settings{};
    history().clear();
    LoadHistory(store);
    const QStringList entries = history().entries();
    check(entries.size() <= RecentHistory::kMaxEntries);
    const QStringList downloads = DownloadHistory::load(store);
    resetAutoCompLists();
    readAutoCompHandOver(store);

    // The history written back reads back as the same list.
    check(SaveHistory(store).ok());
    history().clear();
    LoadHistory(store);
    check(history().entries() == entries);
    return 0;
}
