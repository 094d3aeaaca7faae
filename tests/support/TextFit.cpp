/*
 * Finds texts that are cut off by comparing the size each one needs with the size its widget has
 * for drawing it. cutOffTexts() walks the labels and then the buttons, has labelFit() or
 * buttonFit() measure both sizes, and turns each misfit into a line of text with report(). The
 * measuring follows the widget's current geometry, font and style, so the answer holds for the
 * present layout only. A separate class swaps the application font for its lifetime, to make
 * misfits more likely.
 */
#include "support/TextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

struct Fit
{
    QSize needed;
    QSize available;
};

QString report(const QWidget *widget, const QString &text, const Fit &fit)
{
    // Falls back to the class name, so a widget without an object name can still be told apart by
    // its kind.
    const QString name = widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                                        : widget->objectName();
    return QStringLiteral("%1: \"%2\", needs %3x%4, has %5x%6")
        .arg(name, text)
        .arg(fit.needed.width())
        .arg(fit.needed.height())
        .arg(fit.available.width())
        .arg(fit.available.height());
}

// The rectangle a label draws its text in: inside the frame, the margin and the indent.
QRect labelTextRect(const QLabel *label)
{
    QRect rect = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    // A negative indent means automatic: a label with a frame then gets half the width of an "x",
    // and one without a frame gets none.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // Resolves the alignment for the layout direction, so that in a right-to-left label the
        // indent is taken from the side where the text really starts.
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        else if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
    }
    return rect;
}

Fit labelFit(const QLabel *label)
{
    const QRect rect = labelTextRect(label);
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        // A text document has a margin of its own by default, which would make the text seem
        // larger than it is.
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (label->wordWrap())
            doc.setTextWidth(rect.width());
        const QSizeF size = doc.documentLayout()->documentSize();
        // For wrapped text the width is the one its lines actually use. Fractions are rounded up,
        // so 80.2 needs 81 pixels.
        return {QSize(qCeil(label->wordWrap() ? doc.idealWidth() : size.width()), qCeil(size.height())), rect.size()};
    }
    int flags = Qt::TextShowMnemonic;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // The rectangle sets the width for wrapping but does not clip the result: in a label 16 pixels
    // high, text that wraps to 30 pixels comes back as 30 and is reported.
    const QRect needed = label->fontMetrics().boundingRect(rect, flags, label->text());
    return {needed.size(), rect.size()};
}

QSize textSize(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// A button draws its text (and icon) in the contents rectangle its style gives it.
Fit buttonFit(const QAbstractButton *button)
{
    QStyleOptionButton option;
    // Takes over the rectangle, state, direction and font metrics; the button's own text and icon
    // have to be added by hand.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect rect = button->style()->subElementRect(contents, &option, button);
    QSize needed = textSize(button, button->text());
    // Counts 4 pixels between icon and text: a 16-pixel icon adds 20 to the width.
    if (!button->icon().isNull() && contents == QStyle::SE_PushButtonContents)
        needed.rwidth() += button->iconSize().width() + 4;
    return {needed, rect.size()};
}

bool fits(const Fit &fit)
{
    // An exact match fits; one pixel too many in either direction does not.
    return fit.needed.width() <= fit.available.width() && fit.needed.height() <= fit.available.height();
}

} // namespace

QStringList cutOffTexts(const QWidget *window)
{
    QStringList cut;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Asks about visibility relative to window, so a label hidden inside it is skipped even
        // though it has a size.
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const Fit fit = labelFit(label);
        if (!fits(fit))
            cut << report(label, label->text(), fit);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Other abstract buttons, such as tool buttons, are left out because buttonFit() knows the
        // contents rectangles of these three kinds only.
        const bool textButton = qobject_cast<const QPushButton *>(button) || qobject_cast<const QCheckBox *>(button)
                                || qobject_cast<const QRadioButton *>(button);
        if (!textButton || !button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const Fit fit = buttonFit(button);
        if (!fits(fit))
            cut << report(button, button->text(), fit);
    }
    return cut;
}

WideApplicationFont::WideApplicationFont() : m_saved(QApplication::font())
{
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPointSize(12);
    QApplication::setFont(wide);
}

WideApplicationFont::~WideApplicationFont()
{
    // Puts back the font that was copied before the wide one was set.
    QApplication::setFont(m_saved);
}
