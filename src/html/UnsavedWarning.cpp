/*
 * Flashes a warning in the status bar without blocking the program. flashUnsavedWarning creates a
 * helper object as a child of the bar; its timer alternates the colours, then restores the text
 * and lets the object delete itself. The helper's object name doubles as the sign that a flash is
 * running.
 */
#include "html/UnsavedWarning.h"

#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kFlashes = 3;
const QString kFlashName = QStringLiteral("UnsavedWarningFlash");

// Counts m_step from 0 to 6: at 0, 2 and 4 the warning colours go on, at 1, 3 and 5 the saved ones
// return, and at 6 the flash ends. With steps of 1000 ms the end comes six seconds after start.
class UnsavedWarningFlash : public QObject
{
public:
    UnsavedWarningFlash(QWidget *bar, std::function<void(const QString &)> setText, int stepMs)
        : QObject(bar), m_bar(bar), m_setText(std::move(setText)), m_palette(bar->palette()),
          m_autoFill(bar->autoFillBackground())
    {
        setObjectName(kFlashName);
        m_timer.setInterval(stepMs);
        connect(&m_timer, &QTimer::timeout, this, &UnsavedWarningFlash::step);
    }

    void start(const QString &remembered)
    {
        m_remembered = remembered;
        // The first step runs at once, since the timer fires only after a full interval.
        step();
        m_timer.start();
    }

private:
    void step()
    {
        if (m_step == 2 * kFlashes) {
            m_timer.stop();
            m_setText(m_remembered);
            // Deletion is deferred because this code runs inside a signal of m_timer, which is a
            // member of the object.
            deleteLater();
            return;
        }
        if (m_step % 2 == 0) {
            QPalette warning = m_palette;
            warning.setColor(QPalette::Window, QColor(96, 96, 96));
            warning.setColor(QPalette::WindowText, Qt::yellow);
            m_bar->setAutoFillBackground(true);
            m_bar->setPalette(warning);
            m_setText(kUnsavedWarning);
        } else {
            // Only the colours go back here; the warning text stays until the last step.
            m_bar->setPalette(m_palette);
            m_bar->setAutoFillBackground(m_autoFill);
        }
        ++m_step;
    }

    QWidget *m_bar;
    std::function<void(const QString &)> m_setText;
    QPalette m_palette;
    bool m_autoFill;
    QString m_remembered;
    QTimer m_timer;
    int m_step = 0;
};

} // namespace

void flashUnsavedWarning(QWidget *statusBar, const std::function<QString()> &panelText,
                         const std::function<void(const QString &)> &setPanelText, int stepMs)
{
    if (!statusBar || statusBar->findChild<QObject *>(kFlashName, Qt::FindDirectChildrenOnly))
        return;
    auto *flash = new UnsavedWarningFlash(statusBar, setPanelText, stepMs);
    // The panel's text is read before start overwrites it with the warning.
    flash->start(panelText());
}
