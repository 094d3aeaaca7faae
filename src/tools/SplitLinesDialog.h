#pragma once

#include "tools/LineTools.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

/** Asks for the character sequence Split Lines breaks at and where the break goes. */
class TSplitLinesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TSplitLinesDlg(QWidget *window);

    /** The sequence typed (may be empty). */
    QString separator() const;
    /** After when rbAfter is chosen, Replace when rbReplace is, else Before. */
    SplitMode mode() const;

    QLineEdit *Edit1 = nullptr;
    QRadioButton *rbBefore = nullptr;
    QRadioButton *rbAfter = nullptr;
    QRadioButton *rbReplace = nullptr;
};
