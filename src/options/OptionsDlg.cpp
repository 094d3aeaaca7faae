/*
 * Shows the program's options on six tabbed pages, filled from the settings and the current file
 * associations, and writes both back on OK. The constructor builds all pages before FormShow()
 * fills them, because filling reaches through the control pointers that the build methods set.
 * accept() gathers the controls into one set of values, stores it, lets the host apply what
 * changed, and then changes the associations by comparison with the states remembered when the
 * dialog was filled. The Send To box stands apart: a click on it acts at once, so Cancel does not
 * take it back.
 */
#include "options/OptionsDlg.h"

#include "app/ActionTable.h"
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "controls/DialogSize.h"
#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"
#include "tools/ColorSwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template<class W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// In a caption a single & marks the access key, && shows a plain ampersand, and \n starts a second
// line.
QCheckBox *box(QWidget *page, const char *name, const char *caption)
{
    return named(new QCheckBox(QString::fromUtf8(caption), page), name);
}

// The HTML5 starting page shipped with the program; empty when it is missing.
QString html5TemplatePath()
{
    return AppPaths::shippedFile(QStringLiteral("data/html5.htm"));
}

QVBoxLayout *pageLayout(QWidget *page)
{
    // Created with the page as its parent, the layout installs itself there; the callers only add
    // to it.
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    return layout;
}

} // namespace

// Kept in the order of the addTab() calls in the constructor, since HelpClick() uses the tab's
// index as the subscript. A page moved or added there needs the same change here.
const HelpTopic TQLOptDlg::kPageTopics[6] = {HelpTopic::OptionsGeneral,   HelpTopic::OptionsHTML,
                                             HelpTopic::OptionsEditor,    HelpTopic::OptionsFileAssoc,
                                             HelpTopic::OptionsHTMLTemplate, HelpTopic::OptionsXHTML};

// The dialog keeps references to the host and the associations, so both must outlive it.
TQLOptDlg::TQLOptDlg(FeatureHost &main, FileAssociations &associations)
    : QDialog(&main.mainWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(main), m_associations(associations)
{
    setObjectName(QStringLiteral("QLOptDlg"));
    setWindowTitle(QStringLiteral("Options"));
    PC = named(new QTabWidget(this), "PC");
    // Every page's tab shows whole: the dialog widens to the tabs rather than scrolling them.
    PC->setUsesScrollButtons(false);
    // The pages are created without a parent; addTab() makes the tab widget their owner.
    PC->addTab(buildGeneral(), QStringLiteral("General"));
    PC->addTab(buildHtml(), QStringLiteral("HTML"));
    PC->addTab(buildEditor(), QStringLiteral("Editor"));
    PC->addTab(buildAssociations(), QStringLiteral("File Associations"));
    PC->addTab(buildTemplate(), QStringLiteral("HTML Template"));
    PC->addTab(buildXhtml(), QStringLiteral("XHTML"));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "Button1");
    named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "Button2");
    QPushButton *help = named(buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole), "Button3");
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with the help role triggers neither accepted nor rejected, so its click is
    // connected by itself and the dialog stays open.
    connect(help, &QPushButton::clicked, this, &TQLOptDlg::HelpClick);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TQLOptDlg::HelpClick);
    // The tab widget turns pages on Ctrl+Tab only while its own page has the focus: these keys
    // turn them wherever the focus is (the OK button has it first). Shift+Tab arrives as Backtab.
    // Qt matches Ctrl+Shift+Backtab against more than one form of the key, so the forms are
    // registered apart and each press turns once, however Qt settles the ambiguity.
    const auto turnPage = [this](std::initializer_list<QKeyCombination> keys, int step) {
        for (const QKeyCombination key : keys) {
            auto *shortcut = new QShortcut(QKeySequence(key), this);
            // Adding the count before the remainder keeps a step back from going negative: with
            // six pages, back from the first is (0 - 1 + 6) % 6 = 5, and on from the last is (5 +
            // 1 + 6) % 6 = 0.
            const auto turn = [this, step] { PC->setCurrentIndex((PC->currentIndex() + step + PC->count()) % PC->count()); };
            connect(shortcut, &QShortcut::activated, this, turn);
            connect(shortcut, &QShortcut::activatedAmbiguously, this, turn);
        }
    };
    turnPage({Qt::CTRL | Qt::Key_Tab}, 1);
    turnPage({Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_Backtab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab}, -1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PC, 1);
    layout->addWidget(buttons);

    for (int i = 0; i < PC->count(); ++i)
        giveThemedPageFace(PC->widget(i));
    FormShow();
    setFixedClientSize(this, QSize(384, 286));
    PC->setCurrentIndex(0);
    ok->setFocus();
}

