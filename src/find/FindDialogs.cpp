/*
 * Builds the find and replace dialogs, keeps one of each for the life of the main window, and
 * connects them to menus, tool buttons and the editor. A button click or menu action reaches a
 * command slot, which reads the dialog's fields as a SearchRequest and passes it with the editor
 * and the command object itself to the search functions. Opening a dialog goes through one helper
 * that fills in the selected text and centres the window. While either dialog is visible, the
 * clipboard actions carry a substitute shortcut; showing the first dialog saves the real ones, and
 * hiding the last puts them back.
 */
#include "find/FindDialogs.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/FeatureHost.h"
#include "controls/ThemeIcon.h"
#include "editor/zkRichEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// One class serves both kinds: the Find kind creates no replace widgets and leaves their pointers
// null, so code shared by the two has to allow for that.
TFindReplaceDialog::TFindReplaceDialog(Kind kind, QWidget *parent) : QDialog(parent), m_kind(kind)
{
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    setModal(false);

    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("findEdit"));
    m_matchCase = new QCheckBox(tr("Match &case"), this);
    m_matchCase->setObjectName(QStringLiteral("matchCaseBox"));
    m_findNext = new QPushButton(tr("&Find Next"), this);
    m_findNext->setObjectName(QStringLiteral("findNextButton"));
    m_findNext->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Rejecting a modeless dialog only hides it, so the typed text and the check box keep their
    // state for the next opening.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QGridLayout;
    auto *findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(m_find);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_findNext);
    if (replace) {
        m_replace = new QLineEdit(this);
        m_replace->setObjectName(QStringLiteral("replaceEdit"));
        auto *replaceLabel = new QLabel(tr("Re&place with:"), this);
        replaceLabel->setBuddy(m_replace);
        fields->addWidget(replaceLabel, 1, 0);
        fields->addWidget(m_replace, 1, 1);
        m_replaceOne = new QPushButton(tr("&Replace"), this);
        m_replaceOne->setObjectName(QStringLiteral("replaceButton"));
        m_replaceAll = new QPushButton(tr("Replace &All"), this);
        m_replaceAll->setObjectName(QStringLiteral("replaceAllButton"));
        buttons->addWidget(m_replaceOne);
        buttons->addWidget(m_replaceAll);
    }
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();
    left->addWidget(m_matchCase);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // Tab walks the fields top to bottom, then the buttons; not the order the widgets were made in.
    QList<QWidget *> order{m_find, m_replace, m_matchCase, m_findNext, m_replaceOne, m_replaceAll, cancel};
    // The Find kind drops its three null entries here, leaving four widgets and three links in the
    // chain; the Replace kind keeps seven widgets and six links.
    order.removeAll(nullptr);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_find, &QLineEdit::textChanged, this, &TFindReplaceDialog::updateButtons);
    // The field starts empty and has sent no textChanged yet, so the buttons need this first call
    // to start disabled.
    updateButtons();
}

// The replacement is an empty string for the Find kind, which has no such field.
SearchRequest TFindReplaceDialog::request() const
{
    return {m_find->text(), m_replace ? m_replace->text() : QString(), m_matchCase->isChecked()};
}

void TFindReplaceDialog::setFindText(const QString &text)
{
    m_find->setText(text);
}

// Selects the whole search text, so that typing replaces it. The signal goes out after the base
// class has handled the event.
void TFindReplaceDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_find->setFocus();
    m_find->selectAll();
    emit shown();
}

// Runs however the dialog goes away, by Cancel, Escape or a call to hide(), so the owner needs no
// other notice to restore its shortcuts.
void TFindReplaceDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit closed();
}

void TFindReplaceDialog::updateButtons()
{
    const bool any = !m_find->text().isEmpty();
    for (QPushButton *button : {m_findNext, m_replaceOne, m_replaceAll}) {
        if (button)
            button->setEnabled(any);
    }
}

