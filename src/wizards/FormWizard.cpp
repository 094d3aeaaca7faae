#include "wizards/FormWizard.h"

#include "help/HelpWindow.h"
#include "app/Settings.h"
#include "controls/ThemeIcon.h"
#include "html/AutoCompLists.h"
#include "platform/AppPaths.h"
#include "platform/TextFile.h"
#include "web/PreviewFile.h"
#include "web/SafeWebPage.h"
#include "wizards/FrmArea.h"
#include "wizards/FrmButton.h"
#include "wizards/FrmCheckbox.h"
#include "wizards/FrmField.h"
#include "wizards/FrmHidden.h"
#include "wizards/FrmRBGroup.h"
#include "wizards/FrmSelect.h"
#include "wizards/FrmSubmit.h"
#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

constexpr int kRowHeight = 24;
constexpr int kCaptionLeft = 28;
constexpr int kListWidth = 140;
constexpr int kListMinimum = 105;

// There is no default label, so a compiler can warn when a new kind has no icon here; a value
// outside the enum ends in an empty icon.
QIcon kindIcon(FormFieldKind kind)
{
    switch (kind) {
    case FormFieldKind::Hidden:
        return themeIcon({"view-conceal", "view-hidden"});
    case FormFieldKind::Text:
        return themeIcon({"insert-text", "edit-select-all"});
    case FormFieldKind::Area:
        return themeIcon({"format-text-plaintext", "text-x-generic"});
    case FormFieldKind::Checkbox:
        return themeIcon({"checkbox-checked", "checkbox"});
    case FormFieldKind::RadioGroup:
        return themeIcon({"radio-checked", "radio"});
    case FormFieldKind::Select:
        return themeIcon({"view-list", "view-list-bullet"});
    case FormFieldKind::Button:
        return themeIcon({"input-mouse", "media-playback-start"});
    case FormFieldKind::SubmitReset:
        return themeIcon({"mail-send", "document-send", "go-next"});
    }
    return {};
}

/** A tooltip that names the control's key: "Move Up (Ctrl+Up)". */
QString withKey(const QString &tip, const QKeySequence &key)
{
    return QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText));
}

/** The field list's rows: button face, the kind's icon at the left, the caption bold when focused. */
class FieldRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Measured in bold even for a row drawn plain, so that a caption still fits when selecting
        // its row makes it bold.
        QFont bold = option.font;
        bold.setBold(true);
        const int text = QFontMetrics(bold).horizontalAdvance(index.data().toString());
        // A caption 60 pixels wide in bold asks for 28 + 60 + 4 = 92 pixels. The height is 24
        // unless the font needs more: one 22 pixels high gives 26.
        return {kCaptionLeft + text + 4, std::max(kRowHeight, QFontMetrics(bold).height() + 4)};
    }

    // Draws the row without calling the base class, so the style's own selection and focus marks
    // don't appear. save() and restore() keep the font and pen from carrying over into the next
    // row.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->fillRect(option.rect, option.palette.color(QPalette::Button));
        // Selected counts as focused, so the current field stays bold while the keyboard focus is
        // elsewhere in the wizard.
        const bool focused = option.state & QStyle::State_HasFocus || option.state & QStyle::State_Selected;
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect.adjusted(0, 0, 0, -1), option.palette.color(QPalette::Midlight));
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const int side = 16;
        // The 16-pixel icon is centred in the 28 pixels before the caption, which leaves (28 - 16)
        // / 2 = 6 pixels on either side.
        icon.paint(painter, QRect(option.rect.left() + (kCaptionLeft - side) / 2,
                                  option.rect.top() + (option.rect.height() - side) / 2, side, side));
        QFont font = option.font;
        font.setBold(focused);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::ButtonText));
        painter->drawText(option.rect.adjusted(kCaptionLeft, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data().toString());
        painter->restore();
    }
};

} // namespace

