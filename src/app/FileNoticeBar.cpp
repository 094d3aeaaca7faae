/*
 * Lays out a tinted strip with an icon, the notice and two buttons, and ties it to the read-only
 * state of an editor it reaches through a plain pointer. showNotice sets the editor, the text and
 * the visibility together; the click handlers then change parts of that until the next call.
 */
#include "app/FileNoticeBar.h"

#include "editor/zkRichEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TFileNoticeBar::TFileNoticeBar(TzkRichEdit *editor, QWidget *parent) : QFrame(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("FileNotice"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette tinted = palette();
    tinted.setColor(QPalette::Window, tinted.color(QPalette::ToolTipBase));
    tinted.setColor(QPalette::WindowText, tinted.color(QPalette::ToolTipText));
    setPalette(tinted);

    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("FileNoticeText"));
    m_text->setWordWrap(true);
    // Keeps the label from interpreting markup in a notice.
    m_text->setTextFormat(Qt::PlainText);
    m_editAnyway = new QPushButton(QStringLiteral("&Edit Anyway"), this);
    m_editAnyway->setObjectName(QStringLiteral("butEditAnyway"));
    m_editAnyway->setAutoDefault(false);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("butCloseNotice"));
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    close->setToolTip(QStringLiteral("Hide this notice"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_editAnyway, 0, Qt::AlignVCenter);
    layout->addWidget(close, 0, Qt::AlignTop);

    // Unlocks the editor but leaves the notice showing. The choice is not remembered: the next
    // showNotice with readOnly set locks the editor again.
    connect(m_editAnyway, &QPushButton::clicked, this, [this] {
        m_editor->setReadOnly(false);
        m_editAnyway->hide();
        m_editor->setFocus();
    });
    // Hides the bar alone; the editor's read-only state stays as it is.
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        m_editor->setFocus();
    });
    hide();
}

void TFileNoticeBar::showNotice(const QString &notice, bool readOnly)
{
    // Set on each call, even for an empty notice, so a call with readOnly false releases the hold
    // left by the previous file.
    m_editor->setReadOnly(readOnly);
    m_text->setText(notice);
    m_text->setToolTip(notice);
    m_editAnyway->setVisible(readOnly);
    setVisible(!notice.isEmpty());
}
