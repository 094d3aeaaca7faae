/*
 * Points the settings store and the prompts at a test's own environment, and on destruction takes
 * both back before the members they use go.
 */
#include "support/CommandFixture.h"

#include "app/Settings.h"
#include "platform/SettingsStore.h"

#include <QtTest>

CommandFixture::CommandFixture()
    : CommandFixture(std::make_unique<ScriptedPrompts>())
{
}

CommandFixture::CommandFixture(std::unique_ptr<PromptService> prompts, TestEnv::Folder folder)
    : m_env(folder)
    , m_prompts(std::move(prompts))
{
    // Null for any other prompt service; prompts() then stops the test and the destructor has no
    // questions to count.
    m_scripted = dynamic_cast<ScriptedPrompts *>(m_prompts.get());
    SettingsStore::setInstanceFile(m_env.path(QStringLiteral("config/settings.json")));
    settings() = Settings{};
    installPrompts();
}

CommandFixture::~CommandFixture()
{
    setPrompts(nullptr);
    SettingsStore::setInstanceFile(QString());
    if (m_scripted)
        QCOMPARE(m_scripted->unexpected(), 0);
}

ScriptedPrompts &CommandFixture::prompts()
{
    if (!m_scripted)
        qFatal("this fixture has no scripted prompts");
    return *m_scripted;
}
