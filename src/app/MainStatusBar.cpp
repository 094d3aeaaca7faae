#include "app/Main.h"

#include "app/StatusPanel.h"
#include "editor/EditPrimitives.h"
#include "editor/zkRichEdit.h"

#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

void TQLMain::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("Stat"));
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = i == 0 ? new TStatusPanel(bar) : new QLabel(bar);
        m_panels[i]->setObjectName(QStringLiteral("StatPanel%1").arg(i));
        if (i < 4)
            m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    bar->addWidget(m_panels[0], 1);
    // The line indicator widens to fit " Line 289413/289413" in a long document.
    m_panels[1]->setMinimumWidth(98);
    m_panels[2]->setAlignment(Qt::AlignCenter);
    // The designed widths are minimums: a wider desktop font gets the room its text needs.
    const auto fitted = [](QLabel *panel, const QString &text, int least) {
        panel->setText(text);
        panel->setFixedWidth(std::max(least, panel->sizeHint().width()));
        panel->clear();
    };
    fitted(m_panels[2], QStringLiteral(" Modified"), 60);
    fitted(m_panels[3], QStringLiteral(" CAPS "), 0);
    const QFontMetrics metrics(bar->font());
    m_panels[4]->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("20:20:20 20/20/2222")) + 45);
    for (int i = 1; i < 5; ++i)
        bar->addPermanentWidget(m_panels[i]);
    dropStatusPanelsThatDoNotFit(bar, {m_panels[1], m_panels[2], m_panels[3], m_panels[4]});
    // A text with very long lines says what is off for it; the message goes with the next text.
    connect(m_editor, &TzkRichEdit::longLinesChanged, this, [this](bool on) {
        const QString uncoloured = QStringLiteral(" Long lines: no colouring or live spelling");
        const QString unwrapped = QStringLiteral(" Long lines: no wrap, colouring or live spelling");
        if (on)
            showStatus(m_editor->longLinesUnwrapped() ? unwrapped : uncoloured);
        else if (m_statusMessage == uncoloured || m_statusMessage == unwrapped)
            showStatus(QString());
    });
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &TQLMain::updateClock);
    m_clock->start(1000);
    updateClock();
}

void TQLMain::showStatus(const QString &text)
{
    // A command's message (a warning about the file, say) comes back when a menu hint is gone.
    m_statusMessage = text;
    m_panels[0]->setText(text);
    // A long text (a download's failure with its reason) is cut at the panel's edge: the tip shows it whole.
    m_panels[0]->setToolTip(text.trimmed());
}

bool TQLMain::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        m_panels[0]->setText(tip.isEmpty() ? m_statusMessage : QLatin1Char(' ') + tip);
        return true;
    }
    return QMainWindow::event(event);
}

void TQLMain::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_panels[4]->setText(locale.toString(now.time(), QStringLiteral("HH:mm:ss")) + QLatin1Char(' ')
                         + locale.toString(now.date(), QLocale::ShortFormat));
}

void TQLMain::UpdateLinePanel()
{
    m_panels[1]->setText(linePanelText(linePanel(*m_editor)));
}

void TQLMain::ShowModified()
{
    m_panels[2]->setText(m_editor->isModified() ? QStringLiteral(" Modified") : QString());
}
