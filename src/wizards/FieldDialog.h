#pragma once

#include "wizards/FormMarkup.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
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

// The layout pieces the field dialogs and their helper dialogs share.

/** OK (default) and Cancel (Esc) at the foot, right-aligned. */
void addOkCancel(QDialog *dialog, QVBoxLayout *layout, QPushButton **ok, QPushButton **cancel);
/** A label for the box, its access key focusing the box. */
QLabel *buddy(const QString &caption, QWidget *box);
/** "Add..." and "Remove" beside a list. */
QVBoxLayout *listButtons(QPushButton *add, QPushButton *remove);
