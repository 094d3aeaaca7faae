#pragma once

#include "platform/Result.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * A list file of the user's (a custom dictionary, the auto-correct pairs): UTF-8 lines. Every change
 * is a read-modify-write under a lock file, saved atomically, so two running windows that add to
 * the same list never lose each other's lines and a reader never sees half a file.
 */
class ListFile
{
public:
    explicit ListFile(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }
    /** The lines (empty ones left out); an absent or unreadable file has none. */
    QStringList read() const;
    /**
     * Reads the file under its lock, lets change edit the lines and writes them back when they
     * changed. lines receives what is now in the file (the lines as they were when the write failed).
     */
    Result<void> update(const std::function<void(QStringList &lines)> &change, QStringList *lines = nullptr) const;

private:
    QString m_path;
};

/** The folder of the user's word lists ("spelling" in the data folder, 0700). */
QString spellingFolder();

/** A custom dictionary's path: its file-name part in the spelling folder (no other folder). */
QString customDictionaryPath(const QString &name);

/** The custom dictionaries in the spelling folder (file names ending ".dic"), in name order. */
QStringList customDictionaries();

/**
 * The custom dictionaries the user can choose from: those in the spelling folder, with the active
 * one first when it has no file yet (its file is made with the first word added to it).
 */
QStringList customDictionaryChoices(const QString &active);

/** Whether a custom dictionary name is usable: a plain file name ending ".dic". */
bool isCustomDictionaryName(const QString &name);

/** The auto-correct list: "word<TAB>replacement" lines. */
QString autoCorrectPath();

/** The pairs of an auto-correct file's lines (lines without a tab are left out). */
QList<QPair<QString, QString>> autoCorrectPairs(const QStringList &lines);