TFrmWizard::TFrmWizard(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmWizard"));
    setWindowTitle(QStringLiteral("Form Wizard"));
    takeOwnerFace(this, parent);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildPage1());
    m_pages->addWidget(buildPage2());

    // Not pressed by Enter: Enter on page 1 is Next through the boxes' filter.
    Button1 = wizardButton("&Help", "Button1", this);
    Button2 = wizardButton("Cancel", "Button2", this);
    butNext = wizardButton("&Next >>", "butNext", this);
    connect(Button1, &QPushButton::clicked, this, &TFrmWizard::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(butNext, &QPushButton::clicked, this, &TFrmWizard::butNextClick);
    // The preview comes last in the tab order: it keeps Tab for the fields of its page.
    setTabOrder(butNext, Browser);

    layOutWizard(this, m_pages, Button1, {Button2, butNext});
    resize(640, 460);
}

TFrmWizard::~TFrmWizard()
{
    // The view goes before its page, and the page file with the wizard.
    delete Browser;
    Browser = nullptr;
    // The page answers its pending scripts as it goes: while the wizard is still whole, and told
    // to do nothing.
    m_closing = true;
    delete m_page;
    m_page = nullptr;
    releasePreviewFile(m_previewFile);
}

QWidget *TFrmWizard::buildPage1()
{
    auto *page = named(new QWidget, "TabSheet1");
    EdName = named(new QLineEdit(page), "EdName");
    EdID = named(new QLineEdit(page), "EdID");
    EdAction = named(new QLineEdit(page), "EdAction");
    ComboTarget = named(new QComboBox(page), "ComboTarget");
    ComboTarget->setEditable(true);
    ComboTarget->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"),
                           QStringLiteral("_new"), QStringLiteral("_parent")});
    ComboTarget->addItems(rememberedTargets().entries());
    ComboTarget->setCurrentIndex(-1);
    ComboTarget->setEditText(QString());
    ComboMethod = named(new QComboBox(page), "ComboMethod");
    ComboMethod->addItems({QStringLiteral("POST"), QStringLiteral("GET")});
    ComboType = named(new QComboBox(page), "ComboType");
    ComboType->setEditable(true);
    ComboType->addItems({QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("multipart/form-data"),
                         QStringLiteral("text/plain")});
    ComboType->setCurrentIndex(-1);
    ComboType->setEditText(QString());
    EdSubmit = named(new QLineEdit(page), "EdSubmit");
    cbTable = named(new QCheckBox(QStringLiteral("Create form as t&wo-column table"), page), "cbTable");
    cbTable->setChecked(true);

    auto *form = new QFormLayout;
    const auto row = [form, page](const char *caption, QWidget *box) {
        auto *label = new QLabel(QString::fromUtf8(caption), page);
        label->setBuddy(box);
        form->addRow(label, box);
    };
    row("Form na&me:", EdName);
    row("Form I&D:", EdID);
    row("&Action URL:", EdAction);
    row("Action &target:", ComboTarget);
    row("Action m&ethod:", ComboMethod);
    row("MIME t&ype:", ComboType);
    row("On su&bmit:", EdSubmit);
    form->addRow(QString(), cbTable);
    for (QWidget *box : {static_cast<QWidget *>(EdName), static_cast<QWidget *>(EdID),
                         static_cast<QWidget *>(EdAction), static_cast<QWidget *>(ComboTarget),
                         static_cast<QWidget *>(ComboMethod), static_cast<QWidget *>(ComboType),
                         static_cast<QWidget *>(EdSubmit)}) {
        box->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
        box->installEventFilter(this);
    }
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

