#pragma once

#include "html/LinkCommands.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/**
 * "Insert URL": an address typed or picked (File..., Image...), a named anchor of the linked page
 * (or of the document itself) and a target frame.
 */
class TAnchorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TAnchorDlg(QWidget *parent = nullptr);

    /**
     * Prepares the dialog for a document (its file name and text) and a starting address (which may
     * carry "#anchor"). With targets enabled, the target box offers rememberedTargets above its
     * fixed items; otherwise the target label and box are disabled.
     */
    void setup(const QString &documentFile, const QString &documentText, const QString &address,
               bool targetsEnabled, const QStringList &rememberedTargets);

    /** What the dialog holds now: address, chosen anchor (when the list is enabled), target. */
    AnchorChoice choice() const;

    QLineEdit *Edit1 = nullptr;
    QPushButton *ToolbarButton972 = nullptr; // Image...
    QPushButton *ToolbarButton971 = nullptr; // File...
    QLabel *Label2 = nullptr;
    QComboBox *Combo = nullptr;
    QPushButton *butRefresh = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *ComboTargets = nullptr;
    QPushButton *Button1 = nullptr; // OK

public slots:
    void butRefreshClick();
    void ToolbarButton971Click();
    void ToolbarButton972Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Edit1Change();
    void updateOk();
    void listAnchors(const QStringList &names);
    /** The address up to its first "#" as an existing file (as written or beside the document). */
    QString linkedFile() const;
    /** The folder the file pickers start in: the document's, when it exists. */
    QString documentFolder() const;

    QString m_documentFile;
    QString m_baseFolder; // where relative addresses resolve
};
