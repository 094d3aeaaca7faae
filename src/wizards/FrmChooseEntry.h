#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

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
