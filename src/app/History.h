#pragma once

#include "platform/Result.h"

#include <QObject>
#include <QStringList>

#include <functional>

class SettingsStore;

/**
 * The recent-documents history: at most twelve entries, newest first. An entry is a document's
 * path (or web address) with every "&" doubled: the caption its menu item shows literally and the
 * form stored in the History subkey ("00" newest to "11"). Both history lists of the window show
 * this one list.
 */
class RecentHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxEntries = 12;

    const QStringList &entries() const { return m_entries; }
    /** Puts the entry on top, removing an equal one (exact comparison), and drops the oldest beyond twelve. */
    void add(const QString &entry);
    /** Removes the entry equal to the given one (exact comparison), if any. */
    void remove(const QString &entry);
    void clear();
    /** Replaces the list (at most twelve are kept). */
    void setEntries(const QStringList &entries);
    /** The UseHistory setting, which the window passes on (on until told otherwise). */
    bool recording() const { return m_recording; }
    void setRecording(bool on) { m_recording = on; }

signals:
    void changed();

private:
    QStringList m_entries;
    bool m_recording = true;
};

/** The history of this process's window. */
RecentHistory &history();

/**
 * Records a document that is being left: its path with "&" doubled and its long names restored
 * goes on top of the history. Nothing happens while the history is not recording (UseHistory off).
 */
void AddToHistory(const QString &path);

/** Start-up: the history from the History subkey (an absent subkey leaves it empty); not while it is not recording. */
void LoadHistory(SettingsStore &store);
void LoadHistory();

/**
 * Writes the history as the whole History subkey, replacing what it held; not while it is not
 * recording.
 */
Result<void> SaveHistory(SettingsStore &store);
Result<void> SaveHistory();

/** True for an entry that names a web page ("http://" or "https://" in it) rather than a file. */
bool isWebEntry(const QString &entry);

/** What reopening an entry needs from the window. */
struct HistoryOpenActions
{
    /** The save question; false when the user cancelled. */
    std::function<bool()> querySave;
    /** Shows an image file in the picture viewer and returns true; false for any other file. */
    std::function<bool(const QString &path)> viewIfImage;
    std::function<void(const QString &path)> openDocument;
    /** Downloads a web page into the editor; empty while the program cannot download. */
    std::function<void(const QString &address)> openWebDocument;
};

/**
 * Reopens a history entry (as its menu item shows it) after the save question: a web address is
 * downloaded, an image shown, a file opened. A file that no longer exists is reported ("File Not
 * Found") and its entry removed, even when the save question recorded another document meanwhile.
 */
void openHistoryEntry(const QString &entry, const HistoryOpenActions &actions);
