/*
 * Keeps the full name apart from the displayed caption; the setters, resizes and font changes all
 * end in fit(), which derives the caption anew.
 */
#include "controls/FileLbl.h"

#include <QEvent>
#include <QFontMetrics>

TFileLabel::TFileLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(false);
    // Names that look like markup are shown literally.
    setTextFormat(Qt::PlainText);
    // The layout ignores the width hint, so a long name cannot force the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TFileLabel::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    fit();
}

void TFileLabel::setSeparator(const QString &separator)
{
    m_separator = separator;
    fit();
}

void TFileLabel::setDirection(TDirection direction)
{
    m_direction = direction;
    fit();
}

QSize TFileLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

QSize TFileLabel::sizeHint() const
{
    // Measures the full name, so the hint does not shrink with the caption.
    return {fontMetrics().horizontalAdvance(m_fileName), fontMetrics().height()};
}

void TFileLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void TFileLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void TFileLabel::fit()
{
    const QFontMetrics metrics = fontMetrics();
    // Only the caption is shortened; m_fileName stays whole, so a wider label can show dropped
    // parts again.
    setText(fitFileLabel(m_fileName, m_separator, m_direction, contentsRect().width(),
                         [&metrics](const QString &text) { return metrics.horizontalAdvance(text); }));
}
