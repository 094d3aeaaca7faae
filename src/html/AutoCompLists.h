#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

class SettingsStore;

/**
 * A list the program remembers while it runs (colours picked, frame targets used): unsorted,
 * unlimited, never holding two entries equal without regard to case, and not saved at exit.
 */
class RememberedList
{
public:
    const QStringList &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    /** Compared without regard to case. */
    bool contains(const QString &entry) const;
    /** Puts the entry first unless the list holds it already. */
    void addFront(const QString &entry);
    /** Puts the entry last unless the list holds it already. */
    void addBack(const QString &entry);
    void clear() { m_entries.clear(); }

    /** Every entry followed by CR LF. */
    QString toText() const;
    /** Replaces the entries by the lines of text (CR LF, LF or CR; a final break adds no entry). */
    void setText(const QString &text);

private:
    QStringList m_entries;
};

/** The colours (RRGGBB, capitals) picked with the Hex Color command, newest first. */
RememberedList &rememberedColours();
/** Frame and window names used as link targets. */
RememberedList &rememberedTargets();

/** Reset AutoComplete Lists: empties both lists (the settings store is not touched). */
void resetAutoCompLists();

/**
 * Start-up: takes both lists from the hand-over key ("Auto" below the program's key) that the
 * window which started this one wrote, then deletes the key. A missing key or value changes
 * nothing.
 */
void readAutoCompHandOver(SettingsStore &store);

/**
 * Before starting a new window: writes the non-empty lists to the hand-over key (value "c" the
 * colours, "t" the targets). Writes nothing when both are empty.
 */
Result<void> writeAutoCompHandOver(SettingsStore &store);
