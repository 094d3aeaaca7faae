#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** A main dictionary: a Hunspell .dic file with its .aff file beside it. */
struct MainDictionary
{
    QString name; // the language it is for ("English (United States)"), "???" when unknown
    QString file; // the .dic file's full path
};

/**
 * The folders Hunspell dictionaries are installed in: those of DICPATH, then the data folders'
 * "hunspell" and "myspell" folders (XDG_DATA_DIRS, /usr/share), then the user's own.
 */
QStringList systemDictionaryFolders();

/** The dictionaries in the folders (a .dic with its .aff), each file once, in folder then name order. */
QList<MainDictionary> findMainDictionaries(const QStringList &folders);

/** The language name for a dictionary file ("en_US.dic": "English (United States)"), "???" when unknown. */
QString dictionaryName(const QString &file);

/** The .aff file that goes with a .dic file. */
QString affixFile(const QString &dicFile);

/**
 * The dictionaries to use: the chosen files that exist (none when the user unticked them all); when
 * the user never chose, the one for the locale's language, else American English, else the first found.
 */
QStringList activeDictionaries(const std::optional<QStringList> &chosen, const QList<MainDictionary> &found,
                               const QString &localeName);
