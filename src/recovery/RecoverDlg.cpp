/*
 * Shows the documents whose text can be recovered and records what the user wants done with them.
 * The constructor builds everything from the entries, and the buttons act on the whole list, not
 * on single rows. Recover and Discard store their answer in m_choice and accept the dialog; Later,
 * like closing the window, rejects it and leaves m_choice at its initial Later. The caller runs
 * exec() and then reads choice(), so the dialog itself touches no recovery file.
 */
#include "recovery/RecoverDlg.h"

#include "app/Document.h"
#include "help/HelpWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr HelpTopic kHelpTopic = HelpTopic::RecoverUnsavedText;

} // namespace

// The order must match the header labels set in the constructor. The stored time is UTC and is
// turned into local time here. The size is that of the UTF-8 text in the file, without its header:
// 1536 bytes read "1.50 KiB" in an English locale.
QStringList TRecoverDlg::rowTexts(const RecoveryEntry &entry)
{
    const QLocale locale;
    return {recoveryDisplayName(entry), locale.toString(entry.content.record.written.toLocalTime(), QLocale::ShortFormat),
            locale.formattedDataSize(entry.content.textBytes)};
}

// CustomizeWindowHint switches off the default title bar buttons, so only the title and the close
// button asked for here remain.
TRecoverDlg::TRecoverDlg(const QList<RecoveryEntry> &entries, QWidget *window)
    : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("RecoverDlg"));
    setWindowTitle(QStringLiteral("Recover unsaved text"));

    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    auto *intro = new QLabel(QStringLiteral("Quillo ended before these documents were saved. Their unsaved text "
                                            "was kept and can be opened again."),
                             this);
    intro->setObjectName(QStringLiteral("Label1"));
    intro->setWordWrap(true);

    ListDocuments = new QTreeWidget(this);
    ListDocuments->setObjectName(QStringLiteral("ListDocuments"));
    ListDocuments->setRootIsDecorated(false);
    // The rows only inform: without selection or focus nobody expects a button to apply to one
    // document.
    ListDocuments->setSelectionMode(QAbstractItemView::NoSelection);
    ListDocuments->setFocusPolicy(Qt::NoFocus);
    ListDocuments->setHeaderLabels({QStringLiteral("Document"), QStringLiteral("Time"), QStringLiteral("Size")});
    for (const RecoveryEntry &entry : entries) {
        auto *row = new QTreeWidgetItem(ListDocuments, rowTexts(entry));
        const QString &name = entry.content.record.fileName;
        const QString shown = visibleControls(name);
        // The column holds only the short display name, so the tooltip gives the whole stored
        // name, with control characters written out too.
        row->setToolTip(0, canSaveInPlace(name) ? shown : shown + QStringLiteral(" (not saved yet)"));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int column = 0; column < 3; ++column)
        ListDocuments->resizeColumnToContents(column);
    // Extra width goes to the document names instead of the last column, the size.
    ListDocuments->header()->setStretchLastSection(false);
    ListDocuments->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto *recover = new QPushButton(QStringLiteral("&Recover"), this);
    recover->setObjectName(QStringLiteral("butRecover"));
    recover->setDefault(true);
    auto *discard = new QPushButton(QStringLiteral("&Discard"), this);
    discard->setObjectName(QStringLiteral("butDiscard"));
    auto *later = new QPushButton(QStringLiteral("&Later"), this);
    later->setObjectName(QStringLiteral("butLater"));
    auto *help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("butHelp"));
    // Qt makes a focused auto-default button the dialog's default. With that off for these three,
    // Recover stays the default wherever the focus is.
    for (QPushButton *button : {discard, later, help})
        button->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(intro, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(recover);
    buttons->addWidget(discard);
    buttons->addWidget(later);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ListDocuments, 1);
    layout->addLayout(buttons);

    // Wide enough for every column, tall enough for a few rows without scrolling.
    const int columns = ListDocuments->header()->length() + 2 * ListDocuments->frameWidth() + 24;
    // One row height is added to spare: 3 entries reserve 4 rows, 10 entries reserve 7, and the
    // rest scroll. Row 0 exists because offerRecovery does not ask about an empty list.
    const int rows = ListDocuments->sizeHintForRow(0) * int(std::min<qsizetype>(entries.size(), 6) + 1);
    ListDocuments->setMinimumSize(std::max(columns, 360), rows + ListDocuments->header()->sizeHint().height());
    setMinimumWidth(420);

    connect(recover, &QPushButton::clicked, this, [this] {
        m_choice = RecoveryChoice::Recover;
        accept();
    });
    connect(discard, &QPushButton::clicked, this, [this] {
        m_choice = RecoveryChoice::Discard;
        accept();
    });
    // m_choice is not touched, so it still says Later.
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
    recover->setFocus();
}