FindReplaceCommands::FindReplaceCommands(QWidget *mainWindow, TzkRichEdit *editor)
    : QObject(mainWindow),
      m_mainWindow(mainWindow),
      m_editor(editor),
      m_findDialog(new TFindReplaceDialog(TFindReplaceDialog::Kind::Find, mainWindow)),
      m_replaceDialog(new TFindReplaceDialog(TFindReplaceDialog::Kind::Replace, mainWindow))
{
    connect(m_findDialog->findNextButton(), &QPushButton::clicked, this, &FindReplaceCommands::FindDialog1Find);
    connect(m_replaceDialog->findNextButton(), &QPushButton::clicked, this, &FindReplaceCommands::ReplaceDialog1Find);
    connect(m_replaceDialog->replaceButton(), &QPushButton::clicked, this, &FindReplaceCommands::ReplaceDialog1Replace);
    connect(m_replaceDialog->replaceAllButton(), &QPushButton::clicked, this,
            &FindReplaceCommands::ReplaceDialog1Replace);
    for (TFindReplaceDialog *dialog : {m_findDialog, m_replaceDialog}) {
        connect(dialog, &TFindReplaceDialog::shown, this, &FindReplaceCommands::FindDialog1Show);
        connect(dialog, &TFindReplaceDialog::closed, this, &FindReplaceCommands::FindDialog1Close);
    }
}

// Null entries are removed because the show and close handlers dereference each action. Call this
// while no dialog is open: the saved shortcuts are matched to this list by index.
void FindReplaceCommands::setClipboardActions(const QList<QAction *> &actions)
{
    m_clipboardActions = actions;
    m_clipboardActions.removeAll(nullptr);
}

// The row order matters: installFindReplace picks the returned actions by index, 0 for find, 1 for
// find next and 2 for replace.
QList<QAction *> FindReplaceCommands::addToMenu(QMenu *search, QAction *before)
{
    return addActionTable<FindReplaceCommands>(
        search, this,
        {
            {{"Find1", "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F), "Find|Find text in the document"},
             &FindReplaceCommands::Find1Click},
            {{"FindNext1", "Find &Next", QKeySequence(Qt::Key_F3), "Find Next|Find the next occurrence of the text"},
             &FindReplaceCommands::FindDialog1Find},
            {{"Replace1", "&Replace...", QKeySequence(Qt::CTRL | Qt::Key_R), "Replace|Find and replace text"},
             &FindReplaceCommands::Replace1Click},
        },
        before);
}

void FindReplaceCommands::openFindDialog()
{
    Find1Click();
}

void FindReplaceCommands::closeFindDialog()
{
    m_findDialog->hide();
}

void FindReplaceCommands::closeReplaceDialog()
{
    m_replaceDialog->hide();
}

void FindReplaceCommands::activateMainWindow()
{
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

// The editor control wraps the widget that takes the keyboard, so the focus goes to that inner
// widget.
void FindReplaceCommands::focusEditor()
{
    m_editor->focusWidget()->setFocus();
}

void FindReplaceCommands::Find1Click()
{
    openDialog(m_findDialog, 360, 106);
}

void FindReplaceCommands::Replace1Click()
{
    openDialog(m_replaceDialog, 351, 178);
}

// Also the target of the Find Next menu action, so F3 searches with the Find dialog's fields even
// while that dialog is hidden, and never with those of the Replace dialog.
void FindReplaceCommands::FindDialog1Find()
{
    findNext(*m_editor, *this, m_findDialog->request());
}

void FindReplaceCommands::ReplaceDialog1Find()
{
    findNextForReplace(*m_editor, *this, m_replaceDialog->request());
}

void FindReplaceCommands::ReplaceDialog1Replace()
{
    // Both replace buttons lead to this slot, and the sender tells them apart; a direct call,
    // which has no sender, counts as a single replace.
    replaceSelected(*m_editor, *this, m_replaceDialog->request(), sender() == m_replaceDialog->replaceAllButton());
}

void FindReplaceCommands::FindDialog1Show()
{
    // The second dialog to open must not save again, or the substitute shortcuts would be recorded
    // as the real ones.
    if (!m_savedShortcuts.isEmpty())
        return;
    for (QAction *action : std::as_const(m_clipboardActions)) {
        m_savedShortcuts << action->shortcut();
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Print));
    }
}

