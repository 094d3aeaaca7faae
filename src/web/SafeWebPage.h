#pragma once

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;
class QWebEngineUrlRequestInterceptor;

/**
 * The embedded browser's profile shared by the program's web views: off the record (no cookies,
 * cache or history on disk), downloads cancelled. Created on first use, lives until the program ends.
 */
QWebEngineProfile *quilloWebProfile();

/**
 * A page of the program's own browser views (the preview, the form wizard's preview), set up once
 * for all of them:
 * - while Work Offline is on, no http, https, ws or wss request leaves it;
 * - a page that came from the web reads no local file other than its own page file;
 * - permission requests (camera, location, notifications, ...) and full screen are refused;
 * - with redirects blocked, the main frame stays on the page file unless the user holds Ctrl
 *   (a Ctrl-click on a link is followed here, in the same page); script pop-ups only open, in
 *   the same page, while redirects are allowed;
 * - uncaught script errors are reported through scriptError().
 */
class TSafeWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit TSafeWebPage(QObject *parent = nullptr);

    /** The local file the page shows: always allowed, and the only local file a web page may read. */
    void setPageFile(const QString &path);
    QString pageFile() const { return m_pageFile; }
    /** The page came from the web: local files other than the page file are not read. */
    void setFromWeb(bool fromWeb);
    bool fromWeb() const { return m_fromWeb; }
    /** Links, script redirects and pop-ups that leave the page file are refused unless Ctrl is held. */
    void setBlockRedirects(bool block) { m_blockRedirects = block; }
    bool blockRedirects() const { return m_blockRedirects; }
    /**
     * The main frame never leaves the page file and no new window opens, whatever keys are held:
     * a preview of composed markup, whose links and forms go nowhere.
     */
    void setHoldPage(bool hold) { m_holdPage = hold; }

signals:
    /** An uncaught script error: "Line N: message" with the source when known. */
    void scriptError(const QString &text);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    bool isPageFile(const QUrl &url) const;
    /** Follows the first navigation of a would-be new window in this page instead. */
    QWebEnginePage *followHere();

    QWebEngineUrlRequestInterceptor *m_interceptor = nullptr;
    QString m_pageFile;
    QUrl m_allowedOnce;
    bool m_fromWeb = false;
    bool m_blockRedirects = false;
    bool m_holdPage = false;
};
