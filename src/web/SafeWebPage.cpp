#include "web/SafeWebPage.h"

#include "platform/AppPaths.h"
#include "platform/OfflineState.h"
#include "web/BrowserEngine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>

namespace {

bool isNetworkScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws")
           || scheme == QLatin1String("wss");
}

LocalLoad localLoad(QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadMainFrame:
        return LocalLoad::MainFrame;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadSubFrame:
        return LocalLoad::Frame;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        return LocalLoad::StyleSheet;
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
        return LocalLoad::Script;
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
        return LocalLoad::Media;
    default:
        // XMLHttpRequest, fetch, workers, beacons, prefetches, ...
        return LocalLoad::ScriptRequest;
    }
}

/** Blocks the requests the page's rules forbid; runs for every request of its page. */
class RequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    explicit RequestGuard(TSafeWebPage *page) : QWebEngineUrlRequestInterceptor(page), m_page(page) {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (isNetworkScheme(url.scheme()) && OfflineState::isOffline())
            info.block(true);
        else if (url.isLocalFile() && !m_page->mayLoad(url.toLocalFile(), localLoad(info.resourceType())))
            info.block(true);
    }

private:
    TSafeWebPage *m_page;
};

/** Stands in for a new window: reports where it was sent and goes nowhere itself. */
class WindowCatcher : public QWebEnginePage
{
public:
    WindowCatcher(QWebEnginePage *opener, std::function<void(const QUrl &)> follow)
        : QWebEnginePage(opener->profile(), opener), m_follow(std::move(follow))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        if (m_follow) {
            // Once only: the page is deleted after this call has returned.
            auto follow = std::move(m_follow);
            m_follow = nullptr;
            QTimer::singleShot(0, this, [this, follow, url] {
                follow(url);
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void(const QUrl &)> m_follow;
};

} // namespace

QWebEngineProfile *quilloWebProfile()
{
    static QWebEngineProfile *profile = [] {
        QWebEngineProfile *made = nullptr;
        startBrowserEngine([&made] { made = new QWebEngineProfile(qApp); }); // no storage name: off the record
        QObject::connect(made, &QWebEngineProfile::downloadRequested, made,
                         [](QWebEngineDownloadRequest *download) { download->cancel(); });
        return made;
    }();
    return profile;
}

TSafeWebPage::TSafeWebPage(QObject *parent)
    : QWebEnginePage(quilloWebProfile(), parent), m_interceptor(new RequestGuard(this))
{
    setUrlRequestInterceptor(m_interceptor);
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    // The engine loads no other file for a local page without the first setting, and no remote
    // picture or style sheet without the second; with them its scripts could read any file they
    // can load, so the request guard decides which local file comes in, and as what.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    m_reach.barred = {AppPaths::configFolder(), AppPaths::dataFolder(), AppPaths::tempFolder()};
}

void TSafeWebPage::setPageFile(const QString &path)
{
    m_reach.pageFile = path;
}

bool TSafeWebPage::isPageFile(const QUrl &url) const
{
    return url.isLocalFile() && !m_reach.pageFile.isEmpty() && url.toLocalFile() == m_reach.pageFile;
}

bool TSafeWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame || isPageFile(url))
        return true;
    if (m_holdPage)
        return false;
    if (!m_allowedOnce.isEmpty() && url == m_allowedOnce) {
        m_allowedOnce.clear();
        return true;
    }
    if (m_blockRedirects && !(QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QWebEnginePage *TSafeWebPage::createWindow(WebWindowType type)
{
    // A link opened in a tab is a Ctrl-click (or a middle click) by the user; other new windows
    // are script pop-ups.
    const bool userAsked = type == WebBrowserTab || type == WebBrowserBackgroundTab;
    if (m_holdPage || (!userAsked && m_blockRedirects))
        return nullptr;
    return followHere();
}

QWebEnginePage *TSafeWebPage::followHere()
{
    return new WindowCatcher(this, [page = QPointer<TSafeWebPage>(this)](const QUrl &url) {
        if (!page)
            return;
        page->m_allowedOnce = url;
        page->load(url);
    });
}

void TSafeWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                            const QString &sourceID)
{
    // Console output the page writes on purpose is not an error; uncaught exceptions and syntax
    // errors are reported by the engine as "Uncaught ...".
    if (level != ErrorMessageLevel || !message.startsWith(QLatin1String("Uncaught")))
        return;
    const bool pageFile = !sourceID.isEmpty() && isPageFile(QUrl(sourceID));
    const int line = pageFile ? std::max(1, lineNumber - m_linesBefore) : lineNumber;
    QString text = QStringLiteral("Line %1: %2").arg(line).arg(message);
    if (!sourceID.isEmpty() && !pageFile)
        text += QStringLiteral(" (") + sourceID + QLatin1Char(')');
    emit scriptError(text);
}
