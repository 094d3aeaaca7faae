#pragma once

#include "wizards/FieldDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

/**
 * "Radio Button Group": buttons added through "Add Radio Button"; OK asks which one starts
 * checked ("Select Checked Button") before the dialog closes.
 */
class TFrmRBGroup : public TFieldDialog
{
    Q_OBJECT
public:
    TFrmRBGroup(bool tableLayout, QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QTreeWidget *ListView1;
    QPushButton *Button3;
    QPushButton *Button4;
    QLineEdit *edLabel;
    QCheckBox *cbSpan;

public slots:
    void Button3Click();
    void Button4Click();
    void accept() override;

private:
    void updateRemove();
    int m_checked = -1;
};
