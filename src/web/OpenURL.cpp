#include "web/OpenURL.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"
#include "controls/ThemeIcon.h"
#include "text/zkWinUtils.h"
#include "platform/IniFile.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"
#include "web/DownloadHistory.h"
#include "web/WebAddress.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TURLDlg::TURLDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("URLDlg"));
    setWindowTitle(QStringLiteral("Open URL"));
    if (parent) {
        QFont face = font();
        face.setFamily(parent->font().family());
        setFont(face);
    }

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(themeIcon({"applications-internet", "network-workgroup"}, QStyle::SP_DriveNetIcon).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto *hint = new QLabel(QStringLiteral("Type the Internet address of an online document, with or without "
                                           "\"http://\", and Quillo will open it for you."),
                            this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setWordWrap(true);

    Edit1 = new QComboBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEditable(true);
    Edit1->setInsertPolicy(QComboBox::NoInsert);
    Edit1->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    Edit1->completer()->setCompletionMode(QCompleter::InlineCompletion);
    Edit1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *open = new QLabel(QStringLiteral("Open:"), this);
    open->setObjectName(QStringLiteral("Label2"));
    open->setBuddy(Edit1);

    auto *buttons = new QDialogButtonBox(this);
    Button1 = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = buttons->addButton(QStringLiteral("&Favorites..."), QDialogButtonBox::ActionRole);
    Button3->setObjectName(QStringLiteral("Button3"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &TURLDlg::Button3Click);
    connect(Edit1, &QComboBox::editTextChanged, this, &TURLDlg::updateOk);
    // Enter opens the text as the box shows it: the box itself would first only take an inline
    // completion, and would put a history entry's spelling in place of the typed letters (server
    // paths are case-sensitive). A typed "/" offers no completion, so that a folder address can
    // be typed as it stands.
    // Keys reach the box, which hands them to its entry directly.
    Edit1->installEventFilter(this);
    // When the entry loses the focus (to OK, or as the dialog closes), the box would likewise put
    // a history entry's spelling in place of the text.
    disconnect(Edit1->lineEdit(), &QLineEdit::editingFinished, Edit1, nullptr);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(hint, 1);
    auto *entryRow = new QHBoxLayout;
    entryRow->addWidget(open);
    entryRow->addWidget(Edit1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entryRow);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setFixedClientSize(this, QSize(340, 142));
}

bool TURLDlg::execute(const QString &initial)
{
    SettingsStore &store = SettingsStore::instance();
    // Empties the list first, so a second run does not show the history twice.
    Edit1->clear();
    // Filling the list and setting the text can both enable OK through updateOk, so OK is switched
    // off after them.
    Edit1->addItems(DownloadHistory::load(store));
    Edit1->setEditText(initial);
    // OK waits for a change of the entry, even when an initial text is filled in.
    Button1->setEnabled(false);
    Edit1->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // The history gets the address as addressWithoutLogin returns it, while entry still gives the
    // caller the full text. A cancelled dialog never reaches this line.
    DownloadHistory::remember(addressWithoutLogin(entry()), store);
    return true;
}

QString TURLDlg::entry() const
{
    return Edit1->currentText();
}

void TURLDlg::Button3Click()
{
    FileDialogState dialog;
    dialog.title = QStringLiteral("Open From Web");
    dialog.filter = QStringLiteral("Internet Shortcuts|*.url");
    dialog.folder = favoritesFolder();
    // Cancelling the file dialog leaves the typed text as it was.
    if (!prompts().openFile(dialog))
        return;
    // A shortcut without a URL value empties the entry, which also disables OK.
    Edit1->setEditText(IniFile(dialog.fileName).readString(QStringLiteral("InternetShortcut"), QStringLiteral("URL")).value_or(QString()));
    // Setting a text equal to the present one sends no change signal. Without this call, OK would
    // stay disabled when the shortcut holds the very address that was filled in at the start.
    updateOk();
}

void TURLDlg::keyPressEvent(QKeyEvent *event)
{
    // F1 is handled here and goes no further; other keys, such as Enter and Escape, keep their
    // usual effect in a dialog.
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpTopic::OpenFromWeb);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TURLDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress && !Edit1->view()->isVisible()) {
        const auto *press = static_cast<QKeyEvent *>(event);
        if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
            if (Button1->isEnabled())
                accept();
            return true;
        }
        if (press->text() == u"/") {
            Edit1->lineEdit()->insert(press->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Checks only that there is some text; whether it is a usable address is not judged here.
void TURLDlg::updateOk()
{
    Button1->setEnabled(!entry().isEmpty());
}
