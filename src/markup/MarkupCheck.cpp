/*
 * Shows the findings of a markup check in a docked list and keeps each one pointing at its place
 * while the text is edited. TidyCommands runs the check and its signals fill the panel or hide it.
 * For the tracking, the editor announces an edit before making it; the panel notes the place and
 * the text length, and moves its positions by the difference in length once the edit is done. An
 * edit also marks a visible list as out of date. The rows hold only an index into the position
 * list, so the two are always rebuilt together.
 */
#include "markup/MarkupCheck.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "controls/ThemeIcon.h"
#include "editor/zkRichEdit.h"
#include "help/HelpWindow.h"
#include "markup/TidyCommands.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTreeWidget>

namespace {

const QString kTitle = QStringLiteral("Markup Check");
// Storing an index rather than the position lets the positions shift without touching any row.
constexpr int kRowRole = Qt::UserRole; // the row's index into the positions

} // namespace

TMarkupCheckPanel::TMarkupCheckPanel(TzkRichEdit &editor, QWidget *parent)
    : QDockWidget(kTitle, parent), m_editor(editor), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("MarkupCheck"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    m_list->setObjectName(QStringLiteral("MarkupCheckList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Position"), QStringLiteral("Message")});
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    // Lets eventFilter() see the list's keys before the list does.
    m_list->installEventFilter(this);
    setWidget(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this, &TMarkupCheckPanel::goToFinding);
    // Only the place is needed from the signal; the amount of change is taken from the text length
    // later.
    connect(&editor, &TzkRichEdit::aboutToEdit, this, [this](int position, int, int) { editComing(position); });
    // Positions are brought up to date even while the panel is hidden; only the title change
    // depends on its being visible.
    connect(&editor, &TzkRichEdit::textChanged, this, [this] {
        applyEdit();
        if (isVisible() && !m_positions.isEmpty())
            setOutOfDate(true);
    });
    hide();
}

void TMarkupCheckPanel::showFindings(const QList<MarkupFinding> &findings, int leftOut)
{
    const QIcon error = themeIcon("dialog-error", QStyle::SP_MessageBoxCritical);
    const QIcon warning = themeIcon("dialog-warning", QStyle::SP_MessageBoxWarning);
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    m_positions.clear();
    // An edit still pending belongs to the old positions and must not shift the new ones.
    m_editAt = -1;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(findings.size() + 1);
    for (const MarkupFinding &finding : findings) {
        auto *row = new QTreeWidgetItem({finding.where(), finding.text()});
        row->setIcon(0, finding.level == MarkupFinding::Level::Error ? error : warning);
        // The size before the append is the index of the position added next: 0 for the first row,
        // 1 for the second.
        row->setData(0, kRowRole, int(m_positions.size()));
        m_positions.append(finding.position);
        rows.append(row);
    }
    if (leftOut > 0) {
        auto *row = new QTreeWidgetItem({QString(), QStringLiteral("... and %1 more").arg(leftOut)});
        // The row can't be selected and carries no index, so goToFinding() passes over it.
        row->setFlags(Qt::ItemIsEnabled);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    m_list->setUpdatesEnabled(true);
    setOutOfDate(false);
    show();
    raise();
    // exchange returns the old flag and sets it, so a height the user chooses later is kept. A
    // window 900 high gives the panel 300; one 180 high gives it 80, the least allowed.
    if (!std::exchange(m_placed, true)) {
        // The first time, a third of the window: the editor keeps most of it.
        if (auto *window = qobject_cast<QMainWindow *>(parentWidget()))
            window->resizeDocks({this}, {std::max(80, window->height() / 3)}, Qt::Vertical);
    }
    m_list->setFocus();
    // On an empty list topLevelItem(0) is null, which simply leaves no current row.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

void TMarkupCheckPanel::setOutOfDate(bool outOfDate)
{
    m_outOfDate = outOfDate;
    setWindowTitle(outOfDate ? kTitle + QStringLiteral(" (out of date: F9 checks again)") : kTitle);
}

// Notes where an edit begins and how long the text is before it. Without findings there is nothing
// to move, so the length is not even asked for.
void TMarkupCheckPanel::editComing(int position)
{
    if (m_positions.isEmpty())
        return;
    // The edit before this one is done by now: the length tells what it changed.
    applyEdit();
    m_editAt = position;
    m_lengthBefore = m_editor.textLength();
}

// Does nothing unless an edit is pending, and clears the mark afterwards, so calling it from
// several places never counts an edit twice.
void TMarkupCheckPanel::applyEdit()
{
    if (m_editAt < 0)
        return;
    // The difference is negative for a deletion: a text going from 100 to 97 characters passes -3,
    // and one growing to 105 passes 5.
    shiftPositions(m_positions, m_editAt, m_editor.textLength() - m_lengthBefore);
    m_editAt = -1;
}

void TMarkupCheckPanel::goToFinding()
{
    const QTreeWidgetItem *row = m_list->currentItem();
    if (!row || !row->data(0, kRowRole).isValid())
        return;
    // An edit may still be pending here, and the jump needs the position as it is now.
    applyEdit();
    // A length of 0 sets the caret without selecting anything.
    m_editor.setSelection(m_positions.value(row->data(0, kRowRole).toInt()), 0);
    m_editor.ensureCaretVisible();
    m_editor.focusWidget()->setFocus();
}

bool TMarkupCheckPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::ShortcutOverride) {
        // Escape and F1 are the list's own, before the main window's shortcuts.
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_F1) && key->modifiers() == Qt::NoModifier) {
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which the
            // branch below then handles, instead of triggering a shortcut.
            key->accept();
            return true;
        }
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            hide();
            // Hiding the list would otherwise leave the keyboard without a sensible place to go on
            // typing.
            m_editor.focusWidget()->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowHelpTopic(HelpTopic::CheckMarkup);
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

