#pragma once

#include "web/LocalReach.h"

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
 * - it loads no local file but its page file and, for a saved document, the files of the
 *   document's folder tree, never one inside the program's settings, data or temporary folders,
 *   each only as what it is (see LocalReach), so its scripts read no local file;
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

    /** The local file the page shows: always loaded. */
    void setPageFile(const QString &path);
    QString pageFile() const { return m_reach.pageFile; }
    /** The folder whose files the page may load besides its page file; empty (untitled, from the web): none. */
    void setPageFolder(const QString &folder) { m_reach.folder = folder; }
    /** True when the page may load the local file as what it is asked for. */
    bool mayLoad(const QString &path, LocalLoad load) const { return mayLoadLocalFile(m_reach, path, load); }
    /** Links, script redirects and pop-ups that leave the page file are refused unless Ctrl is held. */
    void setBlockRedirects(bool block) { m_blockRedirects = block; }
    bool blockRedirects() const { return m_blockRedirects; }
    /**
     * The main frame never leaves the page file and no new window opens, whatever keys are held:
     * a preview of composed markup, whose links and forms go nowhere.
     */
    void setHoldPage(bool hold) { m_holdPage = hold; }
    /** Lines the page file holds before the document's own: script errors in it name the document's line. */
    void setLinesBeforeDocument(int lines) { m_linesBefore = lines; }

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
    LocalReach m_reach;
    QUrl m_allowedOnce;
    bool m_blockRedirects = false;
    bool m_holdPage = false;
    int m_linesBefore = 0;
};
