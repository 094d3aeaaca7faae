/*
 * Decides for each paint request whether the control really has to draw. A snapshot of the visible
 * state is compared with the one kept from the last real paint, and a full-view request flagged as
 * unneeded is dropped if they match. The timer then forces one real paint.
 */
#include "editor/ScintillaView.h"

#include <QPaintEvent>
#include <QScrollBar>

ScintillaView::ScintillaView(QWidget *parent) : QsciScintillaBase(parent)
{
    // The control paints every pixel it is asked for: a skipped repaint keeps what was shown.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { m_redrawUnneeded = true; });
    connect(this, &QsciScintillaBase::SCEN_CHANGE, this, [this] { ++m_changes; });
    m_catchUp.setSingleShot(true);
    m_catchUp.setInterval(250);
    connect(&m_catchUp, &QTimer::timeout, this, [this] {
        m_catchingUp = true;
        viewport()->update();
    });
}

ScintillaView::Shown ScintillaView::shown() const
{
    auto *self = const_cast<ScintillaView *>(this);
    Shown s;
    const long top = long(self->SendScintilla(SCI_GETFIRSTVISIBLELINE));
    // Kept as document line plus row within it, so wrapping above the view doesn't count as a
    // change: row 120 in a line starting at 118 and row 125 in one starting at 123 both give 2.
    s.topDocLine = long(self->SendScintilla(SCI_DOCLINEFROMVISIBLE, top));
    s.topSubLine = top - long(self->SendScintilla(SCI_VISIBLEFROMDOCLINE, s.topDocLine));
    s.xOffset = long(self->SendScintilla(SCI_GETXOFFSET));
    s.caret = long(self->SendScintilla(SCI_GETCURRENTPOS));
    s.anchor = long(self->SendScintilla(SCI_GETANCHOR));
    s.changes = m_changes;
    s.looks = m_looks;
    s.size = viewport()->size();
    s.focus = hasFocus();
    return s;
}

void ScintillaView::paintEvent(QPaintEvent *event)
{
    const Shown now = shown();
    const bool unneeded = m_redrawUnneeded && !m_catchingUp && event->rect() == viewport()->rect() && now == m_lastPainted;
    m_redrawUnneeded = false;
    if (unneeded) {
        // A running timer is left alone: restarting it at each skip would postpone the catch-up
        // for as long as skips keep coming.
        if (!m_catchUp.isActive())
            m_catchUp.start();
        return;
    }
    m_catchingUp = false;
    m_catchUp.stop();
    QsciScintillaBase::paintEvent(event);
    // Taken before painting, so anything the paint itself moved makes the next comparison fail and
    // draws again.
    m_lastPainted = now;
}
