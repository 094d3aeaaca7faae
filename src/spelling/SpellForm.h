#pragma once

#include "spelling/SpellSession.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

/**
 * The spelling dialog: shows each word the check stops at, with suggestions, and sends the user's
 * answer to the check. Not modal: while the user works in the editor its commands are off, and
 * when it is active again they follow the word shown.
 */
class TSpellingForm : public QDialog, public SpellDialogView
{
    Q_OBJECT

public:
    explicit TSpellingForm(QWidget *parent);

    /** The check the dialog answers to (set before the check starts). */
    void attach(SpellSession *session) { m_session = session; }

    // SpellDialogView
    void showWord(const QString &text, bool repeated) override;
    void finished() override;
    void resume() override;

    /** Tells where the word shown stands on the screen: the dialog keeps out of its way. */
    void setWordLocator(std::function<QRect()> locator) { m_locator = std::move(locator); }
    /** Moves the dialog off the word when it covers it (below it, or above when there is no room). */
    void avoidWord();

signals:
    /** The Options button: the options dialog, over this one. */
    void optionsRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void updateButtons();
    void ReplaceWithEditChange();
    void SuggestionsListboxClick(QListWidgetItem *item);
    void SuggestionsListboxDblClick(QListWidgetItem *item);

    SpellSession *m_session = nullptr;
    std::function<QRect()> m_locator;
    QLabel *m_notFoundLabel = nullptr;
    QLineEdit *m_notFound = nullptr;
    QLineEdit *m_replaceWith = nullptr;
    QListWidget *m_suggestions = nullptr;
    QPushButton *m_ignore = nullptr;
    QPushButton *m_ignoreAll = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_changeAll = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_autoCorrect = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_options = nullptr;
    bool m_repeated = false;     // the word shown is a repeated word
    bool m_hasSuggestions = false;
    bool m_active = true;        // the dialog has the activation (its commands are on)
    bool m_done = false;
};
