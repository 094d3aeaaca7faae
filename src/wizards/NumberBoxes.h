#pragma once

#include <QSpinBox>

/** A number box whose lowest value, -1, means "not set" and shows empty; typing nothing sets it. */
class TNumberBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TNumberBox(int maximum, QWidget *parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;
};

/**
 * A number box changed only through its up and down buttons (and keys): a step is reported by
 * stepped() and the owner sets the value it really took, so the box never shows a number that
 * did not take effect. Typing is not possible.
 */
class TStepBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TStepBox(QWidget *parent = nullptr);

    void stepBy(int steps) override;

signals:
    /** One step up (+1) or down (-1). */
    void stepped(int direction);
};
