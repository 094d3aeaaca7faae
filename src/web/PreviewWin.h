#pragma once

#include "platform/TextFile.h"
#include "web/PreviewFile.h"

#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QMessageBox;
class QScrollArea;
class QThreadPool;
class QToolButton;
class QWebEngineView;
class TSafeWebPage;
class FeatureHost;

/**
 * The web preview: a top-level window (not owned by the main window, so the two stack on their
 * own) showing the document's current text in the embedded browser, from a page file qltempN.htm
 * in the private temporary folder that lives as long as the window.
 */
class TWebPreview : public QWidget
{
    Q_OBJECT

public:
    /**
     * workOffline: the main window's Work Offline item, which the offline button runs and mirrors;
     * editorWindow: the window "Back To Editor" brings forward, whose font face the preview takes.
     */
    TWebPreview(QAction *workOffline, QWidget *editorWindow);
    ~TWebPreview() override;

    /**
     * Writes the text to the page file (the base line first for a saved document, in the
     * document's encoding), loads it and brings the window forward. A page file that cannot be
     * written stops the command silently.
     */
    void showDocument(const QString &documentName, const QString &crlfText, const TextFormat &format);
    /**
     * Writes the text (UTF-8, CR LF: the editor's copyUtf8) to the page file off the UI thread and
     * loads it again where the page was scrolled to, leaving the window where it stands and the
     * focus where it is (the preview follows typing). Of several reloads in a row the last is shown.
     */
    void reloadDocument(const QString &documentName, const QByteArray &crlfUtf8, const TextFormat &format);

    /** The page file; empty when none could be created. */
    QString pageFile() const { return m_pageFile; }
    QWebEngineView *browser() const { return m_browser; }
    TSafeWebPage *page() const { return m_page; }
    /** The script-error note (created on the first error shown). */
    QMessageBox *scriptErrorNote() const { return m_note; }

signals:
    /** The window is closing (close box, Esc, or the program ending). */
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    /** Writes the page file and starts loading it; false when nothing could be written. */
    bool writeAndLoad(const QString &documentName, const QString &crlfText, const TextFormat &format);
    /** Loads the page file just written; false when it could not be written. */
    bool loadWritten(const QString &documentName, const Result<PreviewPage> &written);
    /** Waits for a reload's write still at work, whose page is then not loaded. */
    void settleWrites();
    void buildToolbar(QAction *workOffline);
    void setBrowserSize(QSize fixed);
    void showScriptError(const QString &text);
    void applyStoredBounds();
    void activateBrowser();

    QWidget *m_editorWindow;
    TSafeWebPage *m_page = nullptr;
    QWebEngineView *m_browser = nullptr;
    QScrollArea *m_scrollBox = nullptr;
    QLabel *m_status = nullptr;
    QToolButton *m_butBack = nullptr;
    QToolButton *m_butForward = nullptr;
    QAction *m_preventRedirects = nullptr;
    QAction *m_hideErrors = nullptr;
    QMessageBox *m_note = nullptr;
    QString m_pageFile;
    QString m_pageFileProblem; // why there is no page file
    QPointF m_keptScroll;        // where a reload scrolls back to, once loaded
    bool m_restoreScroll = false;
    QThreadPool *m_writer = nullptr; // the reloads' page writes, one at a time
    int m_lastWrite = 0;
};

/** The preview window while one is open; nullptr otherwise. */
TWebPreview *webPreview();

/** Shows the document of main in the preview window, opening one when none is open. */
TWebPreview *previewDocument(FeatureHost &main);

/**
 * View > "Internet E&xplorer Preview" (F5) and the toolbar's preview button; the main window's
 * closing stores the preview's bounds and removes its page file.
 */
void installWebPreview(FeatureHost &main);
