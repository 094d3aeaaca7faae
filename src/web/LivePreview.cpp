/*
 * Keeps the preview in step with the editor while the menu item is ticked. An edit restarts a
 * single-shot timer, and when it runs out rebuild passes a copy of the text to the preview. The
 * item's tick is the one on/off state: the handlers read it, and closing the preview clears it.
 */
#include "web/LivePreview.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "web/PreviewWin.h"

#include <QTimer>

LivePreview::LivePreview(FeatureHost &host, QAction *item)
    : QObject(&host.mainWindow()), m_host(host), m_item(item), m_pause(new QTimer(this))
{
    m_item->setCheckable(true);
    // Starting a running timer begins its pause again: edits at 0, 200 and 400 ms give one
    // rebuild, at about 700 ms.
    m_pause->setSingleShot(true);
    m_pause->setInterval(kLivePreviewPauseMs);
    connect(m_pause, &QTimer::timeout, this, &LivePreview::rebuild);
    connect(host.editor(), &TzkRichEdit::textChanged, this, &LivePreview::textChanged);
}

void LivePreview::LivePreview1Click()
{
    // Qt flips a checkable action before it emits triggered, so this is already the new state.
    if (!m_item->isChecked()) {
        m_pause->stop();
        return;
    }
    TWebPreview *preview = previewDocument(m_host);
    // No page file could be made: the preview said why, and there is nothing to follow.
    if (!preview->isVisible()) {
        m_item->setChecked(false);
        return;
    }
    // The preview may still be open from an earlier turn; a unique connection keeps previewClosed
    // from being connected twice.
    connect(preview, &TWebPreview::closed, this, &LivePreview::previewClosed, Qt::UniqueConnection);
}

void LivePreview::previewClosed()
{
    m_pause->stop();
    // setChecked does not emit triggered, so LivePreview1Click does not run again.
    m_item->setChecked(false);
}

void LivePreview::textChanged()
{
    if (m_item->isChecked())
        m_pause->start();
}

void LivePreview::rebuild()
{
    if (TWebPreview *preview = webPreview(); preview && m_item->isChecked()) {
        m_host.editor()->copyUtf8(m_copy);
        preview->reloadDocument(document().fileName, m_copy, document().format);
    }
}

void installLivePreview(FeatureHost &host)
{
    // No receiver is passed because LivePreview's constructor needs the finished item; the click
    // is connected by hand below.
    const QList<QAction *> items = addActionTable<LivePreview>(
        host.menu(TopMenu::View), nullptr,
        {{{"LivePreview1", "&Live Preview", QKeySequence(Qt::SHIFT | Qt::Key_F5),
           "Live Preview|Show the web page in the preview as you type"},
          nullptr}},
        host.require(ActionId::ViewSepOptions));
    auto *live = new LivePreview(host, items[0]);
    live->setObjectName(QStringLiteral("LivePreview"));
    QObject::connect(items[0], &QAction::triggered, live, &LivePreview::LivePreview1Click);
}
