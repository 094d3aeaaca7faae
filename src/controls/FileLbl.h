#pragma once

#include "text/FileLabelFit.h"

#include <QLabel>

/**
 * A label that shows a path or an address shortened to its width (fitFileLabel): the caption is
 * always derived from FileName, Separator and Direction, and fitted again when the label's size or
 * font changes.
 */
class TFileLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TFileLabel(QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    QString separator() const { return m_separator; }
    void setSeparator(const QString &separator);
    TDirection direction() const { return m_direction; }
    void setDirection(TDirection direction);

    /** Needs no width of its own: it shortens its text to what the layout gives it. */
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fit();

    QString m_fileName;
    QString m_separator = QStringLiteral("\\");
    TDirection m_direction = TDirection::drFromLeft;
};
