#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class TFileLabel;

/**
 * The small tool window that shows a running transfer: what it does ("Opening", "Saving"), the
 * address or path (shortened to fit) and a bar. It only shows what the transfer events tell it;
 * closing it asks the transfer to stop.
 */
class TQLProgress : public QWidget
{
    Q_OBJECT

public:
    /** caption "Open From Web" or "Save To Web"; label "Opening" or "Saving"; path the address or remote path. */
    TQLProgress(const QString &caption, const QString &label, const QString &path, QWidget *mainWindow);

    /** Work begin: the bar runs up to total (0: unknown, the bar then only shows that work goes on). */
    void workBegin(qint64 total);
    /** Work: the bar shows count when 0 <= count <= the total; another count leaves it where it is. */
    void work(qint64 count);
    /** Work end: the bar full; the window closes itself 250 ms later. */
    void workEnd();
    /** Closes at once, as after a failure. */
    void dismiss();
    /** The total of the last work begin; -1 before it. */
    qint64 total() const { return m_total; }

    QLabel *Label1 = nullptr;
    TFileLabel *FileLabel1 = nullptr;
    QProgressBar *Prog = nullptr;

signals:
    /** The user closed the window while the transfer ran. */
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qint64 m_total = -1;
    bool m_ending = false;
};
