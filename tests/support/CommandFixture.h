#pragma once

#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"

#include <memory>

/**
 * The setup of a test that runs the program's commands: a fresh TestEnv with the settings file
 * inside it, the settings record at its defaults and ScriptedPrompts installed. Create one per test
 * (init()) and destroy it in cleanup(): destroying it checks that no question came with no scripted
 * answer, and puts the environment back.
 */
class CommandFixture
{
public:
    CommandFixture();
    virtual ~CommandFixture();
    CommandFixture(const CommandFixture &) = delete;
    CommandFixture &operator=(const CommandFixture &) = delete;

    TestEnv &env() { return m_env; }
    /** The scripted prompts; a fixture made with another prompt service has none. */
    ScriptedPrompts &prompts();
    /** Puts this fixture's prompt service back after a test installed one of its own. */
    void installPrompts() { setPrompts(m_prompts.get()); }

protected:
    /** With another prompt service than the scripted one, or none (nullptr); folder as TestEnv's. */
    explicit CommandFixture(std::unique_ptr<PromptService> prompts, TestEnv::Folder folder = TestEnv::Folder::Removed);

private:
    TestEnv m_env;
    std::unique_ptr<PromptService> m_prompts;
    ScriptedPrompts *m_scripted = nullptr;
};
