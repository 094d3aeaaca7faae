/*
 * Builds the Find in Files form and turns its fields into a FileSearchRequest. The caller runs
 * prepare(), shows the dialog and reads request() after it was accepted; as the fields belong to
 * the dialog object, mask, boxes and text last from one use to the next. The folder is shown with
 * the platform's separators and handed out with "/", so every way in or out of that field converts
 * it.
 */
#include "findfiles/FindInFilesDialog.h"

#include "help/HelpWindow.h"
#include "platform/PromptService.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FindInFilesDialog::FindInFilesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindInFilesDialog1"));
    setWindowTitle(tr("Find in Files"));

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("folderEdit"));
    auto *browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("browseButton"));
    m_mask = new QLineEdit(defaultMask(), this);
    m_mask->setObjectName(QStringLiteral("maskEdit"));
    m_matchCase = new QCheckBox(tr("Match &case"), this);
    m_matchCase->setObjectName(QStringLiteral("matchCaseBox"));
    m_subfolders = new QCheckBox(tr("&Subfolders"), this);
    m_subfolders->setObjectName(QStringLiteral("subfoldersBox"));
    m_subfolders->setChecked(true);

    auto *fields = new QGridLayout;
    const auto addRow = [&](int row, const QString &caption, QLineEdit *edit) {
        auto *label = new QLabel(caption, this);
        // The buddy makes the caption's mnemonic work: Alt+N in "Fi&nd what:" moves the focus to
        // the text field.
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
    };
    addRow(0, tr("Fi&nd what:"), m_text);
    addRow(1, tr("In f&older:"), m_folder);
    fields->addWidget(browse, 1, 2);
    addRow(2, tr("File &mask:"), m_mask);
    fields->setColumnMinimumWidth(1, 300);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(m_matchCase);
    boxes->addWidget(m_subfolders);
    boxes->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    m_find = buttons->addButton(tr("&Find"), QDialogButtonBox::AcceptRole);
    m_find->setObjectName(QStringLiteral("findButton"));
    m_find->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    buttons->addButton(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
    // Find and Cancel only set the dialog's result; the search itself is started by whoever called
    // exec().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { ShowHelpTopic(HelpTopic::FindInFiles); });
    connect(browse, &QPushButton::clicked, this, &FindInFilesDialog::browse);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(boxes);
    layout->addWidget(buttons);

    connect(m_text, &QLineEdit::textChanged, this, &FindInFilesDialog::updateButtons);
    connect(m_folder, &QLineEdit::textChanged, this, &FindInFilesDialog::updateButtons);
    // Run once by hand, as no textChanged has come yet: the fields start empty, so Find starts
    // disabled.
    updateButtons();
}

void FindInFilesDialog::prepare(const QString &folder, const QString &text)
{
    // The folder is replaced on each use, while the text stays when none is given, so the last
    // search can be repeated.
    m_folder->setText(QDir::toNativeSeparators(folder));
    if (!text.isEmpty())
        m_text->setText(text);
    m_text->setFocus();
    // With everything selected, typing replaces the offered text at once.
    m_text->selectAll();
}

FileSearchRequest FindInFilesDialog::request() const
{
    FileSearchRequest request;
    request.text = m_text->text();
    // Spaces around the folder are dropped and the path is tidied: " /home/u/site/../docs/ "
    // becomes "/home/u/docs". The search text above is taken as typed, since its spaces count.
    request.folder = QDir::cleanPath(QDir::fromNativeSeparators(m_folder->text().trimmed()));
    request.mask = m_mask->text().trimmed();
    request.matchCase = m_matchCase->isChecked();
    request.subfolders = m_subfolders->isChecked();
    return request;
}

void FindInFilesDialog::browse()
{
    // Browsing starts from the folder typed so far. Without a chosen folder the field keeps its
    // content.
    if (const std::optional<QString> folder = prompts().folder(tr("Find in Files"), request().folder))
        m_folder->setText(QDir::toNativeSeparators(*folder));
}

void FindInFilesDialog::updateButtons()
{
    // A text of spaces alone can be searched for, but a folder of spaces alone counts as empty,
    // matching the trimming in request().
    m_find->setEnabled(!m_text->text().isEmpty() && !m_folder->text().trimmed().isEmpty());
}
