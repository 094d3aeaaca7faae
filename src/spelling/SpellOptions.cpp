/*
 * Moves the spelling configuration between a SpellConfig value and the spelling key of the
 * settings store. One static table ties each option bit to its caption and stored name, and load
 * and save both walk it, so an option without a row there is neither read nor written. Lists are
 * kept as one newline-separated string, and a missing value leaves the default that the struct
 * starts with.
 */
#include "spelling/SpellOptions.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

const QList<SpellOptionInfo> &spellOptionList()
{
    static const QList<SpellOptionInfo> list = {
        {SpellOption::CheckAsYouType, "Check spelling as you type", "CheckAsYouType"},
        {SpellOption::CorrectAsYouType, "Correct spelling errors as you type", "CorrectAsYouType"},
        {SpellOption::IgnoreUppercase, "Ignore words in &UPPERCASE", "IgnoreUppercase"},
        {SpellOption::IgnoreNumbers, "Ignore words containing numbers", "IgnoreNumbers"},
        {SpellOption::IgnoreMarkup, "Ignore markup languages (&HTML, XML, etc)", "IgnoreMarkup"},
        {SpellOption::IgnoreInternetAddresses, "Ignore Internet addresses", "IgnoreInternetAddresses"},
        {SpellOption::IgnoreAbbreviations, "Ignore abbreviations", "IgnoreAbbreviations"},
        {SpellOption::SuggestMainOnly, "Suggest from main dictionaries only", "SuggestMainOnly"},
        {SpellOption::PromptRepeatedWord, "Prompt on repeated word", "PromptRepeatedWord"},
    };
    return list;
}

int SpellConfig::defaultOptions()
{
    // Gives 0x173: IgnoreUppercase, IgnoreNumbers and SuggestMainOnly start switched off.
    return int(SpellOption::CheckAsYouType) | int(SpellOption::CorrectAsYouType) | int(SpellOption::IgnoreMarkup)
        | int(SpellOption::IgnoreInternetAddresses) | int(SpellOption::IgnoreAbbreviations)
        | int(SpellOption::PromptRepeatedWord);
}

void SpellConfig::set(SpellOption option, bool on)
{
    // Switching off masks out one bit and keeps the rest: 0x173 without IgnoreMarkup (0x010)
    // becomes 0x163.
    options = on ? (options | int(option)) : (options & ~int(option));
}

void SpellConfig::reset()
{
    *this = SpellConfig{};
}

namespace {

const QLatin1StringView kMain("MainDictionaries");
const QLatin1StringView kCustom("CustomDictionary");
const QLatin1StringView kFolders("DictionaryFolders");

QStringList readList(const SettingsKey &key, QLatin1StringView name, const QStringList &fallback)
{
    const std::optional<QString> value = key.readString(name);
    if (!value)
        return fallback;
    // Skipping empty parts makes an empty stored string an empty list rather than a list holding
    // one empty name.
    return value->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

SpellConfig SpellConfig::load(SettingsStore &store)
{
    SpellConfig config;
    SettingsKey key(SettingsKeys::path(SettingsKeys::kSpelling), false, store);
    if (!key.isOpen())
        return config;
    for (const SpellOptionInfo &info : spellOptionList()) {
        if (const std::optional<quint32> on = key.readDword(QLatin1StringView(info.valueName)))
            config.set(info.option, *on != 0);
    }
    // An absent value leaves the optional unset (nothing chosen), while a present but empty one
    // gives a chosen, empty list; the existence test keeps the two apart.
    if (key.valueExists(kMain))
        config.mainDictionaries = readList(key, kMain, {});
    if (const std::optional<QString> custom = key.readString(kCustom))
        config.customDictionary = *custom;
    config.dictionaryFolders = readList(key, kFolders, config.dictionaryFolders);
    return config;
}

Result<void> SpellConfig::save(SettingsStore &store) const
{
    SettingsKey key(SettingsKeys::path(SettingsKeys::kSpelling), true, store);
    for (const SpellOptionInfo &info : spellOptionList())
        key.writeDword(QLatin1StringView(info.valueName), has(info.option) ? 1 : 0);
    // No choice has to be stored as no value, since an empty string would load as an empty list.
    if (mainDictionaries)
        key.writeString(kMain, mainDictionaries->join(QLatin1Char('\n')));
    else
        key.deleteValue(kMain);
    key.writeString(kCustom, customDictionary);
    key.writeString(kFolders, dictionaryFolders.join(QLatin1Char('\n')));
    return key.close();
}
