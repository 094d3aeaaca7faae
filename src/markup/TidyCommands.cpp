/*
 * Turns the two markup commands into checker runs, and their results into status texts, signals or
 * an edit. Each command notes its purpose and starts the one checker, whose signal comes back to
 * finished(); that reports a check itself and passes a tidy-up on to tidyUpFinished(). As the
 * checker reports only its newest run, one stored purpose is enough for both commands.
 */
#include "markup/TidyCommands.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "platform/PromptService.h"

TidyCommands::TidyCommands(EditingInterface &editor, std::function<void(const QString &)> showStatus,
                           std::function<bool()> xhtml, QObject *parent)
    : QObject(parent), m_editor(editor), m_showStatus(std::move(showStatus)), m_xhtml(std::move(xhtml))
{
    connect(&m_checker, &MarkupChecker::finished, this, &TidyCommands::finished);
}

QString tidyUpQuestion(int findings, bool selection)
{
    return QStringLiteral("Tidy Up Markup fixes %1 %2 in the %3.      \r\nReplace it with the tidied markup?      ")
        .arg(findings)
        .arg(findings == 1 ? QStringLiteral("finding") : QStringLiteral("findings"))
        .arg(selection ? QStringLiteral("selection") : QStringLiteral("document"));
}

void TidyCommands::CheckMarkup1Click()
{
    QByteArray utf8;
    m_editor.copyUtf8(utf8);
    TidySetup setup;
    setup.xhtml = m_xhtml();
    m_purpose = Purpose::Check;
    m_showStatus(QStringLiteral(" Checking markup..."));
    m_checker.start(utf8, setup);
}

void TidyCommands::TidyUpMarkup1Click()
{
    m_selection = m_editor.selLength() > 0;
    m_selStart = m_editor.selStart();
    m_original = m_selection ? m_editor.selectedText() : m_editor.text();
    TidySetup setup;
    setup.xhtml = m_xhtml();
    // For a selection, tidy's remarks on a missing doctype or title are dropped, since a piece of
    // a page has neither.
    setup.fragment = m_selection;
    setup.cleanUp = true;
    m_purpose = Purpose::TidyUp;
    m_showStatus(QStringLiteral(" Tidying up markup..."));
    m_checker.start(m_original.toUtf8(), setup);
}

void TidyCommands::finished(int, const TidyResult &result)
{
    if (m_purpose == Purpose::TidyUp) {
        tidyUpFinished(result);
        return;
    }
    if (result.findings.isEmpty()) {
        m_showStatus(QStringLiteral(" No markup problems found"));
        emit checkedClean();
        return;
    }
    // Counts the findings beyond the kept ones too: 100000 kept and 5 left out give 100005.
    const int count = int(result.findings.size()) + result.findingsLeftOut;
    // Short enough for status panel 0 of a window of its first size.
    m_showStatus(QStringLiteral(" %1 %2 found").arg(count).arg(count == 1 ? QStringLiteral("problem") : QStringLiteral("problems")));
    emit checked(result.findings, result.findingsLeftOut);
}

void TidyCommands::tidyUpFinished(const TidyResult &result)
{
    // Taken out of the member, so the copy is released on every return below.
    const QString original = std::exchange(m_original, QString());
    // Without findings the text stays as it is, even if the cleaned markup is laid out
    // differently.
    if (result.findings.isEmpty()) {
        m_showStatus(QStringLiteral(" No markup problems found"));
        return;
    }
    if (!result.cleanedOk) {
        m_showStatus(QString());
        int errors = 0;
        for (const MarkupFinding &finding : result.findings)
            errors += finding.level == MarkupFinding::Level::Error;
        prompts().message(QStringLiteral("Tidy Up Markup"),
                          QStringLiteral("The markup has %1 %2 that tidy cannot mend.      \r\n"
                                         "Check Markup (F9) lists them; nothing was changed.      ")
                              .arg(errors)
                              .arg(errors == 1 ? QStringLiteral("error") : QStringLiteral("errors")),
                          MsgIcon::Warning, MsgOk);
        return;
    }
    m_showStatus(QString());
    const int count = int(result.findings.size()) + result.findingsLeftOut;
    if (prompts().message(QStringLiteral("Tidy Up Markup"), tidyUpQuestion(count, m_selection), MsgIcon::Question,
                          MsgYes | MsgNo)
        != MsgYes)
        return;
    // Typing went on while tidy worked (or during the question): its result is of an older text.
    const bool same = m_selection ? m_editor.selStart() == m_selStart && m_editor.selectedText() == original
                                  : m_editor.text() == original;
    // For a selection both its start and its text must match, so the same words selected elsewhere
    // do not count.
    if (!same) {
        m_showStatus(QStringLiteral(" The text changed meanwhile: Tidy Up Markup changed nothing"));
        return;
    }
    // The closing line break follows the original, not tidy: a selection that ends within a line
    // gains none.
    putScopeText(m_editor, m_selection, tidiedReplacement(result.cleaned, original));
}