QWidget *TQLOptDlg::buildGeneral()
{
    auto *page = named(new QWidget, "TabGeneral");
    QVBoxLayout *layout = pageLayout(page);
    cbStart = named(new QComboBox(page), "cbStart");
    // The order matters: the item's index is the option's value, 0 for Text and 1 for HTML, both
    // when filling and when reading back.
    cbStart->addItems({QStringLiteral("Text"), QStringLiteral("HTML")});
    auto *label = new QLabel(QStringLiteral("Use this &default document type:"), page);
    // Alt+D on the label moves the focus to the combo box, which has no caption of its own to
    // carry an access key.
    label->setBuddy(cbStart);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(cbStart);
    row->addStretch(1);
    layout->addLayout(row);
    cbSize = box(page, "cbSize", " Sa&ve window size when closing Quillo");
    cbPos = box(page, "cbPos", " Save &window position when closing Quillo");
    cbNoFolders = box(page, "cbNoFolders", " Never show &folder bar at startup");
    cbTooltips = box(page, "cbTooltips", " Show button &tooltips");
    cbSkin = box(page, "cbSkin", " Use &XP-style menus");
    for (QWidget *w : {cbSize, cbPos, cbNoFolders, cbTooltips, cbSkin})
        layout->addWidget(w);
    layout->addStretch(1);
    return page;
}

QWidget *TQLOptDlg::buildHtml()
{
    auto *page = named(new QWidget, "TabHTML");
    QVBoxLayout *layout = pageLayout(page);
    cbLower = box(page, "cbLower", " Insert &HTML tags as lowercase");
    cbAlt = box(page, "cbAlt", " Include &ALT attribute in <IMG> tags");
    cbBorder = box(page, "cbBorder", " Include &BORDER=\"0\" attribute in <IMG> tags");
    cbGallery = box(page, "cbGallery", " Prevent IE6 Image &Toolbar display for images");
    cbDivCenter = box(page, "cbDivCenter", " Use <DI&V ALIGN=\"CENTER\">...</DIV> when\n Center is selected from the Tags menu");
    cbP = box(page, "cbP", " Include a closing </P> tag when &Paragraph Break\n is selected from the Tags menu");
    cbComplete = box(page, "cbComplete", " Complete as &you type");
    cbCloseTags = box(page, "cbCloseTags", " C&lose tags automatically");
    for (QWidget *w : {cbLower, cbAlt, cbBorder, cbGallery, cbDivCenter, cbP, cbComplete, cbCloseTags})
        layout->addWidget(w);
    layout->addStretch(1);
    return page;
}

QWidget *TQLOptDlg::buildEditor()
{
    auto *page = named(new QWidget, "TabEditor");
    QVBoxLayout *layout = pageLayout(page);
    cbIndent = box(page, "cbIndent", " &Auto-indent new line to match previous line's indentation\n (press Ctrl+Enter for unindented new line)");
    layout->addWidget(cbIndent);
    Edit1 = named(new QSpinBox(page), "Edit1");
    // The spin box holds any value it is given to this range, so a setting beyond it would be
    // shown, and stored on OK, as the nearest limit.
    Edit1->setRange(kAutoItemsMin, kAutoItemsMax);
    auto *before = new QLabel(QStringLiteral("Auto&Complete popup shows"), page);
    before->setBuddy(Edit1);
    auto *row = new QHBoxLayout;
    row->addWidget(before);
    row->addWidget(Edit1);
    row->addWidget(new QLabel(QStringLiteral("items without scrolling"), page));
    row->addStretch(1);
    layout->addLayout(row);
    cbHistory = box(page, "cbHistory", " &Use the History list to track recent documents");
    layout->addWidget(cbHistory);
    cbRecovery = box(page, "cbRecovery", " &Keep unsaved text in recovery files");
    layout->addWidget(cbRecovery);
    Shape1 = named(new TColorSwatch(page), "Shape1");
    Shape1->setFixedSize(24, 24);
    Shape1->setCursor(Qt::PointingHandCursor);
    // Reached with Tab like the other controls; Space or Enter picks the colour as a click does.
    Shape1->setFocusPolicy(Qt::StrongFocus);
    Shape1->setAccessibleName(QStringLiteral("Spelling mistake color"));
    // The dialog sees the swatch's events first: eventFilter() turns a mouse press or a key into
    // the colour prompt.
    Shape1->installEventFilter(this);
    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(QStringLiteral("Use this color to highlight spelling mistakes:"), page));
    colorRow->addWidget(Shape1);
    colorRow->addStretch(1);
    layout->addLayout(colorRow);
    layout->addStretch(1);
    return page;
}

