#pragma once

#include "wizards/FormMarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QVBoxLayout;

/**
 * The dialogs of the form wizard's eight field kinds. Each is fixed in size, takes the owner's font
 * face, and starts empty with its kind's start values; field() is the field as the dialog shows it.
 * tableLayout enables the span boxes (they have no effect in flow layout).
 */
class TFieldDialog : public QDialog
{
    Q_OBJECT

public:
    virtual FormField field() const = 0;

    QPushButton *butOK;
    QPushButton *butCancel;

protected:
    TFieldDialog(const char *objectName, const QString &caption, QWidget *parent);
    /** The boxes' form, then OK and Cancel below; call once the boxes are made. */
    QFormLayout *boxes();
    void finishLayout();
    QLineEdit *lineEdit(const char *name);
    QSpinBox *numberBox(const char *name, int minimum, int start);
    QCheckBox *checkBox(const char *name, const QString &caption, bool ticked);

private:
    QVBoxLayout *m_layout;
    QFormLayout *m_boxes;
};

/** "Hidden Field". */
class TFrmHidden : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmHidden(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QLineEdit *edValue;
};

/** "Text Field": a text or password field. */
class TFrmField : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmField(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QLineEdit *edValue;
    QCheckBox *cbPword;
    QSpinBox *SizeSpin;
    QSpinBox *MaxSpin;
    QLineEdit *edLabel;
};

/** "Multiline Text Area". */
class TFrmArea : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmArea(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QPlainTextEdit *edValue;
    QSpinBox *ColSpin;
    QSpinBox *RowSpin;
    QCheckBox *cbReadOnly;
    QLineEdit *edLabel;
};

/** "Checkbox". */
class TFrmCheckbox : public TFieldDialog
{
    Q_OBJECT
public:
    TFrmCheckbox(bool tableLayout, QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QLineEdit *edLabel;
    QCheckBox *cbChecked;
    QCheckBox *cbSpan;
};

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

/** "Button". */
class TFrmButton : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmButton(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
};

/** "Submit/Reset". */
class TFrmSubmit : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmSubmit(QWidget *parent = nullptr);
    FormField field() const override;
    QCheckBox *cbSub;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QCheckBox *cbRes;
    QLineEdit *Edit3;
    QLineEdit *Edit4;

private:
    void follow(QCheckBox *box, QLineEdit *name, QLineEdit *caption, bool focus);
};

/** "Add Radio Button": a button's value and its text label. */
class TFrmAddRB : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAddRB(QWidget *parent = nullptr);
    QLineEdit *Edit1;
    QLineEdit *Edit2;
};

/**
 * "Select Checked Button" and "Choose Selected Item": a message above a fixed list of an empty
 * entry and the given entries; OK only. chosen() is the entry's place among the given entries,
 * -1 for the empty one, however the dialog was closed.
 */
class TFrmChooseEntry : public QDialog
{
    Q_OBJECT
public:
    TFrmChooseEntry(const char *objectName, const QString &caption, const QString &message,
                    const QStringList &entries, QWidget *parent = nullptr);
    int chosen() const;
    QLabel *Label1;
    QComboBox *ComboBox1;
};
