#pragma once

#include "help/HelpTopics.h"

#include <QDialog>

class QTextBrowser;
class QToolButton;

/**
 * The program's help window: one page at a time, links between pages followed inside it, Back and
 * Forward through the pages seen, and Contents for the Overview page.
 */
class THelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit THelpWindow(QWidget *parent = nullptr);

    /** Shows the topic's page; a page missing from the installation shows a short "topic not found" page. */
    void showTopic(HelpTopic topic);
    /** The page shown, as plain text (for checks). */
    QString pageText() const;
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
};

/** Shows a help topic in the help window, which is created on first use and kept. Never shows an error box. */
void ShowHelpTopic(HelpTopic topic);

/** The help window when one exists. */
THelpWindow *helpWindow();
