#pragma once

#include "markup/MarkupChecker.h"

#include <QObject>

#include <functional>

class EditingInterface;

/**
 * Tools > Check Markup and Tools > Tidy Up Markup on an editor, without a window: each takes one
 * copy of the text and lets tidy work on it off the UI thread. Tidy changes the text only in Tidy
 * Up, after the question, as one undoable edit, and only when the text is still the one it read.
 */
class TidyCommands : public QObject
{
    Q_OBJECT

public:
    /** showStatus: status panel 0; xhtml: whether the XHTML rules hold (the XMLClosing setting). */
    TidyCommands(EditingInterface &editor, std::function<void(const QString &)> showStatus,
                 std::function<bool()> xhtml, QObject *parent = nullptr);

    /** Checks the whole text; checked() brings the findings, or the status says there are none. */
    void CheckMarkup1Click();
    /** Tidies the selection, or the whole text without one; the result comes after the question. */
    void TidyUpMarkup1Click();
    bool isBusy() const { return m_checker.isBusy(); }

signals:
    /** A check ended with findings (leftOut: those beyond the kept ones). */
    void checked(const QList<MarkupFinding> &findings, int leftOut);
    /** A check ended without findings. */
    void checkedClean();

private:
    enum class Purpose { Check, TidyUp };

    void finished(int run, const TidyResult &result);
    void tidyUpFinished(const TidyResult &result);

    EditingInterface &m_editor;
    std::function<void(const QString &)> m_showStatus;
    std::function<bool()> m_xhtml;
    MarkupChecker m_checker;
    Purpose m_purpose = Purpose::Check;
    // What Tidy Up read: the scope, and the text it replaces.
    bool m_selection = false;
    int m_selStart = 0;
    QString m_original;
};

/** The question before Tidy Up Markup replaces the selection or the document. */
QString tidyUpQuestion(int findings, bool selection);