QWidget *TQLOptDlg::buildAssociations()
{
    auto *page = named(new QWidget, "TabAssoc");
    QVBoxLayout *layout = pageLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Set Quillo to be:"), page));
    cbVS = box(page, "cbVS", " Internet Explorer's &View Source editor");
    cbHTML = box(page, "cbHTML", " The Edit action for &HTML files");
    cbCode = box(page, "cbCode", " The &Edit action for .js, .vbs && .bat files");
    cbTxt = box(page, "cbTxt", " The default editor for .&txt files");
    cbCSS = box(page, "cbCSS", " The default editor for .&css files");
    cbInf = box(page, "cbInf", " The default editor for .ini && .in&f files");
    cbSendTo = box(page, "cbSendTo", " Include a &shortcut to Quillo on the Send To menu");
    for (QWidget *w : {cbVS, cbHTML, cbCode, cbTxt, cbCSS, cbInf, cbSendTo})
        layout->addWidget(w);
    layout->addStretch(1);
    // A click acts at once; showing the page or filling the box does not.
    connect(cbSendTo, &QCheckBox::clicked, this, &TQLOptDlg::SendToClick);
    // Turning to this page asks for the script's presence again, so the box shows how things stand
    // now rather than when the dialog opened.
    connect(PC, &QTabWidget::currentChanged, this, [this, page](int) {
        if (PC->currentWidget() == page) {
            const QSignalBlocker block(cbSendTo);
            cbSendTo->setChecked(m_associations.hasSendToScript());
        }
    });
    return page;
}

QWidget *TQLOptDlg::buildTemplate()
{
    auto *page = named(new QWidget, "TabTemplate");
    QVBoxLayout *layout = pageLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("When creating a new web page:"), page));
    // Both buttons have the page as parent, which makes them exclusive: checking one clears the
    // other.
    rbInternal = named(new QRadioButton(QStringLiteral(" Use the &internal HTML template"), page), "rbInternal");
    rbFile = named(new QRadioButton(QStringLiteral(" Use t&his HTML page as a template:"), page), "rbFile");
    rbInternal->setChecked(true);
    edHTemp = named(new QLineEdit(page), "edHTemp");
    edHTempBrowse = named(new QToolButton(page), "edHTempBrowse");
    edHTempBrowse->setText(QStringLiteral("..."));
    edHTempBrowse->setToolTip(QStringLiteral("Select Template"));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->setSpacing(2);
    edHTempHtml5 = named(new QToolButton(page), "edHTempHtml5");
    edHTempHtml5->setText(QStringLiteral("HTML&5"));
    edHTempHtml5->setToolTip(QStringLiteral("Use the HTML5 starting page"));
    // Looked up once, while the page is built. Without the shipped file the button stays disabled,
    // so a click cannot put an empty path in the box.
    edHTempHtml5->setEnabled(!html5TemplatePath().isEmpty());
    row->addWidget(edHTemp, 1);
    row->addWidget(edHTempBrowse);
    row->addWidget(edHTempHtml5);
    layout->addWidget(rbInternal);
    layout->addWidget(rbFile);
    layout->addLayout(row);
    layout->addStretch(1);
    // Connected to clicked rather than toggled: FormShow() can then check a button without
    // rbClick() moving the focus into the path box.
    connect(rbInternal, &QRadioButton::clicked, this, &TQLOptDlg::rbClick);
    connect(rbFile, &QRadioButton::clicked, this, &TQLOptDlg::rbClick);
    connect(edHTemp, &QLineEdit::textChanged, this, &TQLOptDlg::edHTempChange);
    connect(edHTempBrowse, &QToolButton::clicked, this, &TQLOptDlg::edHTempButtonClick);
    connect(edHTempHtml5, &QToolButton::clicked, this, &TQLOptDlg::edHTempHtml5Click);
    return page;
}

