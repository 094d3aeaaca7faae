#include "wizards/ColorBox.h"

#include "text/zkWinUtils.h"
#include "platform/PromptService.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

/** The colour dialog starts from the last colour chosen when the box holds none. */
quint32 &lastColour()
{
    static quint32 colour = 0;
    return colour;
}

} // namespace

TColorBox::TColorBox(QWidget *parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setMaxLength(16);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(QStringLiteral("Choose a colour (Alt+Down)"));
    m_button->setFocusPolicy(Qt::TabFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    // A label's access key reaches the box only when the box itself takes focus.
    setFocusPolicy(m_edit->focusPolicy());
    setFocusProxy(m_edit);
    // Room for the six digits and a "#" in any font.
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("#WWWWWW")) + 8);
    connect(m_button, &QToolButton::clicked, this, &TColorBox::ButtonClick);
    m_edit->installEventFilter(this);
}

bool TColorBox::eventFilter(QObject *watched, QEvent *event)
{
    // Alt+Down and F4 open a list box's list; here they open the colour dialog.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier)
            || (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier)) {
            ButtonClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString TColorBox::text() const
{
    return m_edit->text();
}

void TColorBox::setText(const QString &text)
{
    m_edit->setText(text);
}

void TColorBox::ButtonClick()
{
    QString typed = m_edit->text();
    while (typed.startsWith(QLatin1Char('#')))
        typed.remove(0, 1);
    const std::optional<quint32> current = hexToColor(typed);
    const std::optional<quint32> chosen = prompts().color(current.value_or(lastColour()));
    if (!chosen)
        return;
    lastColour() = *chosen;
    m_edit->setText(colorToHex(*chosen));
}
