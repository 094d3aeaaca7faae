#pragma once

#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"

#include <QStringList>

#include <memory>

class QWidget;
class TQLMain;

/**
 * The setup every main-window test shares: a fresh TestEnv with the settings file inside it, the
 * settings record at its defaults, a prompt service installed and windows made shown and active.
 * Create one per test (init()) and destroy it in cleanup(), after the windows: destroying it checks
 * that no question came with no scripted answer, and puts the environment back.
 */
class WindowFixture
{
public:
    enum class Prompts {
        Scripted, // ScriptedPrompts, checked for unscripted questions at the end
        Dialogs,  // the real dialogs (QtPromptService), for desktop tests that answer them at the keyboard
        None,     // none installed: the test brings its own, or asks nothing
    };

    explicit WindowFixture(Prompts prompts = Prompts::Scripted);
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    TestEnv &env() { return m_env; }
    /** The scripted prompts (Prompts::Scripted only). */
    ScriptedPrompts &prompts();
    /** Puts this fixture's prompt service back after a test installed one of its own. */
    void installPrompts() { setPrompts(m_prompts.get()); }

    /** A main window given these command-line arguments, shown and active. */
    static std::unique_ptr<TQLMain> makeWindow(const QStringList &arguments = {});
    /** Shows a window and waits until it is active; warns where the platform does not activate it. */
    static void showActive(QWidget &window);
    /** The text of the main window's status panel. */
    static QString panel(const TQLMain &window, int index);

private:
    TestEnv m_env;
    std::unique_ptr<PromptService> m_prompts;
    Prompts m_kind;
};
