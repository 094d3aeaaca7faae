#pragma once

#include "wizards/FieldDialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

/**
 * "Select List": items added through the "Add List Item" input box; OK asks which one starts
 * selected ("Choose Selected Item") before the dialog closes.
 */
class TFrmSelect : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmSelect(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QListWidget *Box;
    QPushButton *Button3;
    QPushButton *Button4;
    QSpinBox *NumSpin;
    QCheckBox *cbMulti;
    QLineEdit *edLabel;

public slots:
    void Button3Click();
    void Button4Click();
    void accept() override;

private:
    void updateRemove();
    int m_selected = -1;
};