void FindReplaceCommands::FindDialog1Close()
{
    // Both dialogs may be open; the keys come back when the last one closes.
    if (m_findDialog->isVisible() || m_replaceDialog->isVisible() || m_savedShortcuts.isEmpty())
        return;
    // Entry i of the saved list belongs to action i, as both were walked in the same order.
    for (qsizetype i = 0; i < m_clipboardActions.size(); ++i)
        m_clipboardActions[i]->setShortcut(m_savedShortcuts.value(i));
    // An empty list is what marks the shortcuts as restored, so the next show saves them afresh.
    m_savedShortcuts.clear();
}

// With no selection the previous search text stays. The text is set before show(), because the
// show event then selects it.
void FindReplaceCommands::openDialog(TFindReplaceDialog *dialog, int width, int height)
{
    if (m_editor->selLength() > 0)
        dialog->setFindText(m_editor->selectedText());
    const QRect main = m_mainWindow->frameGeometry();
    dialog->resize(width, height);
    // Centres the given size on the main window's frame: with the frame's left edge at 100 and its
    // width 1000, a dialog 360 wide goes to 100 + 640 / 2 = 420.
    dialog->move(main.left() + (main.width() - width) / 2, main.top() + (main.height() - height) / 2);
    dialog->show();
    // A dialog that is already open gets nothing from show(), so these two calls bring it to the
    // front.
    dialog->raise();
    dialog->activateWindow();
}

// The command object is a child of the main window, which deletes it. Both tool buttons must exist
// as QToolButton, since they are used without a check.
void installFindReplace(FeatureHost &main)
{
    auto *commands = new FindReplaceCommands(&main.mainWindow(), main.editor());
    commands->setClipboardActions(
        {main.require(ActionId::Cut1), main.require(ActionId::Copy1), main.require(ActionId::Paste1)});
    const QList<QAction *> items =
        commands->addToMenu(main.menu(TopMenu::Search), main.require(ActionId::SearchSepGoTo));
    QAction *find = items[0];
    QAction *findNext = items[1];
    QAction *replace = items[2];

    auto *butFind = qobject_cast<QToolButton *>(main.button(QStringLiteral("butFind")));
    // setMenu() does not take ownership, so the button is made the menu's parent.
    auto *dropDown = new QMenu(butFind);
    dropDown->addAction(find);
    dropDown->addAction(findNext);
    find->setIcon(themeIcon("edit-find"));
    replace->setIcon(themeIcon("edit-find-replace"));
    butFind->setDefaultAction(find);
    butFind->setMenu(dropDown);
    // The main part of the button triggers find, and the arrow beside it opens the menu.
    butFind->setPopupMode(QToolButton::MenuButtonPopup);
    main.setButtonVisible(butFind->objectName(), true);
    auto *butReplace = qobject_cast<QToolButton *>(main.button(QStringLiteral("butReplace")));
    butReplace->setDefaultAction(replace);
    main.setButtonVisible(butReplace->objectName(), true);

    // These are separate actions without shortcuts; giving them the same keys as the menu bar's
    // actions would make those keys ambiguous to Qt.
    addActionTable<FindReplaceCommands>(
        main.contextMenu(), commands,
        {
            {{ActionId::Find2, "Find...", {}, "Find|Find text in the document"}, &FindReplaceCommands::Find1Click},
            {{"Replace2", "Replace...", {}, "Replace|Find and replace text"}, &FindReplaceCommands::Replace1Click},
        },
        main.require(ActionId::PopupSepEdit));
}
