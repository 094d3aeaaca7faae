#include "app/History.h"

#include "app/Settings.h"
#include "text/zkUtils.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>

namespace {

const QString kHistoryKey = QStringLiteral("History");

QString historyKeyPath()
{
    return QString::fromLatin1(SettingsStore::kRootKey) + QLatin1Char('\\') + kHistoryKey;
}

/** "00" for the newest entry, then "01" up to "11". */
QString historyName(int index)
{
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

void reportMissing(const QString &path)
{
    prompts().message(QStringLiteral("File Not Found"),
                      QStringLiteral("The file \"") + path + QStringLiteral("\" does not exist!      "),
                      MsgIcon::Warning, MsgOk);
}

} // namespace

void RecentHistory::add(const QString &entry)
{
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
    if (!settings().useHistory)
        return;
    history().add(longPathName(escapeAmpersands(path)));
}

void LoadHistory(SettingsStore &store)
{
    if (!settings().useHistory)
        return;
    const SettingsKey key(historyKeyPath(), false, store);
    if (!key.isOpen())
        return;
    QStringList entries;
    for (int i = 0; i < RecentHistory::kMaxEntries; ++i) {
        if (const std::optional<QString> entry = key.readString(historyName(i)))
            entries << *entry;
    }
    history().setEntries(entries);
}

void LoadHistory()
{
    LoadHistory(SettingsStore::instance());
}

Result<void> SaveHistory(SettingsStore &store)
{
    if (!settings().useHistory)
        return {};
    SettingsKey root(QString::fromLatin1(SettingsStore::kRootKey), true, store);
    root.deleteSubkey(kHistoryKey);
    if (Result<void> cleared = root.close(); !cleared)
        return cleared;
    SettingsKey key(historyKeyPath(), true, store);
    const QStringList &entries = history().entries();
    for (int i = 0; i < entries.size(); ++i)
        key.writeString(historyName(i), entries[i]);
    return key.close();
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
