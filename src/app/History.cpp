/*
 * Keeps the list of recent documents, moves it between memory and the settings store, and reopens
 * an entry on request. The list is one object per process, and its changed signal tells the menus
 * to refresh. The recording flag gates adding, loading and saving, so it has to be set before the
 * history is loaded.
 */
#include "app/History.h"

#include "text/zkUtils.h"
#include "platform/PromptService.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsLists.h"

#include <QFileInfo>

namespace {

constexpr StoredList kStoredHistory{SettingsKeys::kHistory, StoredList::Shape::Numbered, RecentHistory::kMaxEntries};

void reportMissing(const QString &path)
{
    prompts().message(QStringLiteral("File Not Found"),
                      QStringLiteral("The file \"") + path + QStringLiteral("\" does not exist!      "),
                      MsgIcon::Warning, MsgOk);
}

} // namespace

void RecentHistory::add(const QString &entry)
{
    // Taking out an equal entry first means reuse moves it to the top: adding B to A, B, C gives
    // B, A, C. The list grows by one at most, so a thirteenth entry pushes out the oldest.
    m_entries.removeOne(entry);
    m_entries.prepend(entry);
    if (m_entries.size() > kMaxEntries)
        m_entries.resize(kMaxEntries);
    emit changed();
}

void RecentHistory::remove(const QString &entry)
{
    if (m_entries.removeOne(entry))
        emit changed();
}

void RecentHistory::clear()
{
    m_entries.clear();
    emit changed();
}

void RecentHistory::setEntries(const QStringList &entries)
{
    m_entries = entries.mid(0, kMaxEntries);
    emit changed();
}

RecentHistory &history()
{
    static RecentHistory instance;
    return instance;
}

void AddToHistory(const QString &path)
{
    if (!history().recording())
        return;
    history().add(longPathName(escapeAmpersands(path)));
}

void LoadHistory(SettingsStore &store)
{
    if (!history().recording())
        return;
    // When the store yields no list, the entries in memory stay as they are and no signal is sent.
    if (const std::optional<QStringList> entries = kStoredHistory.read(store))
        history().setEntries(*entries);
}

void LoadHistory()
{
    LoadHistory(SettingsStore::instance());
}

Result<void> SaveHistory(SettingsStore &store)
{
    // Success without writing: with recording off, the stored list is left untouched.
    if (!history().recording())
        return {};
    return kStoredHistory.replace(history().entries(), store);
}

Result<void> SaveHistory()
{
    return SaveHistory(SettingsStore::instance());
}

bool isWebEntry(const QString &entry)
{
    return entry.contains(QLatin1String("http://")) || entry.contains(QLatin1String("https://"));
}

void openHistoryEntry(const QString &entry, const HistoryOpenActions &actions)
{
    if (!actions.querySave())
        return;
    if (isWebEntry(entry)) {
        // Without a download command the address cannot be reached, but it stays in the list.
        if (actions.openWebDocument)
            actions.openWebDocument(entry);
        else
            reportMissing(unescapeAmpersands(entry));
        return;
    }
    const QString path = unescapeAmpersands(entry);
    // Asked before the file check, so a path the picture viewer takes never reaches the editor.
    if (actions.viewIfImage(path))
        return;
    if (QFileInfo(path).isFile()) {
        actions.openDocument(path);
        return;
    }
    reportMissing(path);
    // By its text, not its place: the save question may have put the document left on top.
    history().remove(entry);
}
