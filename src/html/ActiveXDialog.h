#pragma once

#include "html/ActiveXList.h"
#include "html/ActiveXMarkup.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QListWidget;
class QSpinBox;

/**
 * The Insert ActiveX Control dialog: the controls in name order, the first one chosen and its name
 * as the ID; an ID, a size and a code base address. Picking a row makes its name the ID.
 */
class TAXDialog : public QDialog
{
    Q_OBJECT

public:
    TAXDialog(const QList<ActiveXControl> &controls, QWidget *parent);

    /** The element's parts as entered; nullopt when the list is empty (nothing to insert). */
    std::optional<ActiveXObject> object() const;

    QListWidget *ListBox1 = nullptr;
    QLineEdit *Edit2 = nullptr; // ID
    QSpinBox *Edit3 = nullptr;  // width
    QSpinBox *Edit4 = nullptr;  // height
    QLineEdit *Edit1 = nullptr; // code base address

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<ActiveXControl> m_controls;
};
