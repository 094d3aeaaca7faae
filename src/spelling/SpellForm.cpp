/*
 * Shows one stopped-at word at a time and passes the user's choice to the attached session. The
 * session drives the dialog through showWord(), resume() and finished(), while button clicks and
 * double clicks on a suggestion call back into the session with the text to use. Which commands
 * are on is worked out in one place, updateButtons(), from the activation, the session's state,
 * the kind of word and the replacement text, so whatever changes one of these has to lead there. A
 * session must be attached before the first word is shown.
 */
#include "spelling/SpellForm.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kNoSuggestions = QStringLiteral("(no suggestions)");

QPushButton *makeButton(QWidget *parent, const char *name, const char *caption)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QLatin1String(name));
    // A dialog's auto-default button becomes the default when it gets the focus. Turning this off
    // keeps Enter on Change wherever the focus is among the buttons.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TSpellingForm::TSpellingForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellingForm"));
    setWindowTitle(QStringLiteral("Spelling"));
    setModal(false);
    // Closing must not delete the dialog; finished() arranges the deletion instead.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_notFoundLabel = new QLabel(QStringLiteral("Not Found:"), this);
    m_notFoundLabel->setObjectName(QStringLiteral("Label1"));
    m_notFound = new QLineEdit(this);
    m_notFound->setObjectName(QStringLiteral("NotFoundEdit"));
    m_notFound->setReadOnly(true);
    // Tab passes over this field, but its text can still be selected with the mouse and copied.
    m_notFound->setFocusPolicy(Qt::ClickFocus);
    auto *replaceLabel = new QLabel(QStringLiteral("Replace With:"), this);
    replaceLabel->setObjectName(QStringLiteral("Label2"));
    m_replaceWith = new QLineEdit(this);
    m_replaceWith->setObjectName(QStringLiteral("ReplaceWithEdit"));
    replaceLabel->setBuddy(m_replaceWith);
    auto *suggestionsLabel = new QLabel(QStringLiteral("Suggestions:"), this);
    suggestionsLabel->setObjectName(QStringLiteral("Label3"));
    m_suggestions = new QListWidget(this);
    m_suggestions->setObjectName(QStringLiteral("SuggestionsListbox"));
    suggestionsLabel->setBuddy(m_suggestions);

    m_ignore = makeButton(this, "IgnoreButton", "Ignore");
    m_ignoreAll = makeButton(this, "IgnoreAllButton", "Ignore All");
    m_change = makeButton(this, "ChangeButton", "Change");
    m_change->setDefault(true);
    m_changeAll = makeButton(this, "ChangeAllButton", "Change All");
    m_add = makeButton(this, "AddButton", "Add");
    m_autoCorrect = makeButton(this, "AutoCorrectButton", "Auto-Correct");
    m_help = makeButton(this, "HelpButton", "Help");
    m_cancel = makeButton(this, "CancelButton", "Cancel");
    m_undo = makeButton(this, "UndoButton", "Undo");
    m_undo->setEnabled(false);
    m_options = makeButton(this, "OptionsButton", "Options");

    auto *left = new QVBoxLayout;
    left->addWidget(m_notFoundLabel);
    left->addWidget(m_notFound);
    left->addWidget(replaceLabel);
    left->addWidget(m_replaceWith);
    left->addWidget(suggestionsLabel);
    left->addWidget(m_suggestions, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_undo);
    bottom->addWidget(m_options);
    bottom->addStretch(1);
    left->addLayout(bottom);
    auto *right = new QVBoxLayout;
    for (QPushButton *b : {m_ignore, m_ignoreAll, m_change, m_changeAll, m_add, m_autoCorrect})
        right->addWidget(b);
    right->addStretch(1);
    right->addWidget(m_help);
    right->addWidget(m_cancel);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    setFixedClientSize(this, QSize(281, 291));

    // The handlers read m_session when clicked, not when connected, so attach() may follow
    // construction.
    connect(m_ignore, &QPushButton::clicked, this, [this] { m_session->ignore(); });
    connect(m_ignoreAll, &QPushButton::clicked, this, [this] { m_session->ignoreAll(); });
    connect(m_change, &QPushButton::clicked, this, [this] { m_session->change(m_replaceWith->text()); });
    connect(m_changeAll, &QPushButton::clicked, this, [this] { m_session->changeAll(m_replaceWith->text()); });
    connect(m_add, &QPushButton::clicked, this, [this] { m_session->add(); });
    connect(m_autoCorrect, &QPushButton::clicked, this, [this] { m_session->autoCorrect(m_replaceWith->text()); });
    connect(m_undo, &QPushButton::clicked, this, [this] { m_session->undo(); });
    connect(m_options, &QPushButton::clicked, this, &TSpellingForm::optionsRequested);
    connect(m_help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic::SpellDialog); });
    connect(m_cancel, &QPushButton::clicked, this, &TSpellingForm::reject);
    connect(m_replaceWith, &QLineEdit::textChanged, this, &TSpellingForm::ReplaceWithEditChange);
    // Both signals are needed: a click on the row already current brings its text back after the
    // user typed over it, while currentItemChanged follows the arrow keys.
    connect(m_suggestions, &QListWidget::itemClicked, this, &TSpellingForm::SuggestionsListboxClick);
    connect(m_suggestions, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        SuggestionsListboxClick(item);
    });
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &TSpellingForm::SuggestionsListboxDblClick);
}

