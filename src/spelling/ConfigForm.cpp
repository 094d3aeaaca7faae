/*
 * Shows the spelling settings in one dialog and lets the user manage custom word lists in two
 * more. In the options dialog a change takes a copy of the speller's config, alters one part and
 * hands the whole back through apply(), while the load functions go the other way and fill the
 * controls from the config. Setting a control in code emits the same signals as a click, so
 * m_loading makes the handlers ignore those. The dictionaries dialog works on the list files
 * directly, and the options dialog has the speller reread them afterwards. The words dialog
 * changes its file only when save() is called.
 */
#include "spelling/ConfigForm.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"
#include "platform/AppPaths.h"
#include "platform/PromptService.h"
#include "spelling/Dictionaries.h"
#include "spelling/Speller.h"
#include "spelling/WordLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Boxes created in the constructor; loadOptions() hides those that have no entry in
// spellOptionList().
constexpr int kBoxes = 10;
constexpr int kBoxSpacing = 16;
const QString kLocate = QStringLiteral("Locate Dictionaries...");
// Column 0 of a dictionary row keeps the full .dic path under this role. The "Locate
// Dictionaries..." row has none, and an empty path is how the code tells it from the others.
constexpr int kFileRole = Qt::UserRole;

// Buttons in a QDialog are auto-default unless told otherwise, and then the focused one would
// answer Enter. With that off, Enter stays with the button given setDefault().
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TSpellCheckConfigDialog::TSpellCheckConfigDialog(Speller &speller, QWidget *parent) : QDialog(parent), m_speller(speller)
{
    setObjectName(QStringLiteral("SpellCheckConfigDialog"));
    setWindowTitle(QStringLiteral("Spelling Options"));

    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("GroupBox1"));
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setSpacing(0);
    for (int i = 0; i < kBoxes; ++i) {
        auto *box = new QCheckBox(options);
        box->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        optionsLayout->addWidget(box);
        m_boxes << box;
        // Connected before loadOptions() gives the box its option, so the handler relies on
        // m_loading until then.
        connect(box, &QCheckBox::toggled, this, [this, box] { optionToggled(box); });
    }

    auto *dictionaries = new QGroupBox(QStringLiteral(" D&ictionaries: "), this);
    dictionaries->setObjectName(QStringLiteral("GroupBox2"));
    m_main = new QTreeWidget(dictionaries);
    m_main->setObjectName(QStringLiteral("MainDictionaries"));
    m_main->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Filename")});
    m_main->setRootIsDecorated(false);
    m_main->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_main->setMinimumHeight(90);
    auto *customLabel = new QLabel(QStringLiteral("&Custom Dictionary:"), dictionaries);
    customLabel->setObjectName(QStringLiteral("CustomLabel"));
    m_custom = new QComboBox(dictionaries);
    m_custom->setObjectName(QStringLiteral("CustomCombo"));
    customLabel->setBuddy(m_custom);
    QPushButton *manage = makeButton(dictionaries, "DictionariesButton", QStringLiteral("&Dictionaries ..."));
    auto *dictLayout = new QVBoxLayout(dictionaries);
    dictLayout->addWidget(m_main, 1);
    auto *customRow = new QHBoxLayout;
    customRow->addWidget(customLabel);
    customRow->addWidget(m_custom, 1);
    dictLayout->addLayout(customRow);
    auto *manageRow = new QHBoxLayout;
    manageRow->addStretch(1);
    manageRow->addWidget(manage);
    dictLayout->addLayout(manageRow);

    QPushButton *reset = makeButton(this, "ResetButton", QStringLiteral("Reset Defaults"));
    QPushButton *help = makeButton(this, "HelpButton", QStringLiteral("&Help"));
    QPushButton *ok = makeButton(this, "OKButton", QStringLiteral("&OK"));
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(dictionaries, 1);
    layout->addLayout(buttons);

    connect(m_main, &QTreeWidget::itemChanged, this, &TSpellCheckConfigDialog::dictionaryChanged);
    // Rows are ticked, never selected: no row stays highlighted.
    connect(m_main, &QTreeWidget::itemSelectionChanged, this, [this] {
        // clearSelection() emits this same signal again; the second call finds nothing selected
        // and stops there.
        if (!m_main->selectedItems().isEmpty())
            m_main->clearSelection();
    });
    // activated() comes only from a choice by the user, not from setCurrentIndex(), so
    // loadCustom() can refill the combo without setting m_loading.
    connect(m_custom, &QComboBox::activated, this, &TSpellCheckConfigDialog::customChosen);
    connect(manage, &QPushButton::clicked, this, &TSpellCheckConfigDialog::DictionariesClick);
    connect(reset, &QPushButton::clicked, this, &TSpellCheckConfigDialog::ResetClick);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic::SpellDialog); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    loadOptions();
    loadDictionaries();
    loadCustom();
    // Nine of the ten boxes show: the dialog is shorter by their spacing per hidden box.
    const int hidden = kBoxes - int(spellOptionList().size());
    // 397 is the height with every box showing. With nine options hidden is 1, so the height
    // becomes 397 - 16 = 381.
    setFixedClientSize(this, QSize(320, 397 - kBoxSpacing * hidden));
}

