#pragma once

#include <QFrame>

class QLabel;
class TColorSwatch;

/**
 * The pixel picker's tracker: a small borderless window that stays on top near the pointer and
 * shows the colour under it, as a swatch and as six hexadecimal digits (no "#"). At least 50 x 50
 * pixels, wider when the font needs it.
 */
class TCGTracker : public QFrame
{
    Q_OBJECT

public:
    /** font: the face of the main window's font. */
    explicit TCGTracker(const QFont &font);

    void showColor(quint32 color);
    /** Panel2's caption: the colour shown as "RRGGBB". */
    QString caption() const;
    /**
     * Places the window 20 pixels right of and 20 pixels above the pointer; on the other side of it
     * where that would leave the screen, so the tracker stays visible and never lies under the pointer.
     */
    void followPointer(const QPoint &global);

private:
    TColorSwatch *Shape1 = nullptr;
    QLabel *Panel2 = nullptr;
};
