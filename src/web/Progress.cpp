/*
 * Shows the progress of one transfer in a small window that stays on top. The transfer calls
 * workBegin(), then work() as data moves, and ends with workEnd() or dismiss(). Both endings set a
 * flag first, so a close without it counts as the user's wish to cancel and sends
 * cancelRequested(). The window destroys itself once closed, so a plain pointer to it must not be
 * used after that.
 */
#include "web/Progress.h"

#include "controls/DialogSize.h"
#include "controls/FileLbl.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

/** The bar counts in thousandths, so sizes beyond an int's range show too. */
constexpr int kBarSteps = 1000;
constexpr int kCloseDelayMs = 250;

} // namespace

TQLProgress::TQLProgress(const QString &caption, const QString &label, const QString &path, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("QLProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    Label1 = new QLabel(label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    FileLabel1 = new TFileLabel(this);
    FileLabel1->setObjectName(QStringLiteral("FileLabel1"));
    FileLabel1->setSeparator(QStringLiteral("/"));
    FileLabel1->setDirection(TDirection::drFromLeft);
    FileLabel1->setMinimumWidth(236);
    FileLabel1->setFileName(path);
    Prog = new QProgressBar(this);
    Prog->setObjectName(QStringLiteral("Prog"));
    Prog->setRange(0, kBarSteps);
    Prog->setValue(0);
    Prog->setTextVisible(false);

    auto *row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(FileLabel1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(Prog);
    setFixedClientSize(this, QSize(298, 48));
    if (mainWindow) {
        const QRect frame = mainWindow->geometry();
        // Centres the window over the main one; the fixed size must be set before, as rect()
        // depends on it.
        move(frame.center() - rect().center());
    }
}

void TQLProgress::workBegin(qint64 total)
{
    m_total = total;
    if (total > 0)
        Prog->setRange(0, kBarSteps);
    else
        Prog->setRange(0, 0);
    Prog->setValue(0);
    if (isHidden())
        show();
}

void TQLProgress::work(qint64 count)
{
    // Also keeps an unknown total of 0 out of the division below.
    if (m_total <= 0 || count < 0 || count > m_total)
        return;
    // Multiplies in 64 bits: 3,000,000,000 of 4,000,000,000 bytes gives step 750.
    Prog->setValue(int(count * kBarSteps / m_total));
}

void TQLProgress::workEnd()
{
    // Set before the delay, so closing the window by hand meanwhile does not cancel a finished
    // transfer.
    m_ending = true;
    Prog->setRange(0, kBarSteps);
    Prog->setValue(kBarSteps);
    QTimer::singleShot(kCloseDelayMs, this, &QWidget::close);
}

void TQLProgress::dismiss()
{
    m_ending = true;
    close();
}

void TQLProgress::closeEvent(QCloseEvent *event)
{
    if (!m_ending)
        emit cancelRequested();
    event->accept();
}

void TQLProgress::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