// Replaces the whole config, so a caller that means to change one setting must start from a copy
// of the current one. The load functions read the speller, not the controls, so they must run
// after this.
void TSpellCheckConfigDialog::apply(const SpellConfig &config)
{
    m_speller.setConfig(config);
}

// Entry i of the option list goes to box i. m_loading is held throughout because setChecked()
// emits toggled() when the state changes, and each of those would send the config to the speller
// again.
void TSpellCheckConfigDialog::loadOptions()
{
    m_loading = true;
    const QList<SpellOptionInfo> &list = spellOptionList();
    for (int i = 0; i < kBoxes; ++i) {
        QCheckBox *box = m_boxes[i];
        if (i < list.size()) {
            box->setText(QString::fromLatin1(list[i].caption));
            // optionToggled() turns this number back into the option, so a box's position need not
            // match the option's value.
            box->setProperty("tag", int(list[i].option));
            box->setChecked(m_speller.config().has(list[i].option));
            box->setVisible(true);
        } else {
            box->setVisible(false);
        }
    }
    m_loading = false;
}

// Rebuilds the rows from the config and the folders on disk. m_loading matters most here: setting
// a row's data or tick emits itemChanged(), and dictionaryChanged() would then store the ticks of
// a half-filled list as the user's choice.
void TSpellCheckConfigDialog::loadDictionaries()
{
    m_loading = true;
    // The "Locate Dictionaries..." row is kept: this runs from inside its own check-state change,
    // and deleting it there would pull the row out from under Qt.
    QTreeWidgetItem *locate = nullptr;
    // Runs from the last row to the first, since taking a row out shifts the ones after it.
    // takeTopLevelItem() hands the row over to the caller, so it is deleted here.
    for (int i = m_main->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *row = m_main->topLevelItem(i);
        if (!locate && row->data(0, kFileRole).toString().isEmpty())
            locate = row;
        else
            delete m_main->takeTopLevelItem(i);
    }
    if (!locate) {
        locate = new QTreeWidgetItem(m_main, {kLocate, QString()});
        locate->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    const SpellConfig &config = m_speller.config();
    // The user's own folders go first, so their dictionaries are listed ahead of the system's.
    QStringList folders = config.dictionaryFolders;
    folders << systemDictionaryFolders();
    QList<MainDictionary> found = findMainDictionaries(folders);
    // A chosen dictionary outside those folders is listed too.
    for (const QString &file : config.mainDictionaries.value_or(QStringList())) {
        const bool listed = std::any_of(found.cbegin(), found.cend(), [&file](const MainDictionary &d) { return d.file == file; });
        // Both the .dic and its .aff must exist. A chosen file that has gone gets no row, so the
        // next tick, which collects the rows, leaves it out of the choice.
        if (!listed && QFileInfo::exists(file) && QFileInfo::exists(affixFile(file)))
            found.append({dictionaryName(file), file});
    }
    // The choice is passed as an optional: without one, the default for the locale is ticked, but
    // that is only shown and not stored until the user changes a row.
    const QStringList active = activeDictionaries(config.mainDictionaries, found, QLocale().name());
    for (const MainDictionary &d : found) {
        auto *item = new QTreeWidgetItem({d.name.isEmpty() ? QStringLiteral("???") : d.name, QFileInfo(d.file).fileName()});
        // Inserting at the index of the "Locate Dictionaries..." row keeps that row last and the
        // found order intact: with it at 0, the first dictionary takes 0 and moves it to 1, the
        // second takes 1 and moves it to 2.
        m_main->insertTopLevelItem(m_main->indexOfTopLevelItem(locate), item);
        item->setData(0, kFileRole, d.file);
        item->setToolTip(1, d.file);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(0, active.contains(d.file) ? Qt::Checked : Qt::Unchecked);
    }
    // A row shows a check box only once it has a check state, so a newly made row needs this too.
    locate->setCheckState(0, Qt::Unchecked);
    m_main->resizeColumnToContents(0);
    m_loading = false;
}

void TSpellCheckConfigDialog::loadCustom()
{
    const QString active = m_speller.config().customDictionary;
    const QStringList names = customDictionaryChoices(active);
    m_custom->clear();
    m_custom->addItems(names);
    // A name that is not in the list gives -1, which leaves the combo with nothing chosen.
    m_custom->setCurrentIndex(int(names.indexOf(active)));
}

void TSpellCheckConfigDialog::optionToggled(QCheckBox *box)
{
    if (m_loading)
        return;
    SpellConfig config = m_speller.config();
    config.set(SpellOption(box->property("tag").toInt()), box->isChecked());
    apply(config);
}

// Called for a change to any row's data, which outside loading means a tick. A row with a path
// updates the chosen dictionaries; the one without asks for a folder.
void TSpellCheckConfigDialog::dictionaryChanged(QTreeWidgetItem *item)
{
    if (m_loading)
        return;
    SpellConfig config = m_speller.config();
    const QString file = item->data(0, kFileRole).toString();
    if (file.isEmpty()) {
        // "Locate Dictionaries...": a folder of the user's; the row itself never stays ticked.
        m_loading = true;
        item->setCheckState(0, Qt::Unchecked);
        m_loading = false;
        const std::optional<QString> folder = prompts().folder(QStringLiteral("Locate Dictionaries"), AppPaths::homeFolder());
        if (folder && !config.dictionaryFolders.contains(*folder)) {
            config.dictionaryFolders << *folder;
            apply(config);
        }
        // Also runs when the prompt was cancelled or the folder was known already, so dictionaries
        // added to the folders meanwhile show up.
        loadDictionaries();
        return;
    }
    // The ticked rows become the chosen dictionaries.
    QStringList chosen;
    for (int i = 0; i < m_main->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_main->topLevelItem(i);
        const QString rowFile = row->data(0, kFileRole).toString();
        if (!rowFile.isEmpty() && row->checkState(0) == Qt::Checked)
            chosen << rowFile;
    }
    // Stores a list even when it is empty, which differs from no choice at all: unticking the last
    // row means no main dictionary, not a return to the default. The first tick also makes the
    // default explicit: with en_US ticked by default, ticking de_DE stores both.
    config.mainDictionaries = chosen;
    apply(config);
}

void TSpellCheckConfigDialog::customChosen(int index)
{
    SpellConfig config = m_speller.config();
    config.customDictionary = m_custom->itemText(index);
    apply(config);
}

// The dialog creates, edits and deletes files as it goes, so how it was closed does not matter:
// the word lists and the combo are refreshed either way.
void TSpellCheckConfigDialog::DictionariesClick()
{
    TCustomDictionariesDialog dialog(this, m_speller.config().customDictionary);
    dialog.exec();
    m_speller.words().reload();
    loadCustom();
}

void TSpellCheckConfigDialog::ResetClick()
{
    // Starts from a fresh config rather than a copy, so the current settings are not carried over.
    SpellConfig config;
    config.reset();
    apply(config);
    loadDictionaries();
    loadCustom();
    loadOptions();
}

void TSpellCheckConfigDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpTopic::SpellDialog);
        return;
    }
    // Other keys must reach QDialog, which handles Esc and Enter.
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------

