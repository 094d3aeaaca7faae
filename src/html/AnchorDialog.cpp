/*
 * Lets the user pick a link address, an anchor within the linked file and a target window. The
 * caller runs setup() before showing the dialog and reads choice() once it is accepted. A changed
 * address only updates the buttons; the anchors are read from the file by butRefreshClick(), which
 * setup() and the File button also call. Changes to the address or the anchor list end in
 * updateOk(), which decides whether OK can be pressed.
 */
#include "html/AnchorDialog.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"
#include "html/LinkMarkup.h"
#include "platform/PromptService.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr HelpTopic kHelpTopic = HelpTopic::URLdialog;
// Offered after the remembered targets, or alone when targets are disabled.
const QStringList kFixedTargets = {QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_parent"),
                                   QStringLiteral("_blank"), QStringLiteral("_new")};

// The state is created on first use and lives until the program ends, so it is shared by all
// instances of the dialog. The image prompt has a separate one, which keeps the two folders and
// filters apart.
FileDialogState &fileDialog()
{
    static FileDialogState state{
        QString(),
        QStringLiteral("Web Files|*.htm;*.html;*.asp;*.gif;*.jpg;*.jpeg;*.css;*.js|"
                       "Web Pages|*.htm;*.html;*.shtm;*.shtml;*.asp;*.hta;*.wml;*.xml|"
                       "Web Images|*.gif;*.jpg;*.jpeg;*.png|Style Sheets|*.css|Script Files|*.js;*.vbs|"
                       "All Files|*.*"),
        1, QString(), QString(), QString()};
    return state;
}

FileDialogState &imageDialog()
{
    static FileDialogState state{QString(), QStringLiteral("Web Images|*.gif;*.jpg;*.jpeg;*.png"), 1, QString(),
                                 QString(), QString()};
    return state;
}

} // namespace