namespace {

/** The two Tools commands with the list they fill. */
class MarkupCheckCommands : public QObject
{
public:
    // The main window owns both this object and the panel. The status callback keeps a reference
    // to host, which must therefore outlive the commands. The XML closing setting is asked through
    // a function, so a later change of it is seen.
    explicit MarkupCheckCommands(FeatureHost &host)
        : QObject(&host.mainWindow()), m_panel(new TMarkupCheckPanel(*host.editor(), &host.mainWindow())),
          m_commands(*host.editor(), [&host](const QString &text) { host.showStatus(text); },
                     [] { return settings().xmlClosing; }, this)
    {
        host.addPanel(m_panel);
        m_panel->hide();
        connect(&m_commands, &TidyCommands::checked, m_panel, &TMarkupCheckPanel::showFindings);
        // A clean result only hides the panel; its old rows stay until the next findings replace
        // them.
        connect(&m_commands, &TidyCommands::checkedClean, m_panel, &QWidget::hide);
    }

    void CheckMarkup1Click() { m_commands.CheckMarkup1Click(); }
    void TidyUpMarkup1Click() { m_commands.TidyUpMarkup1Click(); }

private:
    TMarkupCheckPanel *m_panel;
    TidyCommands m_commands;
};

} // namespace

void installMarkupCheck(FeatureHost &host)
{
    // Not deleted here, since the constructor makes it a child of the main window.
    auto *commands = new MarkupCheckCommands(host);
    using Row = MenuCommandRow<MarkupCheckCommands>;
    QMenu *tools = host.menu(TopMenu::Tools);
    // After Spell Check and its separator, before the rest of the menu.
    const qsizetype afterSpelling = tools->actions().indexOf(host.require(ActionId::CheckSpelling1)) + 2;
    // With Check Spelling at index 3 and its separator at 4, the new rows go before the action at
    // 5. If the menu ends there, value() gives null instead of reading past the end. The empty Row
    // closes the group.
    addActionTable<MarkupCheckCommands>(tools, commands, {
        Row{{"CheckMarkup1", "Check &Markup", QKeySequence(Qt::Key_F9), "Check Markup|List the markup problems HTML Tidy finds in the document"},
            &MarkupCheckCommands::CheckMarkup1Click},
        Row{{"TidyUpMarkup1", "&Tidy Up Markup", {}, "Tidy Up Markup|Replace the selection or document with the markup HTML Tidy cleans up"},
            &MarkupCheckCommands::TidyUpMarkup1Click},
        Row{},
    }, tools->actions().value(afterSpelling));
}