QWidget *TFrmWizard::buildPage2()
{
    auto *page = named(new QWidget, "TabSheet2");
    ControlBar1 = named(new QToolBar(page), "ControlBar1");
    ControlBar1->setIconSize(QSize(16, 16));
    // The glyph buttons take the focus and have keys, named in their tooltips: Ctrl with the
    // field's place on the bar, F5 for the refresh.
    const auto tool = [this](const char *name, const char *tip, const QIcon &icon, const QKeySequence &key,
                             void (TFrmWizard::*slot)()) {
        QAction *a = ControlBar1->addAction(icon, QString::fromUtf8(tip), this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setToolTip(withKey(a->text(), key));
        ControlBar1->widgetForAction(a)->setFocusPolicy(Qt::TabFocus);
        return a;
    };
    const auto field = [&tool](const char *name, const char *tip, FormFieldKind kind, void (TFrmWizard::*slot)()) {
        tool(name, tip, kindIcon(kind), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + int(kind))), slot);
    };
    field("Hidden", "Hidden Field", FormFieldKind::Hidden, &TFrmWizard::HiddenClick);
    field("Field", "Text Field", FormFieldKind::Text, &TFrmWizard::TextField1Click);
    field("Area", "Multiline Text Area", FormFieldKind::Area, &TFrmWizard::AreaClick);
    field("Cbox", "Checkbox", FormFieldKind::Checkbox, &TFrmWizard::CboxClick);
    field("Radio", "Radio Button Group", FormFieldKind::RadioGroup, &TFrmWizard::RadioClick);
    field("Select", "Select List", FormFieldKind::Select, &TFrmWizard::SelectClick);
    field("Button", "Button", FormFieldKind::Button, &TFrmWizard::ButtonClick);
    field("Submit", "Submit/Reset Buttons", FormFieldKind::SubmitReset, &TFrmWizard::SubmitClick);
    ControlBar1->addSeparator();
    tool("butRefresh", "Refresh Browser", themeIcon("view-refresh", QStyle::SP_BrowserReload), QKeySequence(Qt::Key_F5),
         &TFrmWizard::RefreshBrowser1Click);

    m_page = new TSafeWebPage(this);
    m_page->setHoldPage(true);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] { m_loading = false; });
    Browser = named(new QWebEngineView(page), "Browser");
    Browser->setPage(m_page);
    Browser->setContextMenuPolicy(Qt::NoContextMenu);
    Browser->setMinimumSize(240, 200);

    auto *listPanel = named(new QWidget(page), "Panel3");
    // Glyph buttons with their names and keys as tooltips: the list is narrow. The keys work in
    // the list, so that typing in the preview's fields moves or deletes nothing.
    Tree = named(new QListWidget(listPanel), "Tree");
    const auto listButton = [this, listPanel](const char *caption, const char *name, QIcon icon,
                                              const QKeySequence &key, void (TFrmWizard::*slot)()) {
        auto *b = named(new QToolButton(listPanel), name);
        b->setText(QString::fromUtf8(caption));
        b->setToolTip(withKey(b->text(), key));
        b->setIcon(icon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QToolButton::clicked, this, slot);
        connect(new QShortcut(key, Tree, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, b,
                &QToolButton::click);
        return b;
    };
    butUp = listButton("Move Up", "butUp", themeIcon("go-up", QStyle::SP_ArrowUp), QKeySequence(Qt::CTRL | Qt::Key_Up),
                       &TFrmWizard::butUpClick);
    butDown = listButton("Move Down", "butDown", themeIcon("go-down", QStyle::SP_ArrowDown),
                         QKeySequence(Qt::CTRL | Qt::Key_Down), &TFrmWizard::butDownClick);
    butDelete = listButton("Delete", "butDelete", themeIcon("edit-delete", QStyle::SP_TrashIcon),
                           QKeySequence(Qt::Key_Delete), &TFrmWizard::butDeleteClick);
    // The buttons stand above the list and come before it in the tab order.
    setTabOrder(butDelete, Tree);
    Tree->setItemDelegate(new FieldRowDelegate(Tree));
    Tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    Tree->setUniformItemSizes(true);
    QPalette face = Tree->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Tree->setPalette(face);
    connect(Tree, &QListWidget::currentRowChanged, this, &TFrmWizard::TreeFocusChanging);
    // Down in the middle, Up on its left and Delete on its right, 4 pixels apart, centred.
    auto *listButtons = new QHBoxLayout;
    listButtons->setSpacing(4);
    listButtons->addStretch(1);
    listButtons->addWidget(butUp);
    listButtons->addWidget(butDown);
    listButtons->addWidget(butDelete);
    listButtons->addStretch(1);
    auto *listColumn = new QVBoxLayout(listPanel);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->addLayout(listButtons);
    listColumn->addWidget(Tree, 1);
    listPanel->setMinimumWidth(std::max(kListMinimum, listButtons->minimumSize().width()));

    auto *splitter = named(new QSplitter(Qt::Horizontal, page), "Splitter1");
    splitter->addWidget(Browser);
    splitter->addWidget(listPanel);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({480, std::max(kListWidth, listPanel->minimumWidth())});

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(ControlBar1);
    layout->addWidget(splitter, 1);
    showList();
    return page;
}

