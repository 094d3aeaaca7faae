/*
 * Builds and runs the modal editor for one code template. execute fills the widgets through load,
 * shows the dialog and, on OK, reads them back through fields. While the user types, FieldChange
 * reacts to a change in any of the three fields, enabling OK only when all are filled and having
 * the reserved line-break marker taken out of the code. An event filter adds Ctrl+Enter and F1
 * whichever field has the focus.
 */
#include "html/CodeTempAdd.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"
#include "platform/PromptService.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr HelpTopic kHelpTopic = HelpTopic::AddCodeTemp;

} // namespace

TCodeTempDlg::TCodeTempDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CodeTempDlg"));
    setWindowTitle(QStringLiteral("Code Template"));
    // Only the font family comes from the parent; the dialog keeps its own point size.
    if (parent) {
        QFont face = font();
        face.setFamily(parent->font().family());
        setFont(face);
    }

    auto *label1 = new QLabel(QStringLiteral("&Keyword:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    label1->setBuddy(Edit1);
    auto *label2 = new QLabel(QStringLiteral("&Description:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    label2->setBuddy(Edit2);
    auto *label3 = new QLabel(QStringLiteral("&Code:"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(false);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label3->setBuddy(Memo1);
    auto *label4 = new QLabel(QStringLiteral("Use the pipe symbol | to specify the caret position after the code is "
                                             "inserted into a document."),
                              this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    Button1 = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    // The fields start empty, so OK starts disabled; FieldChange enables it later.
    Button1->setEnabled(false);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Ca&ncel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Button2"));
    QPushButton *help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Button3"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { ShowHelpTopic(kHelpTopic); });

    auto *grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(label3, 2, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 2, 1);
    grid->addWidget(label4, 3, 1);
    grid->addWidget(buttons, 4, 0, 1, 2);
    grid->setRowStretch(2, 1);
    setFixedClientSize(this, QSize(475, 250));

    // textEdited fires for typing but not for setText, so keywordEdited can write the capitals
    // back without calling itself. textChanged fires for both, which lets load update the OK
    // button as well.
    connect(Edit1, &QLineEdit::textEdited, this, &TCodeTempDlg::keywordEdited);
    connect(Edit1, &QLineEdit::textChanged, this, &TCodeTempDlg::FieldChange);
    connect(Edit2, &QLineEdit::textChanged, this, &TCodeTempDlg::FieldChange);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TCodeTempDlg::FieldChange);
    // A key press goes to the focused widget first, so the filter has to sit on each field to see
    // the key before the field uses it. The dialog's own filter covers keys that arrive there from
    // elsewhere, such as unhandled ones from the buttons.
    for (QWidget *field : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2),
                           static_cast<QWidget *>(Memo1)})
        field->installEventFilter(this);
    installEventFilter(this);
}

void TCodeTempDlg::load(const TemplateFields &fields, bool editing)
{
    setWindowTitle(editing ? QStringLiteral("Edit Code Template") : QStringLiteral("New Code Template"));
    // setText does not trigger keywordEdited, so the capitals are made here.
    Edit1->setText(fields.keyword.toUpper());
    Edit2->setText(fields.description);
    // The markers become line breaks before the text reaches the box; otherwise FieldChange would
    // take them for reserved characters, remove them and show the warning.
    Memo1->setPlainText(codetemp::editableCode(fields.code));
    Edit1->setFocus();
}

TemplateFields TCodeTempDlg::fields() const
{
    // The text box gives line breaks as a single LF, so "a", LF, "b" leaves here as "a", CR, LF,
    // "b".
    QString code = Memo1->toPlainText();
    code.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return {Edit1->text(), Edit2->text(), code};
}

bool TCodeTempDlg::execute(TemplateFields &fields, bool editing)
{
    load(fields, editing);
    // On cancel the caller's fields stay untouched.
    if (exec() != QDialog::Accepted)
        return false;
    fields = this->fields();
    return true;
}

void TCodeTempDlg::keywordEdited(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == text)
        return;
    // setText moves the cursor to the end, so its position is saved and put back; otherwise typing
    // in the middle of a keyword would jump to its end after each small letter.
    const int cursor = Edit1->cursorPosition();
    Edit1->setText(upper);
    Edit1->setCursorPosition(cursor);
}

void TCodeTempDlg::FieldChange()
{
    // Fields are tested for being empty, not blank: a single space counts as filled.
    Button1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty()
                        && !Memo1->document()->isEmpty());
    // m_removing keeps the text changes made by removeReservedCharacter from starting a second
    // removal inside the first.
    if (!m_removing && Memo1->toPlainText().contains(codetemp::kLineBreakMarker))
        removeReservedCharacter();
}

void TCodeTempDlg::removeReservedCharacter()
{
    m_removing = true;
    QTextDocument *doc = Memo1->document();
    // Each search continues from the cursor of the last removal, so the loop ends once no match is
    // left behind it.
    for (QTextCursor found = doc->find(QString(codetemp::kLineBreakMarker)); !found.isNull();
         found = doc->find(QString(codetemp::kLineBreakMarker), found))
        found.removeSelectedText();
    m_removing = false;
    // With the flag cleared this repeats the full check before the message box opens, so a code
    // that held nothing but the marker leaves OK disabled.
    FieldChange();
    prompts().message(QStringLiteral("Reserved Character"),
                      QStringLiteral("Sorry, the #255 character is used internally and cannot be stored in a "
                                     "Code Template.      "),
                      MsgIcon::Warning, MsgOk);
}

bool TCodeTempDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Ctrl+Enter works as OK even in the code box, where plain Enter has to start a new line.
        // It is swallowed while OK is disabled, so the shortcut cannot accept an incomplete
        // template.
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            if (Button1->isEnabled())
                accept();
            return true;
        }
        if (key->key() == Qt::Key_F1) {
            ShowHelpTopic(kHelpTopic);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