TCustomDictionariesDialog::TCustomDictionariesDialog(QWidget *parent, const QString &active)
    : QDialog(parent), m_active(active)
{
    setObjectName(QStringLiteral("CustomDictionariesDialog"));
    setWindowTitle(QStringLiteral("Custom Dictionaries"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("DictionaryList"));
    QPushButton *add = makeButton(this, "NewButton", QStringLiteral("&New..."));
    m_edit = makeButton(this, "EditButton", QStringLiteral("&Edit..."));
    m_delete = makeButton(this, "DeleteButton", QStringLiteral("De&lete"));
    QPushButton *close = makeButton(this, "CloseButton", QStringLiteral("&Close"));
    close->setDefault(true);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &TCustomDictionariesDialog::NewClick);
    connect(m_edit, &QPushButton::clicked, this, &TCustomDictionariesDialog::EditClick);
    connect(m_delete, &QPushButton::clicked, this, &TCustomDictionariesDialog::DeleteClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TCustomDictionariesDialog::EditClick);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_edit->setEnabled(row >= 0);
        m_delete->setEnabled(row >= 0);
    });
    reload();
    setFixedClientSize(this, QSize(300, 220));
}

// Refills the list and makes select the current row. When it is not found, as with the default
// empty name, the first row is taken, or -1 when the list is empty.
void TCustomDictionariesDialog::reload(const QString &select)
{
    m_list->clear();
    m_list->addItems(customDictionaryChoices(m_active));
    const QList<QListWidgetItem *> match = m_list->findItems(select, Qt::MatchExactly);
    m_list->setCurrentRow(match.isEmpty() ? (m_list->count() ? 0 : -1) : m_list->row(match.first()));
    // Set here as well because currentRowChanged() is not emitted when the row stays the same: a
    // list that is empty from the start stays at -1, and the buttons would remain enabled.
    m_edit->setEnabled(m_list->currentRow() >= 0);
    m_delete->setEnabled(m_list->currentRow() >= 0);
}