int TFrmWizard::page() const
{
    return m_pages->currentIndex() + 1;
}

// The layout is taken from m_tableLayout, not from the check box: it is the value fixed on leaving
// page 1, which the preview and the field dialogs use too. Before that it is the default, true,
// whatever the box says.
FormAttributes TFrmWizard::attributes() const
{
    FormAttributes a;
    a.name = EdName->text();
    a.id = EdID->text();
    a.action = EdAction->text();
    a.target = ComboTarget->currentText();
    a.method = ComboMethod->currentText();
    a.encType = ComboType->currentText();
    a.onSubmit = EdSubmit->text();
    a.tableLayout = m_tableLayout;
    return a;
}

void TFrmWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (page() == 1)
        EdName->setFocus();
}

void TFrmWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        Button1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrmWizard::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in any box of page 1 is "Next >>" and goes no further.
    if (event->type() == QEvent::KeyPress && page() == 1) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            butNextClick();
            // Returning true ends the event here. Passed on, the same key press could still act on
            // the box or the dialog after the page has changed.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// One button is both Next and Finish. No button leads back from page 2, so m_tableLayout can't
// change through the wizard once fields are being added, and the fields already shown agree with
// those added later.
void TFrmWizard::butNextClick()
{
    if (page() == 2) {
        accept();
        return;
    }
    m_tableLayout = cbTable->isChecked();
    m_pages->setCurrentIndex(1);
    butNext->setText(QStringLiteral("Fi&nish"));
    // Loads the page even with no fields yet, which gives later additions a form to go into.
    // m_shownFields is then 0, and the first field passes the test in refreshPreview() as 0 == 1 -
    // 1.
    refreshPreview();
    Tree->setFocus();
}

// The dialog type is given by the caller, and the wizard is passed as the last constructor
// argument, the parent. CboxClick() thus makes TFrmCheckbox(m_tableLayout, this) and HiddenClick()
// makes TFrmHidden(this). The body can stay in this source file as long as its callers do.
template<class Dialog, class... Args>
void TFrmWizard::runFieldDialog(Args... args)
{
    Dialog dialog(args..., this);
    if (dialog.exec() == QDialog::Accepted)
        addField(dialog.field());
}

void TFrmWizard::addField(const FormField &field)
{
    m_list.append(field);
    showList();
    // A hidden field has nothing to show, so m_shownFields falls behind. With 2 fields shown, a
    // hidden one makes the list 3 long and a text field then 4; 2 isn't 4 - 1, so the text field
    // causes a full load that brings in both.
    if (field.kind != FormFieldKind::Hidden)
        refreshPreview(true);
}

void TFrmWizard::HiddenClick()
{
    runFieldDialog<TFrmHidden>();
}

void TFrmWizard::TextField1Click()
{
    runFieldDialog<TFrmField>();
}

void TFrmWizard::AreaClick()
{
    runFieldDialog<TFrmArea>();
}

void TFrmWizard::CboxClick()
{
    runFieldDialog<TFrmCheckbox>(m_tableLayout);
}

void TFrmWizard::RadioClick()
{
    runFieldDialog<TFrmRBGroup>(m_tableLayout);
}

void TFrmWizard::SelectClick()
{
    runFieldDialog<TFrmSelect>();
}

void TFrmWizard::ButtonClick()
{
    runFieldDialog<TFrmButton>();
}

void TFrmWizard::SubmitClick()
{
    runFieldDialog<TFrmSubmit>();
}

void TFrmWizard::RefreshBrowser1Click()
{
    refreshPreview();
}