QWidget *TQLOptDlg::buildXhtml()
{
    auto *page = named(new QWidget, "TabXHTML");
    QVBoxLayout *layout = pageLayout(page);
    cbExpand = box(page, "cbExpand", " E&xpand empty boolean attributes to their unminimized form\n (eg. CHECKED becomes CHECKED=\"CHECKED\")");
    cbCloseEmpty = box(page, "cbCloseEmpty", " Clos&e empty elements (eg. <HR> becomes <HR />)");
    layout->addWidget(cbExpand);
    layout->addWidget(cbCloseEmpty);
    layout->addStretch(1);
    return page;
}

// Maps a group to its check box, so that FormShow() and assocStates() can walk the groups by
// number. Both use the result without a null check, so each number below kAssocGroups needs a case
// here.
QCheckBox *TQLOptDlg::assocBox(AssocGroup group) const
{
    switch (group) {
    case AssocGroup::Html: return cbHTML;
    case AssocGroup::Code: return cbCode;
    case AssocGroup::Txt: return cbTxt;
    case AssocGroup::Css: return cbCSS;
    case AssocGroup::Inf: return cbInf;
    }
    return nullptr;
}

void TQLOptDlg::FormShow()
{
    // One reading of the settings fills all the pages. Each field used here has its counterpart in
    // values(), and a new option needs a line in both.
    const OptionsValues v = optionsFromSettings(settings());
    cbStart->setCurrentIndex(v.start);
    cbSize->setChecked(v.saveSize);
    cbPos->setChecked(v.savePosition);
    cbNoFolders->setChecked(v.noLoadFolders);
    cbTooltips->setChecked(v.tooltips);
    cbSkin->setChecked(v.xpSkin);
    cbLower->setChecked(v.lowercaseTags);
    cbAlt->setChecked(v.imageAlt);
    cbBorder->setChecked(v.imageBorder);
    cbGallery->setChecked(v.imageGallery);
    cbDivCenter->setChecked(v.divCenter);
    cbP->setChecked(v.closePTag);
    cbComplete->setChecked(v.completeAsYouType);
    cbCloseTags->setChecked(v.closeTags);
    cbIndent->setChecked(v.autoIndent);
    Edit1->setValue(v.autoItems);
    cbHistory->setChecked(v.useHistory);
    cbRecovery->setChecked(v.recoveryFiles);
    Shape1->setColor(v.spellColor);
    // This also runs edHTempChange(), so a stored path with double quotes is shown without them.
    edHTemp->setText(v.templateFile);
    (v.useTemplateFile ? rbFile : rbInternal)->setChecked(true);
    // Checking a radio button from code emits no clicked signal, so rbClick() has not run and the
    // enabled states are set here.
    edHTemp->setEnabled(v.useTemplateFile);
    edHTempBrowse->setEnabled(v.useTemplateFile);
    cbExpand->setChecked(v.xmlExpand);
    cbCloseEmpty->setChecked(v.xmlClosing);

    // The states shown at the start are remembered here and below; accept() needs them to tell
    // what the user changed.
    m_viewSourceShown = m_associations.isViewSourceEditor();
    cbVS->setChecked(m_viewSourceShown);
    m_assocShown = m_associations.states();
    for (int g = 0; g < kAssocGroups; ++g)
        assocBox(AssocGroup(g))->setChecked(m_assocShown[g]);
    const QSignalBlocker block(cbSendTo);
    cbSendTo->setChecked(m_associations.hasSendToScript());
}

