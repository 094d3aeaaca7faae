#pragma once

#include <QTreeView>

/**
 * The folder bar's tree view. Its one column is as wide as its widest name, far wider than the bar
 * at depth; selecting a folder scrolls sideways only as far as that folder's name needs, and never
 * past the name's left edge (the view's own scrolling brought the column's right end into view,
 * leaving the icon or first letter of a deep folder and none of its parents).
 */
class TFolderTreeView : public QTreeView
{
    Q_OBJECT

public:
    using QTreeView::QTreeView;

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    /** Scrolls sideways until the node's icon and name are in view, its left edge first. */
    void keepNameInView(const QModelIndex &index);
};
