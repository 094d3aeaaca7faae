#include "web/BrowserEngine.h"

#include <QByteArray>

#include <unistd.h>

namespace {

constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kNoSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";

std::function<void(const QString &)> &startHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

/** Puts the variable back as it was when made. */
class SavedVariable
{
public:
    explicit SavedVariable(const char *name)
        : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~SavedVariable()
    {
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_set;
    QByteArray m_value;
};

} // namespace

QString unsandboxedNotice()
{
    return QStringLiteral(" Root: no web sandbox");
}

void setBrowserEngineStartHook(std::function<void(const QString &notice)> hook)
{
    startHook() = std::move(hook);
}

void startBrowserEngine(const std::function<void()> &start)
{
    const bool root = geteuid() == 0;
    const bool unsandboxed = qEnvironmentVariableIsSet(kNoSandboxVariable) || qgetenv(kFlagsVariable).contains("--no-sandbox");
    if (startHook())
        startHook()(root && !unsandboxed ? unsandboxedNotice() : QString());

    // The engine reads its switches from the environment as it starts.
    const SavedVariable savedFlags(kFlagsVariable);
    const SavedVariable savedSandbox(kNoSandboxVariable);
    // WebRTC takes its network rule only here, and Work Offline may come on at any time after: it
    // never sends over UDP itself, only through a configured proxy.
    qputenv(kFlagsVariable, (qgetenv(kFlagsVariable) + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp").trimmed());
    if (root)
        qputenv(kNoSandboxVariable, "1");
    start();
}
