#pragma once

#include <QByteArray>
#include <QObject>

class QAction;
class QTimer;
class FeatureHost;

/**
 * View > "&Live Preview" (Shift+F5): the preview window opens (or stays) and follows the text.
 * After kLivePreviewPauseMs without an edit the page is written again from the current text and
 * shown where it was scrolled to. Closing the preview turns Live Preview off.
 */
class LivePreview : public QObject
{
    Q_OBJECT

public:
    LivePreview(FeatureHost &host, QAction *item);

    /** The pause after the last edit before the page is rebuilt. */
    static constexpr int kLivePreviewPauseMs = 300;

    void LivePreview1Click();

private:
    void textChanged();
    void rebuild();
    void previewClosed();

    FeatureHost &m_host;
    QAction *m_item;
    QTimer *m_pause;
    QByteArray m_copy; // the text's copy, its memory reused from one reload to the next
};

void installLivePreview(FeatureHost &host);
