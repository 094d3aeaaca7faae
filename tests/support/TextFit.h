#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

/**
 * The texts of a window's visible labels, push buttons, check boxes and radio buttons that do not
 * fit in their widgets as laid out now, one line each ("objectName: text, needs WxH, has wxh");
 * empty when every text shows whole. A word-wrapping label is measured wrapped at its width;
 * mnemonic ampersands are not counted. Show the window (and let it lay out) before asking.
 */
QStringList cutOffTexts(const QWidget *window);

/**
 * Sets a font clearly wider than a desktop's usual 9-10 point sans serif as the application font
 * for as long as it lives, so that a window laid out for a narrow font shows its cut-off texts in a
 * test. Create it before the window.
 */
class WideApplicationFont
{
public:
    WideApplicationFont();
    ~WideApplicationFont();
    WideApplicationFont(const WideApplicationFont &) = delete;
    WideApplicationFont &operator=(const WideApplicationFont &) = delete;

private:
    QFont m_saved;
};
