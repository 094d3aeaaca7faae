/*
 * Prepares the surroundings of a main window and builds the window itself. The constructor passes
 * the chosen prompt service to CommandFixture and then clears the AutoComplete lists; the static
 * functions build a window either through createMainWindow() or directly as TQLMain. Both make
 * functions end in showActive(), while buildHostWindow() leaves the window hidden.
 */
#include "support/WindowFixture.h"

#include "app/Main.h"
#include "app/MainWindowFactory.h"
#include "html/AutoCompLists.h"
#include "platform/QtPromptService.h"

#include <QLabel>
#include <QtTest>

namespace {

// The caller owns the service; null stands for None.
std::unique_ptr<PromptService> promptService(WindowFixture::Prompts prompts)
{
    switch (prompts) {
    case WindowFixture::Prompts::Scripted:
        return std::make_unique<ScriptedPrompts>();
    case WindowFixture::Prompts::Dialogs:
        return std::make_unique<QtPromptService>();
    case WindowFixture::Prompts::None:
        break;
    }
    return nullptr;
}

} // namespace

WindowFixture::WindowFixture(Prompts prompts, TestEnv::Folder folder)
    : CommandFixture(promptService(prompts), folder)
{
    // Like the settings record, the colours and targets AutoComplete remembers outlive a window.
    resetAutoCompLists();
}

HostWindow WindowFixture::makeHostWindow(const QStringList &arguments)
{
    HostWindow window = buildHostWindow(arguments);
    showActive(*window.widget());
    return window;
}

HostWindow WindowFixture::buildHostWindow(const QStringList &arguments)
{
    const BuiltMainWindow built = createMainWindow(arguments);
    // The HostWindow takes ownership of the window here but keeps the host as a plain pointer.
    return HostWindow(std::unique_ptr<QMainWindow>(built.window), built.host);
}

std::unique_ptr<TQLMain> WindowFixture::makeWindow(const QStringList &arguments)
{
    auto window = std::make_unique<TQLMain>(arguments);
    showActive(*window);
    return window;
}

void WindowFixture::showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    // A window that stays inactive only causes a warning, and the test goes on with it.
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("main window not active");
}

QString WindowFixture::panel(const QWidget &window, int index)
{
    // Searches all descendants by object name: index 2 means "StatPanel2".
    const auto *label = window.findChild<QLabel *>(QStringLiteral("StatPanel%1").arg(index));
    if (!label)
        qFatal("no status panel %d", index);
    return label->text();
}
