/*
 * Builds the dialog in code and turns its fields into an ActiveXObject. The constructor fills the
 * list from m_controls in the same order, so a list row is also an index into m_controls; the
 * selection handler and object() both count on that, and sorting the list widget would break it.
 * showEvent() trims the list's height once the layout has set it. The caller runs the dialog and
 * then calls object() to get the values.
 */
#include "html/ActiveXDialog.h"

#include "controls/DialogSize.h"
#include "tools/ToolDialogButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The "&" letter in the caption moves the focus to the buddy, so the field has to exist before its
// label is made.
QLabel *buddyLabel(const QString &caption, const char *name, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

// The range keeps width and height at 1 or more, so object() cannot return a zero or negative
// size.
QSpinBox *sizeBox(const char *name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, 32767);
    box->setValue(100);
    return box;
}

} // namespace

TAXDialog::TAXDialog(const QList<ActiveXControl> &controls, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_controls(controls)
{
    setObjectName(QStringLiteral("AXDialog"));
    setWindowTitle(QStringLiteral("Insert ActiveX Control"));
    // Takes just the font family from the parent; size and weight stay the dialog's own.
    if (parent) {
        QFont face = font();
        face.setFamily(parent->font().family());
        setFont(face);
    }

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setUniformItemSizes(true);
    for (const ActiveXControl &control : m_controls)
        ListBox1->addItem(control.name);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));

    auto *dimensions = new QGroupBox(QStringLiteral("Dimensions "), this);
    dimensions->setObjectName(QStringLiteral("GroupBox2"));
    Edit3 = sizeBox("Edit3", dimensions);
    Edit4 = sizeBox("Edit4", dimensions);
    auto *sizeGrid = new QGridLayout(dimensions);
    sizeGrid->addWidget(buddyLabel(QStringLiteral("Wi&dth:"), "Label2", Edit3, dimensions), 0, 0);
    sizeGrid->addWidget(Edit3, 0, 1);
    sizeGrid->addWidget(buddyLabel(QStringLiteral("&Height:"), "Label3", Edit4, dimensions), 1, 0);
    sizeGrid->addWidget(Edit4, 1, 1);

    auto *codeBase = new QGroupBox(QStringLiteral(" CodeBase "), this);
    codeBase->setObjectName(QStringLiteral("GroupBox3"));
    Edit1 = new QLineEdit(codeBase);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto *urlRow = new QHBoxLayout(codeBase);
    urlRow->addWidget(buddyLabel(QStringLiteral("U&RL:"), "Label4", Edit1, codeBase));
    urlRow->addWidget(Edit1, 1);

    auto *idRow = new QHBoxLayout;
    idRow->addWidget(buddyLabel(QStringLiteral("&ID:"), "Label1", Edit2, this));
    idRow->addWidget(Edit2, 1);
    auto *groups = new QHBoxLayout;
    groups->addWidget(dimensions);
    groups->addWidget(codeBase, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addStretch(); // takes what the list leaves when it shows whole rows only
    layout->addLayout(idRow);
    layout->addLayout(groups);
    addToolDialogButtons(this, layout, QStringLiteral("OK"), QStringLiteral("Cancel"), HelpTopic::InsertActiveX);
    setFixedClientSize(this, QSize(394, 415));

    // Connected before the first row is chosen below, so that choice already puts the first name
    // into the ID field. Row -1 means no current row and must not be used as an index. Choosing
    // another row overwrites an ID typed by hand.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Edit2->setText(m_controls[row].name);
    });
    if (!m_controls.isEmpty())
        ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
}

// The height is known only once the layout has run, hence the work here and not in the
// constructor. With a viewport of 200 and rows of 18, 200 / 18 gives 11 rows, so the viewport
// becomes 198. When the dialog is shown again the remainder is 0 and nothing changes. At least one
// row is kept.
void TAXDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Whole rows only: the list gives up the part of its height that would show a cut row.
    const int row = ListBox1->count() > 0 ? ListBox1->sizeHintForRow(0) : 0;
    // The part of the height that is border and not rows; it is added back because
    // setFixedHeight() sets the outer height.
    const int frame = ListBox1->height() - ListBox1->viewport()->height();
    if (row > 0 && ListBox1->viewport()->height() % row != 0)
        ListBox1->setFixedHeight(std::max(1, ListBox1->viewport()->height() / row) * row + frame);
}

// The texts are returned as typed; activeXElement() trims them. The class identifier comes from
// the chosen row, even if the ID was edited.
std::optional<ActiveXObject> TAXDialog::object() const
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return std::nullopt;
    return ActiveXObject{m_controls[row].classId, Edit2->text(), Edit3->value(), Edit4->value(), Edit1->text()};
}
