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
