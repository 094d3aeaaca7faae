#pragma once

#include "recovery/RecoveryOffer.h"

#include <QDialog>

class QTreeWidget;

/**
 * "Recover unsaved text": the documents whose unsaved text was kept when the program ended
 * without saving them (name, time, size), with Recover, Discard and Later.
 */
class TRecoverDlg : public QDialog
{
    Q_OBJECT

public:
    TRecoverDlg(const QList<RecoveryEntry> &entries, QWidget *window);

    /** Later unless Recover or Discard was pressed (closing the dialog keeps the files). */
    RecoveryChoice choice() const { return m_choice; }

    /** The row texts of an entry: name, local time, size. */
    static QStringList rowTexts(const RecoveryEntry &entry);

private:
    QTreeWidget *ListDocuments = nullptr;
    RecoveryChoice m_choice = RecoveryChoice::Later;
};
