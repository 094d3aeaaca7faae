#pragma once

#include "spelling/SpellChecker.h"

#include <QStringList>

#include <memory>
#include <vector>

class Hunspell;

/** The checking engine over Hunspell: one or more main dictionaries used together. */
class HunspellEngine : public SpellEngine
{
public:
    /** Loads the .dic files (each with its .aff); files that cannot be read are left out. */
    explicit HunspellEngine(const QStringList &dicFiles);
    ~HunspellEngine() override;

    /** True when at least one dictionary loaded. */
    bool isLoaded() const { return !m_dictionaries.empty(); }

    bool isCorrect(const QString &word) override;
    QStringList suggest(const QString &word) override;
    void addWord(const QString &word) override;
    void removeWord(const QString &word) override;

private:
    struct Dictionary;
    std::vector<std::unique_ptr<Dictionary>> m_dictionaries;
};
