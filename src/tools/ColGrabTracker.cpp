/*
 * Builds a fixed-size floating window with a swatch above a text label. showColor() updates both,
 * and followPointer() moves the window beside the pointer. The digits are kept only in the label,
 * so caption() is empty until the first showColor().
 */
#include "tools/ColGrabTracker.h"

#include "text/zkWinUtils.h"
#include "tools/ColorSwatch.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kOffset = 20;
constexpr int kMinimumSide = 50;
constexpr int kCaptionHeight = 17;

QFrame *loweredPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    return panel;
}

} // namespace

TCGTracker::TCGTracker(const QFont &font)
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("CGTracker"));
    // Showing the window must not take activation from the one in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QFont face = QWidget::font();
    // Only the family is taken over; size and weight stay those of the widget's own font.
    face.setFamily(font.family());
    setFont(face);

    QFrame *swatchPanel = loweredPanel(this);
    Shape1 = new TColorSwatch(swatchPanel, false);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    auto *swatchLayout = new QVBoxLayout(swatchPanel);
    swatchLayout->setContentsMargins(1, 1, 1, 1);
    swatchLayout->addWidget(Shape1);

    Panel2 = new QLabel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setAlignment(Qt::AlignCenter);
    // Six of the widest hexadecimal digit must fit, whatever the font.
    int digitWidth = 0;
    for (QChar digit : QStringLiteral("0123456789ABCDEF"))
        digitWidth = std::max(digitWidth, Panel2->fontMetrics().horizontalAdvance(digit));
    Panel2->setFixedHeight(std::max(kCaptionHeight, Panel2->fontMetrics().height() + 2));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(swatchPanel, 1);
    layout->addWidget(Panel2);

    // A widest digit of 9 pixels gives 6 * 9 + 10 = 64, which sets the width; one of 6 pixels
    // gives 46, so the minimum of 50 holds.
    const int side = std::max(kMinimumSide, 6 * digitWidth + 10);
    setFixedSize(side, std::max(kMinimumSide, Panel2->height() + 24));
    // The picker takes every mouse event at the window itself.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TCGTracker::showColor(quint32 color)
{
    Shape1->setColor(color);
    Panel2->setText(colorToHex(color));
}

QString TCGTracker::caption() const
{
    return Panel2->text();
}

void TCGTracker::followPointer(const QPoint &global)
{
    QPoint place(global.x() + kOffset, global.y() - kOffset);
    // screenAt() returns null for a point on no screen; the default place then stands.
    if (const QScreen *screen = QGuiApplication::screenAt(global)) {
        const QRect area = screen->geometry();
        // QRect::right() is the last pixel inside, hence the + 1. On a screen spanning 0 to 1919,
        // a 50 pixel window with the pointer at 1860 would end at 1930, so it goes to 1790.
        if (place.x() + width() > area.right() + 1)
            place.rx() = global.x() - kOffset - width();
        if (place.y() < area.top())
            place.ry() = global.y() + kOffset;
    }
    move(place);
}