OptionsValues TQLOptDlg::values() const
{
    OptionsValues v;
    // Anything but the first item counts as HTML, even an index of -1 for no selection, so the
    // result is 0 or 1.
    v.start = cbStart->currentIndex() == 0 ? 0 : 1;
    v.saveSize = cbSize->isChecked();
    v.savePosition = cbPos->isChecked();
    v.noLoadFolders = cbNoFolders->isChecked();
    v.tooltips = cbTooltips->isChecked();
    v.xpSkin = cbSkin->isChecked();
    v.lowercaseTags = cbLower->isChecked();
    v.imageAlt = cbAlt->isChecked();
    v.imageBorder = cbBorder->isChecked();
    v.imageGallery = cbGallery->isChecked();
    v.divCenter = cbDivCenter->isChecked();
    v.closePTag = cbP->isChecked();
    v.completeAsYouType = cbComplete->isChecked();
    v.closeTags = cbCloseTags->isChecked();
    v.autoIndent = cbIndent->isChecked();
    v.autoItems = Edit1->value();
    v.useHistory = cbHistory->isChecked();
    v.recoveryFiles = cbRecovery->isChecked();
    // A swatch that holds no colour is stored as this fixed value.
    v.spellColor = Shape1->color().value_or(0x0000A0);
    v.useTemplateFile = rbFile->isChecked();
    // The path is passed on even while the internal template is chosen, so switching the option
    // does not by itself discard it.
    v.templateFile = edHTemp->text();
    v.xmlExpand = cbExpand->isChecked();
    v.xmlClosing = cbCloseEmpty->isChecked();
    return v;
}

// Reads the boxes in the group order in which FormShow() filled them, so the result lines up with
// m_assocShown entry by entry.
AssocStates TQLOptDlg::assocStates() const
{
    AssocStates states{};
    for (int g = 0; g < kAssocGroups; ++g)
        states[g] = assocBox(AssocGroup(g))->isChecked();
    return states;
}

void TQLOptDlg::accept()
{
    // The settings are written before the host is told, so anything it reads from them while
    // applying the change is already new.
    const OptionsChange change = storeOptions(values(), settings());
    m_main.applyOptions(change);

    QStringList failures;
    // Acts only if the box differs from what it showed at first: leaving it alone leaves the View
    // Source editor alone. A failure here does not keep the other associations from being tried.
    if (cbVS->isChecked() != m_viewSourceShown)
        failures << m_associations.setViewSourceEditor(cbVS->isChecked());
    failures << m_associations.apply(m_assocShown, assocStates());
    // The dialog closes whether or not an association failed, and the warning follows. The object
    // is still alive then, as exec() has not yet returned to its caller.
    QDialog::accept();
    if (!failures.isEmpty())
        prompts().message(QStringLiteral("Options"),
                          QStringLiteral("Some file associations could not be changed:\n\n") + failures.join(QLatin1Char('\n')),
                          MsgIcon::Warning, MsgOk);
}

void TQLOptDlg::HelpClick()
{
    // The index is -1 for a tab widget without pages; clamping turns that into 0 and keeps the
    // subscript within the six topics.
    ShowHelpTopic(kPageTopics[std::clamp(PC->currentIndex(), 0, 5)]);
}

void TQLOptDlg::SendToClick(bool checked)
{
    // The box has already flipped when clicked arrives, so after a failure it must be set back. It
    // is set from the script's real presence, not simply to the opposite of checked.
    const Result<void> made = m_associations.setSendToScript(checked);
    if (!made) {
        prompts().message(QStringLiteral("Options"), made.error(), MsgIcon::Warning, MsgOk);
        const QSignalBlocker block(cbSendTo);
        cbSendTo->setChecked(m_associations.hasSendToScript());
    }
}

// Takes double quotes out as soon as they arrive, for instance with a pasted path that is wrapped
// in them. Setting the clean text calls this method once more; that call finds nothing to remove
// and returns, which ends the recursion.
void TQLOptDlg::edHTempChange()
{
    const QString text = edHTemp->text();
    const QString clean = withoutDoubleQuotes(text);
    if (clean == text)
        return;
    // Worked out before setText(), which moves the cursor to the end. Each quote before the cursor
    // moves it back by one: in "C:\a" with the cursor at 6, after the closing quote, two quotes
    // precede it and it lands at 4.
    const int quotesBefore = int(text.left(edHTemp->cursorPosition()).count(QLatin1Char('"')));
    const int cursor = edHTemp->cursorPosition() - quotesBefore;
    edHTemp->setText(clean);
    edHTemp->setCursorPosition(cursor);
}

