/*
 * Shows the templates of a CodeTemplateStore in a sorted two-column list, with the selected one's
 * code in a read-only pane below. Each row carries its whole template, so the handlers rebuild a
 * CodeTemplate from the row instead of asking the store again. Add, Edit and Delete go to the
 * store first and touch the list only when that succeeds. After a change the rows are sorted and
 * the pane and buttons are refreshed by an explicit call, because the selection signal alone does
 * not cover every case.
 */
#include "html/CodeTemplates.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"
#include "platform/PromptService.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr HelpTopic kHelpTopic = HelpTopic::CodeTemplates;
// Keeps the code on column 0 of the row beside the keyword text, where the list does not display
// it.
constexpr int kCodeRole = Qt::UserRole;

} // namespace

TCTemp::TCTemp(CodeTemplateStore &store, TemplateEditor edit, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_store(store), m_edit(std::move(edit))
{
    setObjectName(QStringLiteral("CTemp"));
    setWindowTitle(QStringLiteral("Code Templates"));
    if (parent) {
        // Only the family comes from the parent; the size and weight stay those of the dialog's
        // own font.
        QFont face = font();
        face.setFamily(parent->font().family());
        setFont(face);
    }

    // One paragraph that wraps at the dialog's width, whatever the font.
    auto *label = new QLabel(QStringLiteral("Code Templates allow you to type a short keyword into a document and "
                                            "press Ctrl+E to automatically expand it to the code it represents ."),
                             this);
    label->setObjectName(QStringLiteral("Label14"));
    label->setWordWrap(true);

    Codelist = new QTreeWidget(this);
    Codelist->setObjectName(QStringLiteral("Codelist"));
    Codelist->setHeaderLabels({QStringLiteral("Keyword"), QStringLiteral("Description")});
    Codelist->setRootIsDecorated(false);
    Codelist->setSelectionBehavior(QAbstractItemView::SelectRows);
    Codelist->setSelectionMode(QAbstractItemView::SingleSelection);
    Codelist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are ordered by sortAndFit alone. With sorting switched on, setting a row's text could
    // move it while it is still being filled.
    Codelist->setSortingEnabled(false);
    Codelist->header()->setSectionsClickable(false);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette face = Memo->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Memo->setPalette(face);
    Memo->viewport()->setCursor(Qt::ArrowCursor);
    // Mouse events of a scroll area arrive at its viewport, so the filter has to sit there and not
    // on Memo itself.
    Memo->viewport()->installEventFilter(this);

    butAdd = new QPushButton(QStringLiteral("&Add..."), this);
    butAdd->setObjectName(QStringLiteral("butAdd"));
    butEdit = new QPushButton(QStringLiteral("&Edit..."), this);
    butEdit->setObjectName(QStringLiteral("butEdit"));
    butDelete = new QPushButton(QStringLiteral("&Delete"), this);
    butDelete->setObjectName(QStringLiteral("butDelete"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setDefault(true);
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Button3"));
    // Buttons in a QDialog are auto-default, and a focused one would take over Enter. Turning that
    // off leaves Enter with Close.
    for (QPushButton *button : {butAdd, butEdit, butDelete, help})
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(butAdd);
    buttons->addWidget(butEdit);
    buttons->addWidget(butDelete);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Codelist, 3);
    layout->addWidget(Memo, 2);
    layout->addLayout(buttons);
    setFixedClientSize(this, QSize(482, 385));

    connect(butAdd, &QPushButton::clicked, this, &TCTemp::butAddClick);
    connect(butEdit, &QPushButton::clicked, this, &TCTemp::butEditClick);
    connect(butDelete, &QPushButton::clicked, this, &TCTemp::butDeleteClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
    connect(Codelist, &QTreeWidget::itemSelectionChanged, this, &TCTemp::CodelistSelectItem);
    connect(Codelist, &QTreeWidget::itemDoubleClicked, this, &TCTemp::butEditClick);
    installEventFilter(this);

    // Comes last because it uses the list, the pane and the buttons created above.
    loadTemplates();
}

void TCTemp::loadTemplates()
{
    Codelist->clear();
    for (const CodeTemplate &entry : m_store.templates())
        addRow(entry);
    sortAndFit();
    // An empty list gives a null item here, which showRow ignores.
    showRow(Codelist->topLevelItem(0));
    // With no rows there is no selection change to react to, so this call is what clears the pane
    // and disables Edit and Delete.
    CodelistSelectItem();
}

QTreeWidgetItem *TCTemp::addRow(const CodeTemplate &entry)
{
    auto *row = new QTreeWidgetItem(Codelist);
    setRow(row, entry);
    return row;
}

void TCTemp::setRow(QTreeWidgetItem *row, const CodeTemplate &entry)
{
    row->setText(0, entry.keyword);
    row->setText(1, entry.description);
    row->setData(0, kCodeRole, entry.code);
}

QTreeWidgetItem *TCTemp::selectedRow() const
{
    QTreeWidgetItem *row = Codelist->currentItem();
    // The current item can be unselected, so being current is not enough to act on it.
    return row && row->isSelected() ? row : nullptr;
}

void TCTemp::rowStored(QTreeWidgetItem *row)
{
    sortAndFit();
    showRow(row);
    Codelist->setFocus();
    // After an edit the same row may still be selected, so no signal fires and the pane would keep
    // the old code without this call.
    CodelistSelectItem();
}

CodeTemplate TCTemp::rowTemplate(const QTreeWidgetItem *row)
{
    return {row->text(0), row->text(1), row->data(0, kCodeRole).toString()};
}

void TCTemp::showRow(QTreeWidgetItem *row)
{
    if (!row)
        return;
    Codelist->setCurrentItem(row);
    row->setSelected(true);
    Codelist->scrollToItem(row);
}

void TCTemp::sortAndFit()
{
    Codelist->sortItems(0, Qt::AscendingOrder);
    // Without rows there are no contents to measure, so fixed widths keep both columns readable.
    if (Codelist->topLevelItemCount() == 0) {
        Codelist->setColumnWidth(0, 80);
        Codelist->setColumnWidth(1, 350);
    } else {
        Codelist->resizeColumnToContents(0);
        Codelist->resizeColumnToContents(1);
    }
}

void TCTemp::CodelistSelectItem()
{
    const QList<QTreeWidgetItem *> selected = Codelist->selectedItems();
    const bool any = !selected.isEmpty();
    Memo->setPlainText(any ? codetemp::editableCode(rowTemplate(selected.first()).code) : QString());
    butEdit->setEnabled(any);
    butDelete->setEnabled(any);
}

bool TCTemp::keywordInList(const QString &keyword, const QTreeWidgetItem *except) const
{
    for (int i = 0; i < Codelist->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = Codelist->topLevelItem(i);
        // Only the row's side is upper-cased, so the caller must pass the keyword already in upper
        // case: a row "tbl" matches "TBL" but not "tbl".
        if (row != except && row->text(0).toUpper() == keyword)
            return true;
    }
    return false;
}

void TCTemp::butAddClick()
{
    // An empty result means nothing was stored, and the list stays as it is.
    const std::optional<CodeTemplate> made = editTemplateUntilStored(
        TemplateFields{}, false, m_edit, [this](const QString &keyword) { return keywordInList(keyword, nullptr); },
        [this](const CodeTemplate &entry) { return m_store.write(entry.keyword, entry.description, entry.code); },
        prompts());
    if (made)
        rowStored(addRow(*made));
}

void TCTemp::butEditClick()
{
    QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    const CodeTemplate old = rowTemplate(row);
    // The edited row is left out of the duplicate check, or keeping its keyword would count as a
    // clash with itself. The old values are copied beforehand so that replaceTemplate knows which
    // entry to replace.
    const std::optional<CodeTemplate> made = editTemplateUntilStored(
        TemplateFields{old.keyword, old.description, old.code}, true, m_edit,
        [this, row](const QString &keyword) { return keywordInList(keyword, row); },
        [this, &old](const CodeTemplate &entry) { return replaceTemplate(m_store, old, entry); }, prompts());
    if (!made)
        return;
    setRow(row, *made);
    rowStored(row);
}

void TCTemp::butDeleteClick()
{
    QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    const CodeTemplate entry = rowTemplate(row);
    // Any answer other than Yes, such as closing the prompt, keeps the template.
    if (prompts().message(QStringLiteral("Delete Code Template"),
                          QStringLiteral("Are you sure you want to delete the code template named ") + entry.keyword
                              + QStringLiteral("?      "),
                          MsgIcon::Question, MsgYes | MsgNo)
        != MsgYes)
        return;
    // The store is changed before the row goes, so after a failure the list still shows the
    // template.
    const Result<void> erased = m_store.erase(entry.keyword, entry.description);
    if (!erased.ok()) {
        prompts().message(QStringLiteral("Code Templates"),
                          QStringLiteral("The code template could not be deleted.      \r\n") + erased.error()
                              + QStringLiteral("      "),
                          MsgIcon::Warning, MsgOk);
        return;
    }
    // Deleting a QTreeWidgetItem also takes it out of its tree; row must not be used after this.
    delete row;
    sortAndFit();
    CodelistSelectItem();
}

bool TCTemp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        // A click hands the focus back to the list, and returning false still lets the viewport
        // receive the event.
        Codelist->setFocus();
        return false;
    }
    if (watched == this && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        ShowHelpTopic(kHelpTopic);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
