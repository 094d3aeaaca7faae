/*
 * Connects menu items and AutoComplete requests to the dialogs and routines that change the
 * editor's text. Each command reads the editor, the document and the settings when it runs, asks
 * the user, and leaves without inserting when the dialog is cancelled. The link and image commands
 * end alike: the insert routine reports whether the address came out relative, and if not, the
 * status bar flashes a warning. One object, a child of the main window, serves all commands and
 * keeps the last colour and the picture dialog's state between calls. It must be installed after
 * AutoComplete, whose signals it looks for only once.
 */
#include "html/TemplatesAndLinks.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "text/zkWinUtils.h"
#include "html/AnchorDialog.h"
#include "html/AutoComp.h"
#include "html/AutoCompLists.h"
#include "html/CodeTempAdd.h"
#include "html/CodeTemplates.h"
#include "html/LinkMarkup.h"
#include "html/PictureSize.h"
#include "html/UnsavedWarning.h"
#include "platform/DialogOwner.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace {

// Set by the constructor and searched for by templatesAndLinks(), so both must use this one
// constant.
const QString kObjectName = QStringLiteral("TemplatesAndLinks");

// Asked anew by each command, since the open document's name can change between two of them.
QString documentFile()
{
    return document().fileName;
}

} // namespace

// The main window is the parent and so deletes this object; host and window must both outlive it.
TTemplatesAndLinks::TTemplatesAndLinks(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main)
{
    setObjectName(kObjectName);
    // Both template commands reach the editor dialog through this function, so setTemplateEditor()
    // replaces it for both. The result tells whether the dialog was accepted with the fields
    // filled in.
    m_edit = [this](TemplateFields &fields, bool editing) {
        // Over the Code Templates manager when that asks, else over the main window.
        TCodeTempDlg dialog(dialogOwner());
        return dialog.execute(fields, editing);
    };
    m_picDlg.title = QStringLiteral("Insert Image");
    m_picDlg.filter = QStringLiteral("Web Images|*.jpg;*.jpeg;*.jpe;*.gif;*.png");
}

// ---------------------------------------------------------------------------------------------
// Code templates

void TTemplatesAndLinks::ExpandCodeTemplate1Click()
{
    // Each template command opens the store anew from the default path, so no copy is held between
    // commands that could fall behind the file.
    const CodeTemplateStore store(CodeTemplateStore::defaultPath());
    expandCodeTemplate(*m_main.editor(), store, settings().lowercaseTags);
}

void TTemplatesAndLinks::NewCodeTemplate1Click()
{
    CodeTemplateStore store(CodeTemplateStore::defaultPath());
    // Starts from the editor's selection as the last field, with the first two empty. The two
    // callbacks hold the local store by reference, so they may be used only while this call runs.
    editTemplateUntilStored(
        TemplateFields{QString(), QString(), m_main.editor()->selectedText()}, false, m_edit,
        [&store](const QString &keyword) { return store.keywordUsed(keyword); },
        [&store](const CodeTemplate &made) { return store.write(made.keyword, made.description, made.code); },
        prompts());
}

