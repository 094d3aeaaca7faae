/*
 * Pins a dialog to the larger of its designed size and its layout's minimum.
 */
#include "controls/DialogSize.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

void setFixedClientSize(QWidget *dialog, QSize designed)
{
    QLayout *layout = dialog->layout();
    if (!layout) {
        dialog->setFixedSize(designed);
        return;
    }
    layout->activate();
    const QSize least = layout->totalMinimumSize();
    const int width = std::max(designed.width(), least.width());
    // Wrapping labels grow taller in less width, so the height is asked for at the final width.
    const int height = layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width) : least.height();
    dialog->setFixedSize(width, std::max(designed.height(), height));
}
