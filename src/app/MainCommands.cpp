/*
 * Handlers behind the main window's menu commands, plus the printing routine they use. File
 * commands go straight to m_docs and editing commands to m_editor, so little document state is
 * touched here. Where one handler serves several actions with different results, it asks sender()
 * which one fired; a direct call therefore falls into the default case. Show/hide and wrap
 * commands read the action's check mark as the wanted state. Commands that need input ask first
 * and change nothing when the user cancels.
 */
#include "app/Main.h"

#include "app/AboutBox.h"
#include "app/ActionIds.h"
#include "editor/EditPrimitives.h"
#include "editor/zkRichEdit.h"
#include "help/HelpWindow.h"
#include "platform/FolderOpener.h"
#include "platform/PromptService.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

void TQLMain::NewHTML1Click()
{
    m_docs.newHtmlDocument();
}

void TQLMain::New1Click()
{
    // True only when m_butNew itself sent the signal; the menu action, or a direct call, gives
    // false.
    m_docs.newTextDocument(sender() == m_butNew);
}

void TQLMain::Open1Click()
{
    m_docs.open();
}

void TQLMain::OpenAsTemplate1Click()
{
    m_docs.openAsTemplate();
}

void TQLMain::OpenAtCursor1Click()
{
    m_docs.openAtCursor();
}

void TQLMain::Save1Click()
{
    m_docs.save();
}

void TQLMain::SaveAs1Click()
{
    m_docs.saveAs();
}

void TQLMain::Print1Click()
{
    // Both print actions arrive here. Anything but PrintSelection1 as the sender prints the whole
    // document.
    const bool selectionOnly = sender() == require(ActionId::PrintSelection1);
    QPrinter printer;
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printDocument(printer, selectionOnly);
}

void TQLMain::Exit1Click()
{
    close();
}

void TQLMain::Undo1Click()
{
    m_editor->undo();
}

void TQLMain::Redo1Click()
{
    m_editor->redo();
}

void TQLMain::Cut1Click()
{
    // The text is taken before anything changes. With no selection the handler stops here, so what
    // was on the clipboard stays there.
    const QString selected = m_editor->selectedText();
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(clipboardText(selected));
    replaceSelection(*m_editor, QString());
    UpdatePasteState();
}

void TQLMain::Copy1Click()
{
    const QString selected = m_editor->selectedText();
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(clipboardText(selected));
    UpdatePasteState();
}

void TQLMain::Paste1Click()
{
    // Only the plain text form of the clipboard is read, so formatting copied from another program
    // is dropped.
    pastePlainText(*m_editor, QGuiApplication::clipboard()->text());
}

void TQLMain::SelectAll1Click()
{
    m_editor->setSelection(0, m_editor->textLength());
}

void TQLMain::Toolbar1Click()
{
    // Qt flips a checkable action's mark before it reports the click, so isChecked() is already
    // the new state.
    m_toolBar->setVisible(require(ActionId::Toolbar1)->isChecked());
}

void TQLMain::StatusBar1Click()
{
    statusBar()->setVisible(require(ActionId::StatusBar1)->isChecked());
}

void TQLMain::WordWrap1Click()
{
    // The caret is read before the wrap and margins change and is put back last. A selection does
    // not survive: it ends as a bare caret at selStart().
    const int caret = m_editor->selStart();
    m_editor->setWordWrap(require(ActionId::WordWrap1)->isChecked());
    SetEditorMargins();
    m_editor->setSelection(caret, 0);
}

void TQLMain::SetFont1Click()
{
    QFontDialog dialog(m_editor->editorFont(), this);
    dialog.setWindowTitle(QStringLiteral("Font"));
    // The child widgets looked up below exist only in Qt's own dialog, not in the platform's
    // native one.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // One font, no effects: the dialog has no option to leave out its underline and strike-out
    // boxes, so they are hidden (the sample keeps their room, which it shared), and never kept
    // should they come back.
    auto *sample = dialog.findChild<QWidget *>(QStringLiteral("qt_fontDialog_sampleEdit"));
    for (QCheckBox *effect : dialog.findChildren<QCheckBox *>()) {
        auto *group = qobject_cast<QGroupBox *>(effect->parentWidget());
        // Taking the larger height makes the order of the boxes irrelevant: with a minimum of 40
        // and a group needing 90 the sample gets 90, and a second box of that group leaves it so.
        if (group && sample)
            sample->setMinimumHeight(std::max(sample->minimumHeight(), group->sizeHint().height()));
        (group ? static_cast<QWidget *>(group) : effect)->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    QFont font = dialog.selectedFont();
    font.setUnderline(false);
    font.setStrikeOut(false);
    applyEditorFont(font);
}

void TQLMain::GoToLine1Click()
{
    const auto entry = prompts().input(QStringLiteral("Go To Line"), QStringLiteral("Enter the line number to jump to:"), QString());
    if (entry)
        goToLine(*m_editor, *entry);
}

void TQLMain::Tools1Click()
{
    // Runs each time the Tools menu is about to open, so the item follows the current file name
    // without being updated elsewhere.
    require(ActionId::GoToFolder1)->setEnabled(namesExistingFile(document().fileName));
}

void TQLMain::GoToFolder1Click()
{
    const QString folder = m_docs.documentFolder();
    if (folder.isEmpty())
        return;
    // Without a registered program the desktop's opener fails where nobody sees it.
    if (!folderOpenerRegistered() || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        prompts().message(caption(), QStringLiteral("No program is set to open folders, so \"") + folder
                                         + QStringLiteral("\" cannot be shown."),
                          MsgIcon::Warning, MsgOk);
}

void TQLMain::HelpTopics1Click()
{
    ShowHelpTopic(HelpTopic::Overview);
}

void TQLMain::QuickStart1Click()
{
    ShowHelpTopic(HelpTopic::QuickStart);
}

void TQLMain::VantorWebsite1Click()
{
    const QObject *item = sender();
    // The main website is the default; only the Labs and Studio items replace it.
    const char *address = VantorLinks::kWebsite;
    if (item == require(ActionId::VantorLabs1))
        address = VantorLinks::kLabs;
    else if (item == require(ActionId::VantorStudio1))
        address = VantorLinks::kStudio;
    QDesktopServices::openUrl(QUrl(QLatin1String(address)));
}

void TQLMain::EmailVantor1Click()
{
    QDesktopServices::openUrl(QUrl(QLatin1String(VantorLinks::kMail)));
}

void TQLMain::AboutQuillo1Click()
{
    TAboutBox box(this);
    box.exec();
}

void TQLMain::printDocument(QPrinter &printer, bool selectionOnly)
{
    // A third of an inch free on every side (200 units of a 600 dpi printer), at any resolution.
    constexpr double margin = 72.0 / 3;
    // Points are 1/72 inch, so 72 / 3 = 24 points is the third of an inch. The margins must be set
    // before pageRect() is read below, since that rectangle excludes them.
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
    printer.setDocName(QString());
    QTextDocument page;
    // Lays the text out in the printer's resolution, the same units as the page size set below.
    page.documentLayout()->setPaintDevice(&printer);
    page.setDefaultFont(m_editor->editorFont());
    page.setDocumentMargin(0);
    page.setPlainText(selectionOnly ? m_editor->selectedText() : m_editor->text());
    // An explicit page size makes print() keep this pagination instead of adding its own margins
    // and page numbers. Letter paper at 600 dpi is 5100 x 6600 pixels, less 200 on each side: 4700
    // x 6200.
    page.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    page.print(&printer);
}