TAnchorDlg::TAnchorDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AnchorDlg"));
    setWindowTitle(QStringLiteral("Insert URL"));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto *label3 = new QLabel(QStringLiteral("Type a URL or click the Image or File buttons to select a local file.  "
                                             "If the file contains named anchors, you can link to a named section of "
                                             "the document by selecting its anchor from the list below."),
                              this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setWordWrap(true);

    auto *label1 = new QLabel(QStringLiteral("Link &to:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    label1->setBuddy(Edit1);
    ToolbarButton972 = new QPushButton(QStringLiteral("Ima&ge..."), this);
    ToolbarButton972->setObjectName(QStringLiteral("ToolbarButton972"));
    ToolbarButton971 = new QPushButton(QStringLiteral("&File... "), this);
    ToolbarButton971->setObjectName(QStringLiteral("ToolbarButton971"));

    Label2 = new QLabel(QStringLiteral("Local #:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo = new QComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    Label2->setBuddy(Combo);
    butRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    butRefresh->setObjectName(QStringLiteral("butRefresh"));

    Label4 = new QLabel(QStringLiteral("Target:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    ComboTargets = new QComboBox(this);
    ComboTargets->setObjectName(QStringLiteral("ComboTargets"));
    // Must come before the completer calls below, because a combo box has a completer only while
    // it is editable.
    ComboTargets->setEditable(true);
    ComboTargets->setInsertPolicy(QComboBox::NoInsert);
    ComboTargets->completer()->setCompletionMode(QCompleter::InlineCompletion);
    ComboTargets->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    Label4->setBuddy(ComboTargets);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Button3"));
    // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
    // take Enter away from OK.
    for (QPushButton *button : {ToolbarButton971, ToolbarButton972, butRefresh, cancel, help})
        button->setAutoDefault(false);

    auto *intro = new QHBoxLayout;
    intro->addWidget(icon, 0, Qt::AlignTop);
    intro->addWidget(label3, 1);
    auto *grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(ToolbarButton972, 0, 2);
    grid->addWidget(ToolbarButton971, 0, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Combo, 1, 1);
    grid->addWidget(butRefresh, 1, 2);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(ComboTargets, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(intro);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedClientSize(this, QSize(435, 245));

    connect(Edit1, &QLineEdit::textChanged, this, &TAnchorDlg::Edit1Change);
    connect(Combo, &QComboBox::currentIndexChanged, this, &TAnchorDlg::updateOk);
    connect(butRefresh, &QPushButton::clicked, this, &TAnchorDlg::butRefreshClick);
    connect(ToolbarButton971, &QPushButton::clicked, this, &TAnchorDlg::ToolbarButton971Click);
    connect(ToolbarButton972, &QPushButton::clicked, this, &TAnchorDlg::ToolbarButton972Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });

    // Gives the starting state: no anchors, Refresh and OK disabled. Both calls reach widgets made
    // above, so they must stay at the end. The base folder is still unset here, but an empty
    // address never gets as far as using it.
    listAnchors({});
    Edit1Change();
}

// Fills the dialog from an existing address. For "page.htm#top" the "#" is at 8, so "page.htm"
// goes into the address field and "top" is looked up among that file's anchors. An address without
// "#" is all file name.
void TAnchorDlg::setup(const QString &documentFile, const QString &documentText, const QString &address,
                       bool targetsEnabled, const QStringList &rememberedTargets)
{
    // Both fields must be set before the address: setText() triggers Edit1Change(), whose
    // linkedFile() resolves against the base folder.
    m_documentFile = documentFile;
    // Relative addresses resolve beside the document, without moving the process's current folder.
    m_baseFolder = documentFolder().isEmpty() ? QDir::currentPath() : documentFolder();

    ComboTargets->clear();
    ComboTargets->addItems(targetsEnabled ? rememberedTargets + kFixedTargets : kFixedTargets);
    // No target is preselected, so one is returned only if the user picks or types it.
    ComboTargets->setCurrentIndex(-1);
    ComboTargets->setEditText(QString());
    Label4->setEnabled(targetsEnabled);
    ComboTargets->setEnabled(targetsEnabled);

    const qsizetype hash = address.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? address : address.left(hash);
    Edit1->setText(file);
    // Without a file part, as in "#top", the link stays within the document, and the anchors come
    // from the text passed in, not from disk.
    if (file.isEmpty())
        listAnchors(namedAnchors(documentText));
    else
        butRefreshClick();
    // Works only after the anchors are listed. An anchor that is not found leaves the list's first
    // entry selected.
    if (hash >= 0) {
        const int at = Combo->findText(address.mid(hash + 1));
        if (at >= 0)
            Combo->setCurrentIndex(at);
    }
    updateOk();
}

// A disabled box counts as empty, whatever text it still shows. The last part is the whole target
// list as offered, fixed names included; a typed target is not in it, since the box inserts
// nothing, and comes only as the target itself.
AnchorChoice TAnchorDlg::choice() const
{
    QStringList targets;
    for (int i = 0; i < ComboTargets->count(); ++i)
        targets.append(ComboTargets->itemText(i));
    return {Edit1->text(), Combo->isEnabled() ? Combo->currentText() : QString(),
            ComboTargets->isEnabled() ? ComboTargets->currentText() : QString(), targets};
}

// Empty for a document without a name or whose file does not exist; callers then fall back to
// another folder.
QString TAnchorDlg::documentFolder() const
{
    if (m_documentFile.isEmpty() || !QFileInfo::exists(m_documentFile))
        return QString();
    return QFileInfo(m_documentFile).absolutePath();
}

// The existing local file that the address names, without its "#" part, or "" when there is none,
// as for a web address or a folder. Refresh is enabled by this same test.
QString TAnchorDlg::linkedFile() const
{
    const QString file = Edit1->text().section(QLatin1Char('#'), 0, 0);
    if (file.isEmpty())
        return QString();
    if (QFileInfo(file).isFile())
        return file;
    const QString resolved = QDir(m_baseFolder).absoluteFilePath(file);
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

void TAnchorDlg::listAnchors(const QStringList &names)
{
    Combo->clear();
    Combo->addItems(names);
    const bool any = !names.isEmpty();
    Label2->setEnabled(any);
    Combo->setEnabled(any);
    if (any)
        Combo->setCurrentIndex(0);
    // Filling the empty box already selects its first entry, possibly while the box is still
    // disabled. Setting index 0 again then sends no signal, so OK has to be worked out once more
    // here.
    updateOk();
}

void TAnchorDlg::butRefreshClick()
{
    // Override cursors are stacked, so every path from here must reach the restore call; a return
    // in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptied first, so that a missing or unreadable file does not leave another file's anchors on
    // offer.
    listAnchors({});
    const QString file = linkedFile();
    if (!file.isEmpty()) {
        const TextReadResult read = readTextFile(file);
        if (read.ok)
            listAnchors(namedAnchors(read.text));
    }
    QApplication::restoreOverrideCursor();
}

void TAnchorDlg::ToolbarButton971Click()
{
    FileDialogState &state = fileDialog();
    // Each prompt starts with the first filter again, while the folder stays as it was unless the
    // document has one of its own.
    state.filterIndex = 1;
    if (!documentFolder().isEmpty())
        state.folder = documentFolder();
    if (!prompts().openFile(state))
        return;
    Edit1->setText(state.fileName);
    // The new text alone only updates the buttons; the chosen file's anchors have to be read
    // explicitly.
    butRefreshClick();
}

void TAnchorDlg::ToolbarButton972Click()
{
    FileDialogState &state = imageDialog();
    if (!documentFolder().isEmpty())
        state.folder = documentFolder();
    if (prompts().openFile(state))
        Edit1->setText(state.fileName);
}

void TAnchorDlg::Edit1Change()
{
    // Runs on every change of the text, so it only checks that the file exists and leaves reading
    // it to Refresh.
    butRefresh->setEnabled(!linkedFile().isEmpty());
    updateOk();
}

void TAnchorDlg::updateOk()
{
    // The empty first entry of the anchor list means "no anchor".
    const bool anchorChosen = Combo->isEnabled() && !Combo->currentText().isEmpty();
    // An anchor alone is enough, which allows a link within the document with an empty address.
    Button1->setEnabled(!Edit1->text().isEmpty() || anchorChosen);
}

void TAnchorDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(kHelpTopic);
        return;
    }
    // The base class handles Esc and Enter, so other keys must be passed on.
    QDialog::keyPressEvent(event);
}
