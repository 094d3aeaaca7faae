/*
 * Keeps the tree's sideways position under this class's control: scrollTo() and resizeEvent() let
 * QTreeView do its own work, then leave any horizontal move to keepNameInView().
 */
#include "folders/FolderTreeView.h"

#include <QScrollBar>

void TFolderTreeView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QScrollBar *bar = horizontalScrollBar();
    const int offset = bar->value();
    QTreeView::scrollTo(index, hint);
    bar->setValue(offset);
    keepNameInView(index);
}

void TFolderTreeView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // The bar is laid out after the folder was located, and the user may narrow it.
    keepNameInView(currentIndex());
}

void TFolderTreeView::keepNameInView(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QScrollBar *bar = horizontalScrollBar();
    const int offset = bar->value();
    const int left = visualRect(index).left() + offset;
    const int right = left + sizeHintForIndex(index).width();
    const int width = viewport()->width();
    // With width 200 and offset 0, a name from 300 to 420 scrolls to 220, its end at the edge; one
    // reaching 550 stops at 300.
    if (left < offset || right - offset > width)
        bar->setValue(std::min(left, std::max(0, right - width)));
}
