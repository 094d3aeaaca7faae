#pragma once

#include "find/FindReplace.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class FeatureHost;
class TzkRichEdit;

/**
 * The modeless Find or Replace dialog: a find field, for Replace a replace field, the Match case box
 * and the buttons Find Next, (Replace, Replace All,) Cancel. It keeps its texts between uses; the
 * buttons stay disabled while the find field is empty.
 */
class TFindReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Find, Replace };
    TFindReplaceDialog(Kind kind, QWidget *parent);

    Kind kind() const { return m_kind; }
    SearchRequest request() const;
    void setFindText(const QString &text);

    QLineEdit *findEdit() const { return m_find; }
    QLineEdit *replaceEdit() const { return m_replace; }
    QCheckBox *matchCaseBox() const { return m_matchCase; }
    QPushButton *findNextButton() const { return m_findNext; }
    QPushButton *replaceButton() const { return m_replaceOne; }
    QPushButton *replaceAllButton() const { return m_replaceAll; }

signals:
    void shown();
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateButtons();

    Kind m_kind;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QPushButton *m_findNext = nullptr;
    QPushButton *m_replaceOne = nullptr;
    QPushButton *m_replaceAll = nullptr;
};

/**
 * The Search commands of a main window: Find, Find Next, Replace, with the two dialogs it owns. While
 * a dialog shows, Edit > Cut, Copy and Paste move to a key nobody types, so that the dialog's fields
 * keep Ctrl+X, Ctrl+C and Ctrl+V.
 */
class FindReplaceCommands : public QObject, public FindReplaceHost
{
    Q_OBJECT

public:
    FindReplaceCommands(QWidget *mainWindow, TzkRichEdit *editor);

    /** Edit > Cut, Copy and Paste, whose shortcuts step aside while a dialog shows. */
    void setClipboardActions(const QList<QAction *> &actions);
    /** Adds Find, Find Next and Replace to the Search menu (before `before`); returns them in that order. */
    QList<QAction *> addToMenu(QMenu *search, QAction *before = nullptr);

    TFindReplaceDialog *findDialog() const { return m_findDialog; }
    TFindReplaceDialog *replaceDialog() const { return m_replaceDialog; }

    void openFindDialog() override;
    void closeFindDialog() override;
    void closeReplaceDialog() override;
    void activateMainWindow() override;
    void focusEditor() override;

public slots:
    void Find1Click();
    void Replace1Click();
    void FindDialog1Find();
    void ReplaceDialog1Find();
    /** Replace and Replace All, told apart by the button that fired. */
    void ReplaceDialog1Replace();
    void FindDialog1Show();
    void FindDialog1Close();

private:
    void openDialog(TFindReplaceDialog *dialog, int width, int height);

    QWidget *m_mainWindow;
    TzkRichEdit *m_editor;
    TFindReplaceDialog *m_findDialog;
    TFindReplaceDialog *m_replaceDialog;
    QList<QAction *> m_clipboardActions;
    QList<QKeySequence> m_savedShortcuts; // empty while the shortcuts are in place
};

/** Search > Find, Find Next, Replace with the Find and Replace toolbar buttons and context-menu items. */
void installFindReplace(FeatureHost &main);
