#include "support/WindowFixture.h"

#include "app/Main.h"
#include "app/Settings.h"
#include "platform/QtPromptService.h"
#include "platform/SettingsStore.h"

#include <QLabel>
#include <QtTest>

WindowFixture::WindowFixture(Prompts prompts)
    : m_kind(prompts)
{
    SettingsStore::setInstanceFile(m_env.path(QStringLiteral("config/settings.json")));
    settings() = Settings{};
    if (prompts == Prompts::Scripted)
        m_prompts = std::make_unique<ScriptedPrompts>();
    else if (prompts == Prompts::Dialogs)
        m_prompts = std::make_unique<QtPromptService>();
    installPrompts();
}

WindowFixture::~WindowFixture()
{
    setPrompts(nullptr);
    SettingsStore::setInstanceFile(QString());
    if (m_kind == Prompts::Scripted)
        QCOMPARE(static_cast<ScriptedPrompts &>(*m_prompts).unexpected(), 0);
}

ScriptedPrompts &WindowFixture::prompts()
{
    if (m_kind != Prompts::Scripted)
        qFatal("this window fixture has no scripted prompts");
    return static_cast<ScriptedPrompts &>(*m_prompts);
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
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("main window not active");
}

QString WindowFixture::panel(const TQLMain &window, int index)
{
    const auto *label = window.findChild<QLabel *>(QStringLiteral("StatPanel%1").arg(index));
    if (!label)
        qFatal("no status panel %d", index);
    return label->text();
}