namespace {

// Browsing starts beside the template the box names, else in the home folder.
QString templateBrowseFolder(const QString &templateFile)
{
    const QFileInfo current(templateFile);
    // Only the folder has to exist, not the file in it. An empty or relative path gives no folder
    // to rely on and leads to the home folder.
    if (!templateFile.isEmpty() && current.isAbsolute() && current.absoluteDir().exists())
        return current.absolutePath();
    return QDir::homePath();
}

} // namespace

void TQLOptDlg::edHTempButtonClick()
{
    // The main window's open dialog is borrowed and left as it was found.
    FileDialogState &dialog = m_main.documents().openDialog();
    const QString folder = dialog.folder;
    const int filterIndex = dialog.filterIndex;
    dialog.filterIndex = 2;
    // Emptied first, so that a name left from an earlier use is not taken for the user's choice.
    dialog.fileName.clear();
    dialog.title = QStringLiteral("Select Template");
    dialog.folder = templateBrowseFolder(edHTemp->text());
    if (prompts().openFile(dialog) && !dialog.fileName.isEmpty())
        edHTemp->setText(dialog.fileName);
    // Runs after a cancelled prompt too. Folder and filter return to their saved values, while the
    // name is emptied and the title is set anew.
    dialog.filterIndex = filterIndex;
    dialog.folder = folder;
    dialog.fileName.clear();
    dialog.title = QStringLiteral("Open");
}

void TQLOptDlg::edHTempHtml5Click()
{
    // Checking the button from code emits no clicked signal, so rbClick() is called directly to
    // enable the path box and its browse button.
    rbFile->setChecked(true);
    rbClick();
    edHTemp->setText(html5TemplatePath());
}

void TQLOptDlg::rbClick()
{
    const bool file = rbFile->isChecked();
    // The HTML5 button is not switched here: it chooses the file option itself, so it has to work
    // while the internal template is selected.
    edHTemp->setEnabled(file);
    edHTempBrowse->setEnabled(file);
    if (file)
        edHTemp->setFocus();
}

bool TQLOptDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Shape1) {
        // The event's type alone decides, so a press of any mouse button opens the prompt.
        bool pick = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<const QKeyEvent *>(event);
            // Enter on the numeric keypad arrives with the keypad modifier and counts as plain;
            // combinations with Ctrl, Alt or Shift are passed on.
            pick = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
            pick = pick && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        }
        if (pick) {
            // An empty result leaves the swatch's colour as it was. The prompt starts from 0 when
            // the swatch holds none.
            if (const std::optional<quint32> chosen = prompts().color(Shape1->color().value_or(0)))
                Shape1->setColor(*chosen);
            // Consumed even when no colour was chosen: a Return passed on would reach the dialog,
            // press its default OK button and close it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Carries the menu command. Each use builds a new dialog, so the pages start from the settings and
// associations of that moment.
class OptionsMenu : public QObject
{
public:
    explicit OptionsMenu(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main)
    {
        using Row = MenuCommandRow<OptionsMenu>;
        addActionTable<OptionsMenu>(main.menu(TopMenu::View), this, {
            Row{{"Options1", "&Options...", QKeySequence(Qt::ALT | Qt::Key_Return), "Options|Change Quillo's settings and file associations"}, &OptionsMenu::Options1Click},
        });
    }

    void Options1Click()
    {
        // Declared before the dialog, which refers to it: locals are destroyed in reverse order,
        // so the dialog goes first.
        FileAssociations associations(QCoreApplication::applicationFilePath(), SettingsStore::instance());
        TQLOptDlg dialog(m_main, associations);
        dialog.exec();
    }

private:
    FeatureHost &m_main;
};

} // namespace

void installOptions(FeatureHost &main)
{
    // The pointer need not be kept: the constructor makes the main window the parent, which
    // deletes the object along with itself.
    new OptionsMenu(main);
}