void TTemplatesAndLinks::AddRemoveTemplates1Click()
{
    CodeTemplateStore store(CodeTemplateStore::defaultPath());
    // Takes the same template editor function as the New command, so a replacement applies inside
    // the manager too.
    TCTemp dialog(store, m_edit, &m_main.mainWindow());
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Links, images, URLs and colours

void TTemplatesAndLinks::warnIfNotRelative(bool relative)
{
    if (relative)
        return;
    // The panel is looked up by object name; in a window without such a label its earlier text
    // counts as empty.
    auto *panel = m_main.mainWindow().findChild<QLabel *>(QStringLiteral("StatPanel0"));
    flashUnsavedWarning(
        m_main.mainWindow().statusBar(), [panel] { return panel ? panel->text() : QString(); },
        [this](const QString &text) { m_main.showStatus(text); }, m_flashStep);
}

// Fills choice only when the dialog is accepted, so a cancelled call leaves the caller's value as
// it was. The editor's whole text goes along with the document's name.
bool TTemplatesAndLinks::showAnchorDialog(AnchorChoice &choice, const QString &address, bool targetsEnabled)
{
    TAnchorDlg dialog(&m_main.mainWindow());
    dialog.setup(documentFile(), m_main.editor()->text(), address, targetsEnabled,
                 rememberedTargets().entries());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

void TTemplatesAndLinks::runAnchor(AnchorMode mode)
{
    // The attribute at the caret matters only when something is selected. If it takes an address,
    // the selection is treated as the old address to be replaced, whatever the mode. In Url mode
    // any selection serves as the address, with its double quotes removed: "a.html" selected with
    // its quotes starts the dialog with a.html. In Link mode, ordinary selected text leaves the
    // address empty.
    TzkRichEdit &editor = *m_main.editor();
    QString address;
    bool replacingAddress = false;
    if (editor.selLength() > 0) {
        replacingAddress = isAddressAttribute(attributeAtCaret(editor));
        if (replacingAddress || mode == AnchorMode::Url)
            address = editor.selectedText().remove(QLatin1Char('"'));
    }
    // Targets are offered only where a new link element is made; when just an address is being
    // replaced, there is no place for one.
    AnchorChoice choice;
    if (!showAnchorDialog(choice, address, mode == AnchorMode::Link && !replacingAddress))
        return;
    // replacingAddress is the value found before the dialog opened, so the insertion follows the
    // same decision the dialog was set up with.
    const bool relative = insertAnchor(editor, mode, replacingAddress, choice, documentFile(),
                                       settings().lowercaseTags, rememberedTargets());
    warnIfNotRelative(relative);
}

void TTemplatesAndLinks::runImage(bool urlOnly)
{
    const QString document = documentFile();
    // Only a document that exists on disk under an absolute path moves the dialog to its folder.
    // For a new document the dialog stays in the folder held from the call before.
    if (QFileInfo(document).isAbsolute() && QFileInfo::exists(document))
        m_picDlg.folder = QFileInfo(document).absolutePath();
    // The dialog state outlives the call, so the picture chosen last time has to be cleared.
    m_picDlg.fileName.clear();
    if (!prompts().openFile(m_picDlg))
        return;
    const QSize size = pictureSize(m_picDlg.fileName);
    const bool relative = insertImage(*m_main.editor(), urlOnly, m_picDlg.fileName, size.width(), size.height(),
                                      document, settings());
    warnIfNotRelative(relative);
}

void TTemplatesAndLinks::Anchor1Click()
{
    runAnchor(AnchorMode::Link);
}

void TTemplatesAndLinks::FilePath1Click()
{
    runAnchor(AnchorMode::Url);
}

void TTemplatesAndLinks::Image1Click()
{
    runImage(false);
}

void TTemplatesAndLinks::HexColor1Click()
{
    // Digits found at the caret become the dialog's starting colour if they parse. Otherwise the
    // dialog starts from the colour kept from before, which is 0 at first.
    TzkRichEdit &editor = *m_main.editor();
    if (const std::optional<QString> digits = preselectHexColor(editor)) {
        if (const std::optional<quint32> colour = hexToColorStrict(*digits))
            m_colour = *colour;
    }
    // An empty result means the dialog was cancelled. It is told apart from the colour 0, which is
    // a valid choice.
    const std::optional<quint32> chosen = prompts().color(m_colour);
    if (!chosen)
        return;
    m_colour = *chosen;
    // The same digits go into the text and to the front of the remembered colours.
    const QString rrggbb = colorToHex(*chosen);
    insertHexColor(editor, rrggbb);
    rememberedColours().addFront(rrggbb);
}

// ---------------------------------------------------------------------------------------------
// Installation

void installTemplatesAndLinks(FeatureHost &main)
{
    auto *commands = new TTemplatesAndLinks(main);
    using Row = MenuCommandRow<TTemplatesAndLinks>;
    // The key comes in as an int and is cast back to Qt::Key, so that it can be combined with the
    // modifier.
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | Qt::Key(key)); };
    const auto ctrlShift = [](int key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key)); };

    addActionTable<TTemplatesAndLinks>(main.menu(TopMenu::Tags), commands, {
        Row{{"Anchor1", "&Anchor...", ctrlShift(Qt::Key_A),
             "Anchor|Enclose selection in <A> tags using relative URL"}, &TTemplatesAndLinks::Anchor1Click},
        Row{{"Image1", "Ima&ge...", ctrlShift(Qt::Key_I),
             "Image|Insert an <IMG> tag using relative image URL and dimensions"}, &TTemplatesAndLinks::Image1Click},
        Row{{"FilePath1", "&URL...", ctrlShift(Qt::Key_U),
             "URL|Insert the relative URL of an image or other file"}, &TTemplatesAndLinks::FilePath1Click},
        Row{{"HexColor1", "&Hex Color...", ctrlShift(Qt::Key_H),
             "Hex Color|Insert a hex color reference"}, &TTemplatesAndLinks::HexColor1Click},
    });

    QMenu *tools = main.menu(TopMenu::Tools);
    auto *templates = new QMenu(QStringLiteral("Code Te&mplates"), tools);
    templates->setObjectName(QStringLiteral("CodeTemplates1"));
    // A menu and the action that opens it are separate objects, so each needs the name to be found
    // by it.
    templates->menuAction()->setObjectName(QStringLiteral("CodeTemplates1"));
    templates->menuAction()->setStatusTip(QStringLiteral("Expand, create and edit Code Templates"));
    addActionTable<TTemplatesAndLinks>(templates, commands, {
        Row{{"ExpandCodeTemplate1", "&Expand Code Template", ctrl(Qt::Key_E),
             "Expand Code Template|Expand the Code Template keyword at the cursor"},
            &TTemplatesAndLinks::ExpandCodeTemplate1Click},
        Row{{"NewCodeTemplate1", "&New Code Template...", ctrlShift(Qt::Key_E),
             "New Code Template|Create a new Code Template"}, &TTemplatesAndLinks::NewCodeTemplate1Click},
        Row{{"AddRemoveTemplates1", "&Add/Remove Templates...", {},
             "Add/Remove Templates|Create, edit and delete Code Templates"},
            &TTemplatesAndLinks::AddRemoveTemplates1Click},
    });
    // insertMenu places the submenu before the given action, not after it.
    tools->insertMenu(main.require(ActionId::GoToFolder1), templates);

    // The hidden Ctrl+E only keeps the key from the editor; expanding templates takes it over.
    main.require(ActionId::PreventCenter1)->setShortcut(QKeySequence());
    // AutoComplete (installed before, with the View menu) hands address and colour values over.
    if (auto *autoComplete = main.mainWindow().findChild<TAutoCompCommands *>()) {
        // With commands as the context object, Qt drops the connection when commands is deleted,
        // so the captured pointer is not used after that. If AutoComplete does not exist yet at
        // this point, none of the three requests is connected.
        QObject::connect(autoComplete, &TAutoCompCommands::anchorRequested, commands,
                         [commands] { commands->runAnchor(AnchorMode::AutoComplete); });
        // AutoComplete is filling in a value here, so only the picture's address is wanted, not a
        // whole element.
        QObject::connect(autoComplete, &TAutoCompCommands::imageRequested, commands,
                         [commands] { commands->runImage(true); });
        QObject::connect(autoComplete, &TAutoCompCommands::hexColorRequested, commands,
                         &TTemplatesAndLinks::HexColor1Click);
    }
}

TTemplatesAndLinks *templatesAndLinks(FeatureHost &main)
{
    // Direct children are enough, because the constructor makes the object a child of the main
    // window itself.
    return main.mainWindow().findChild<TTemplatesAndLinks *>(kObjectName, Qt::FindDirectChildrenOnly);
}
