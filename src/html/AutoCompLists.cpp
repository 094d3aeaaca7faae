/*
 * Keeps the remembered colours and targets for the running program and passes them to a newly
 * started window through a settings key. The starting window writes the key as text, one entry a
 * line, and the new one reads it back and deletes it.
 */
#include "html/AutoCompLists.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

bool RememberedList::contains(const QString &entry) const
{
    return m_entries.contains(entry, Qt::CaseInsensitive);
}

void RememberedList::addFront(const QString &entry)
{
    // An entry already held keeps its place and its spelling; it is not moved to the front.
    if (!contains(entry))
        m_entries.prepend(entry);
}

void RememberedList::addBack(const QString &entry)
{
    if (!contains(entry))
        m_entries.append(entry);
}

QString RememberedList::toText() const
{
    QString text;
    for (const QString &entry : m_entries)
        text += entry + QLatin1String("\r\n");
    return text;
}

void RememberedList::setText(const QString &text)
{
    // Lines are taken as they are, without the duplicate check of addFront and addBack, and an
    // empty line becomes an empty entry.
    m_entries.clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        m_entries.append(text.mid(start, end - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as an empty line.
        if (end + 1 < n && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
}

RememberedList &rememberedColours()
{
    // Created on the first call and shared by every caller, so a change through the reference is
    // seen everywhere.
    static RememberedList list;
    return list;
}

RememberedList &rememberedTargets()
{
    static RememberedList list;
    return list;
}

void resetAutoCompLists()
{
    rememberedColours().clear();
    rememberedTargets().clear();
}

void readAutoCompHandOver(SettingsStore &store)
{
    {
        SettingsKey key(SettingsKeys::path(SettingsKeys::kHandOverLists), false, store);
        if (!key.isOpen())
            return;
        if (const auto colours = key.readString(QStringLiteral("c")))
            rememberedColours().setText(*colours);
        if (const auto targets = key.readString(QStringLiteral("t")))
            rememberedTargets().setText(*targets);
    }
    // The block above has ended, so its key object is gone before the subkey is deleted.
    SettingsKey root(SettingsKeys::path(), false, store);
    if (root.isOpen())
        root.deleteSubkey(SettingsKeys::kHandOverLists);
}

Result<void> writeAutoCompHandOver(SettingsStore &store)
{
    const RememberedList &colours = rememberedColours();
    const RememberedList &targets = rememberedTargets();
    // Having nothing to hand over counts as success, and the key is not opened.
    if (colours.isEmpty() && targets.isEmpty())
        return {};
    SettingsKey key(SettingsKeys::path(SettingsKeys::kHandOverLists), true, store);
    if (!colours.isEmpty())
        key.writeString(QStringLiteral("c"), colours.toText());
    if (!targets.isEmpty())
        key.writeString(QStringLiteral("t"), targets.toText());
    return key.close();
}