void TFrmWizard::showList()
{
    // takeItem() and setCurrentRow() can both change the current row. Unblocked, the signal would
    // run TreeFocusChanging(), which changes the field list's position and calls this method again
    // halfway through.
    const QSignalBlocker quiet(Tree);
    // Rows past the list's end go, missing ones are added; the rest show the fields in their places.
    while (Tree->count() > m_list.count())
        delete Tree->takeItem(Tree->count() - 1);
    // Tree is no longer than the field list by now, so i == Tree->count() holds just where a row
    // is missing. Deleting the first of 3 fields therefore drops the last row and rewrites the two
    // others where they differ.
    for (int i = 0; i < m_list.count(); ++i) {
        const FormField &field = m_list.fields().at(i);
        if (i == Tree->count()) {
            Tree->addItem(new QListWidgetItem(kindIcon(field.kind), formFieldCaption(field)));
        } else if (Tree->item(i)->data(Qt::UserRole) != int(field.kind)
                   || Tree->item(i)->text() != formFieldCaption(field)) {
            Tree->item(i)->setText(formFieldCaption(field));
            Tree->item(i)->setIcon(kindIcon(field.kind));
        }
        // Kept with the row so that the next call notices a changed kind even if the caption is
        // the same; the icon has to change then.
        Tree->item(i)->setData(Qt::UserRole, int(field.kind));
    }
    Tree->setCurrentRow(int(m_list.current()));
    butUp->setEnabled(m_list.canMoveUp());
    butDown->setEnabled(m_list.canMoveDown());
    butDelete->setEnabled(m_list.canDelete());
}

// The captions are unaffected here; showList() is called for the buttons, whose state depends on
// the current field.
void TFrmWizard::TreeFocusChanging(int row)
{
    m_list.setCurrent(row);
    showList();
}

void TFrmWizard::butUpClick()
{
    // A move that can't be made leaves the rows and the preview alone. A real one loads the whole
    // page, because the script in refreshPreview() can only add at the end and can't show a new
    // order.
    if (!m_list.moveUp())
        return;
    showList();
    refreshPreview();
}

void TFrmWizard::butDownClick()
{
    if (!m_list.moveDown())
        return;
    showList();
    refreshPreview();
}

void TFrmWizard::butDeleteClick()
{
    if (!m_list.deleteCurrent())
        return;
    showList();
    refreshPreview();
}

void TFrmWizard::Button1Click()
{
    ShowHelpTopic(page() == 1 ? HelpTopic::FormWizard1 : HelpTopic::FormWizard2);
}

void TFrmWizard::refreshPreview(bool appended)
{
    const WaitCursor wait;
    if (m_previewFile.isEmpty()) {
        m_previewFile = claimPreviewFile(AppPaths::tempFolder());
        if (m_previewFile.isEmpty())
            return;
        m_page->setPageFile(m_previewFile);
    }
    MarkupStyle capitals = markupStyle(settings());
    capitals.lowercase = false;
    const QString text = formPreviewPage(attributes(), m_list.fields(), capitals);
    if (!writeTextFile(m_previewFile, text, TextFormat{TextEncoding::Utf8, true, LineBreak::CrLf}).ok())
        return;
    // A field added behind those the page shows goes into the shown page: the browser lays out one
    // field instead of the whole form. Anything else, or a page still loading, loads the file.
    if (appended && !m_loading && m_shownFields == m_list.count() - 1) {
        m_shownFields = m_list.count();
        const QString piece = formFieldMarkup(m_list.fields().last(), m_tableLayout, capitals);
        const QString script = QStringLiteral("(function (html) {"
                                              "  var form = document.forms[0];"
                                              "  if (!form) return false;"
                                              "  var table = form.querySelector('table');"
                                              "  var target = table ? (table.tBodies[0] || table) : form;"
                                              "  target.insertAdjacentHTML('beforeend', html);"
                                              "  return true;"
                                              "})(%1[0])")
                                   .arg(QString::fromUtf8(QJsonDocument(QJsonArray{piece}).toJson(QJsonDocument::Compact)));
        m_page->runJavaScript(script, [self = QPointer<TFrmWizard>(this)](const QVariant &done) {
            if (self && !self->m_closing && !done.toBool())
                self->loadPreview();
        });
        return;
    }
    loadPreview();
}

// Expects the file to be written already. m_loading is set before load(), so a field added
// meanwhile isn't inserted into a page that is about to be replaced.
void TFrmWizard::loadPreview()
{
    m_shownFields = m_list.count();
    m_loading = true;
    m_page->load(QUrl::fromLocalFile(m_previewFile));
}
