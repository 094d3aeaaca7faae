#pragma once

#include <QDialog>

class QTextBrowser;

/** The program's help window: one topic page at a time, links between topics followed inside it. */
class THelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit THelpWindow(QWidget *parent = nullptr);

    /** Shows the topic; a topic that is not shipped shows a short "topic not found" page. */
    void showTopic(const QString &topic);
    /** The page shown, as plain text (for checks). */
    QString pageText() const;

private:
    QTextBrowser *m_browser = nullptr;
};

/**
 * Shows a help topic (a name such as "Overview", with or without ".htm") in the help window, which
 * is created on first use and kept. Never shows an error box.
 */
void ShowHelpTopic(const QString &topic);

/** The help window when one exists. */
THelpWindow *helpWindow();
