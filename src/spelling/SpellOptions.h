#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsStore;

/** The options of spell checking the user may change, in the order the options dialog lists them. */
enum class SpellOption : int {
    CheckAsYouType = 0x001,
    CorrectAsYouType = 0x002,
    IgnoreUppercase = 0x004,
    IgnoreNumbers = 0x008,
    IgnoreMarkup = 0x010,
    IgnoreInternetAddresses = 0x020,
    IgnoreAbbreviations = 0x040,
    SuggestMainOnly = 0x080,
    PromptRepeatedWord = 0x100,
};

/** The options in their order, each with its caption and its name in the settings store. */
struct SpellOptionInfo
{
    SpellOption option;
    const char *caption;
    const char *valueName;
};
const QList<SpellOptionInfo> &spellOptionList();

/**
 * The spelling configuration: the options, the main dictionaries used together (their .dic files)
 * and the active custom dictionary (a file name in the user's spelling folder, empty for none).
 * Kept in the "Spelling" subkey of the settings store.
 */
struct SpellConfig
{
    int options = defaultOptions();
    std::optional<QStringList> mainDictionaries; // none chosen: the default (activeDictionaries)
    QString customDictionary = QString::fromLatin1(kDefaultCustom);
    QStringList dictionaryFolders; // folders the user located besides the system's

    static constexpr const char *kDefaultCustom = "user.dic";
    static int defaultOptions();

    bool has(SpellOption option) const { return options & int(option); }
    void set(SpellOption option, bool on);

    /** The options, dictionaries and folders as after "Reset Defaults". */
    void reset();

    /** Reads the subkey; absent values keep their defaults. */
    static SpellConfig load(SettingsStore &store);
    /** Writes the whole configuration. */
    Result<void> save(SettingsStore &store) const;

    bool operator==(const SpellConfig &) const = default;
};