// An empty string means no row is current; EditClick() and DeleteClick() then do nothing.
QString TCustomDictionariesDialog::current() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->text() : QString();
}

void TCustomDictionariesDialog::NewClick()
{
    const std::optional<QString> typed = prompts().input(QStringLiteral("New Custom Dictionary"), QStringLiteral("Name:"), QString());
    if (!typed || typed->trimmed().isEmpty())
        return;
    QString name = typed->trimmed();
    // "names" becomes "names.dic", while "Names.DIC" stays as typed. The name is tested after this
    // and before a path is made from it.
    if (!name.endsWith(QLatin1String(".dic"), Qt::CaseInsensitive))
        name += QStringLiteral(".dic");
    if (!isCustomDictionaryName(name)) {
        prompts().message(QStringLiteral("Custom Dictionaries"),
                          QStringLiteral("\"%1\" cannot be the name of a dictionary: use a name without \"/\".").arg(*typed),
                          MsgIcon::Warning, MsgOk);
        return;
    }
    // An empty list file; an existing one is kept as it is.
    QFile file(customDictionaryPath(name));
    // NewOnly makes open() fail if the file has appeared since exists() was asked, so words
    // already there are not truncated. After a failure the list is still reloaded, and the name is
    // selected if it is listed.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        prompts().message(QStringLiteral("Custom Dictionaries"), file.errorString(), MsgIcon::Warning, MsgOk);
    reload(name);
}

void TCustomDictionariesDialog::EditClick()
{
    if (current().isEmpty())
        return;
    TEditWordsDialog dialog(customDictionaryPath(current()), this);
    // Ok only closes the dialog; the file is written here, while the dialog object still holds the
    // text.
    if (dialog.exec() == QDialog::Accepted) {
        const Result<void> saved = dialog.save();
        if (!saved)
            prompts().message(QStringLiteral("Custom Dictionaries"), saved.error(), MsgIcon::Warning, MsgOk);
    }
}

void TCustomDictionariesDialog::DeleteClick()
{
    // The name is taken once, so the question and the removal concern the same dictionary.
    const QString name = current();
    if (name.isEmpty())
        return;
    if (prompts().message(QStringLiteral("Custom Dictionaries"),
                          QStringLiteral("Delete the custom dictionary \"%1\" and all its words?").arg(name),
                          MsgIcon::Question, MsgYes | MsgNo) != MsgYes)
        return;
    QFile::remove(customDictionaryPath(name));
    reload();
}

TEditWordsDialog::TEditWordsDialog(const QString &path, QWidget *parent) : QDialog(parent), m_path(path)
{
    setObjectName(QStringLiteral("EditWordsDialog"));
    setWindowTitle(QFileInfo(path).fileName());
    auto *label = new QLabel(QStringLiteral("&Words, one on each line:"), this);
    m_words = new QPlainTextEdit(this);
    m_words->setObjectName(QStringLiteral("WordsEdit"));
    // The file is read once, on opening; save() later works from the text in the editor alone.
    m_words->setPlainText(ListFile(path).read().join(QLatin1Char('\n')));
    label->setBuddy(m_words);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_words, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(300, 360);
}

// Each line is trimmed and blank ones are dropped, so " foo ", "" and "bar" are stored as "foo"
// and "bar". Order and repeated words are kept as typed.
Result<void> TEditWordsDialog::save() const
{
    QStringList words;
    for (const QString &line : m_words->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            words << line.trimmed();
    }
    // The callback puts words in place of all the lines it is given; it does not merge the two.
    return ListFile(m_path).update([&words](QStringList &lines) { lines = words; });
}
