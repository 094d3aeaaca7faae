#pragma once

#include <QDialog>

class QLineEdit;

/** "Add Radio Button": a button's value and its text label. */
class TFrmAddRB : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAddRB(QWidget *parent = nullptr);
    QLineEdit *Edit1;
    QLineEdit *Edit2;
};