void TSpellingForm::resume()
{
    // The question's box gave the activation back to the main window.
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

void TSpellingForm::showWord(const QString &text, bool repeated)
{
    m_notFound->setText(text);
    // m_repeated must be set before the replacement text is, because the textChanged handler reads
    // it.
    if (repeated != m_repeated) {
        m_repeated = repeated;
        m_notFoundLabel->setText(repeated ? QStringLiteral("Repeated Word") : QStringLiteral("Not Found"));
    }
    // Clearing and filling the list changes its current item, which would write into the
    // replacement field through SuggestionsListboxClick(). The field is set explicitly below
    // instead.
    const QSignalBlocker blockList(m_suggestions);
    m_suggestions->clear();
    m_hasSuggestions = false;
    if (repeated) {
        // The first of the two words.
        m_replaceWith->setText(text.left(text.size() / 2));
    } else {
        const QStringList suggestions = m_session->suggestions();
        m_hasSuggestions = !suggestions.isEmpty();
        if (m_hasSuggestions) {
            m_suggestions->addItems(suggestions);
            m_suggestions->setCurrentRow(0);
            m_replaceWith->setText(suggestions.first());
        } else {
            m_replaceWith->clear();
            auto *none = new QListWidgetItem(kNoSuggestions, m_suggestions);
            // Without the enabled flag the line cannot be chosen, and both list handlers test that
            // flag before using an item's text.
            none->setFlags(Qt::NoItemFlags);
        }
    }
    // Needed even though textChanged also updates the buttons: that signal does not come when the
    // text stays the same, and its handler does nothing for a repeated word.
    updateButtons();
    if (isVisible())
        avoidWord();
}

void TSpellingForm::updateButtons()
{
    // Being false without a session, this also guards the canUndo() call below.
    const bool on = m_active && m_session && m_session->isRunning();
    const bool text = !m_replaceWith->text().isEmpty();
    const bool custom = m_session && m_session->hasCustomDictionary();
    m_undo->setEnabled(on && m_session->canUndo());
    m_options->setEnabled(on);
    m_ignore->setEnabled(on);
    // A repeated word can be changed whatever the field holds, as the field is locked then;
    // otherwise an empty replacement turns Change off.
    m_change->setEnabled(on && (m_repeated || text));
    m_replaceWith->setEnabled(on && !m_repeated);
    m_suggestions->setEnabled(on && !m_repeated && m_hasSuggestions);
    m_ignoreAll->setEnabled(on && !m_repeated);
    m_changeAll->setEnabled(on && !m_repeated && text);
    m_add->setEnabled(on && !m_repeated && custom);
    // Auto-Correct needs a custom dictionary as well as a replacement text.
    m_autoCorrect->setEnabled(on && !m_repeated && custom && text);
}

void TSpellingForm::ReplaceWithEditChange()
{
    if (!m_repeated)
        updateButtons();
}

void TSpellingForm::SuggestionsListboxClick(QListWidgetItem *item)
{
    // The item is null when the list loses its current row.
    if (item && (item->flags() & Qt::ItemIsEnabled))
        m_replaceWith->setText(item->text());
}

// Double-clicking stands for Change, so it obeys that button's enabled state.
void TSpellingForm::SuggestionsListboxDblClick(QListWidgetItem *item)
{
    // "(no suggestions)" is no word: it never goes into the text.
    if (!item || !(item->flags() & Qt::ItemIsEnabled) || !m_change->isEnabled())
        return;
    m_replaceWith->setText(item->text());
    // text() returns a string of its own, which stays valid during the call. The item itself must
    // not be used afterwards, since showWord() deletes the list's items.
    m_session->change(item->text());
}

void TSpellingForm::finished()
{
    // Set before hiding, so that a later reject() no longer reaches the session. Deletion waits
    // for the event loop, letting a handler of this dialog that is still running return to a
    // living object.
    m_done = true;
    hide();
    deleteLater();
}

void TSpellingForm::avoidWord()
{
    if (!m_locator)
        return;
    const QRect globalRect = m_locator();
    // Under the word, or above it when there is no room below; never over it.
    const QScreen *screen = QGuiApplication::screenAt(globalRect.center());
    // No screen is found when the middle of the word lies outside them all.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    QRect frame = frameGeometry();
    // A visible dialog stays where the user put it unless it comes within 4 pixels of the word. A
    // hidden one is placed in any case.
    if (isVisible() && !frame.intersects(globalRect.adjusted(-4, -4, 4, 4)))
        return;
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow, when the dialog is wider than the screen.
    const int x = std::clamp(globalRect.left(), area.left(), std::max(area.left(), area.right() - frame.width()));
    int y = globalRect.bottom() + 24;
    // With a word from 880 to 900, a dialog 330 high and a screen ending at 1079, y starts at 924;
    // 924 + 330 = 1254 is too low, so it becomes 880 - 24 - 330 = 526.
    if (y + frame.height() > area.bottom())
        y = std::max(area.top(), globalRect.top() - 24 - frame.height());
    move(x, y);
}

bool TSpellingForm::event(QEvent *event)
{
    // Both events go on to QDialog after the buttons are updated.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        m_active = event->type() == QEvent::WindowActivate;
        updateButtons();
    }
    return QDialog::event(event);
}

void TSpellingForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpTopic::SpellDialog);
        return;
    }
    // The base class handles Enter for the default button and Esc for reject().
    QDialog::keyPressEvent(event);
}

// While a check is attached and not finished, the dialog only tells the session and does not hide
// itself here; hiding belongs to finished().
void TSpellingForm::reject()
{
    // Cancel, Esc and the close box: the check stops.
    if (!m_done && m_session)
        m_session->cancel();
    else
        QDialog::reject();
}
