#pragma once

#include "support/CommandFixture.h"
#include "support/HostWindow.h"

#include <QStringList>

#include <memory>

class QWidget;
class TQLMain;

/**
 * The setup every main-window test shares: that of CommandFixture, with the prompt service the
 * test needs and AutoComplete's remembered lists empty, and windows made shown and active.
 */
class WindowFixture : public CommandFixture
{
public:
    enum class Prompts {
        Scripted, // ScriptedPrompts, checked for unscripted questions at the end
        Dialogs,  // the real dialogs (QtPromptService), for desktop tests that answer them at the keyboard
        None,     // none installed: the test brings its own, or asks nothing
    };

    /**
     * folder Kept: in a child process the test started (the test program run again), so that what
     * the child's window writes is still there for the parent to read once the child has ended.
     */
    explicit WindowFixture(Prompts prompts = Prompts::Scripted, TestEnv::Folder folder = TestEnv::Folder::Removed);

    /**
     * A main window given these command-line arguments, built as the program builds it, shown and
     * active, seen through FeatureHost: what a test of a feature's wiring needs.
     */
    static HostWindow makeHostWindow(const QStringList &arguments = {});
    /** The same, built but not shown. */
    static HostWindow buildHostWindow(const QStringList &arguments = {});
    /** The same as the window class itself, for the tests of the window's own members. */
    static std::unique_ptr<TQLMain> makeWindow(const QStringList &arguments = {});
    /** Shows a window and waits until it is active; warns where the platform does not activate it. */
    static void showActive(QWidget &window);
    /** The text of the main window's status panel. */
    static QString panel(const QWidget &window, int index);
};
