#include "markup/TidyCheck.h"

#include <QMutex>

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <climits>

namespace {

struct Collected
{
    TidyResult *result;
    bool fragment;
};

/** What tidy says of a piece of a page only because the rest of the page is not there. */
bool isFragmentArtefact(const char *key, const QString &message)
{
    const QByteArray name(key ? key : "");
    if (name == "MISSING_DOCTYPE" || name == "MISSING_TITLE_ELEMENT")
        return true;
    return name == "INSERTING_TAG"
           && (message.endsWith(u"<html>") || message.endsWith(u"<head>") || message.endsWith(u"<body>"));
}

Bool TIDY_CALL collectMessage(TidyMessage message)
{
    auto *collected = static_cast<Collected *>(tidyGetAppData(tidyGetMessageDoc(message)));
    MarkupFinding finding;
    switch (tidyGetMessageLevel(message)) {
    case TidyWarning:
        finding.level = MarkupFinding::Level::Warning;
        break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        finding.level = MarkupFinding::Level::Error;
        break;
    default:
        // Info, configuration, accessibility and the summary are not problems of the text.
        return no;
    }
    const char *text = tidyGetMessage(message);
    finding.message = text ? QString::fromUtf8(text).trimmed() : QString();
    if (collected->fragment && isFragmentArtefact(tidyGetMessageKey(message), finding.message))
        return no;
    TidyResult &result = *collected->result;
    if (result.findings.size() >= kMaxFindings) {
        ++result.findingsLeftOut;
        return no;
    }
    finding.line = qMax(1, tidyGetMessageLine(message));
    finding.column = qMax(1, tidyGetMessageColumn(message));
    result.findings.append(finding);
    return no; // nothing goes to tidy's own error output
}

} // namespace

TidyResult runTidy(const QByteArray &utf8, const TidySetup &setup)
{
    // libtidy keeps its message language in a global that each document sets up.
    static QMutex oneAtATime;
    QMutexLocker lock(&oneAtATime);

    TidyResult result;
    Collected collected{&result, setup.fragment};
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &collected);
    tidySetMessageCallback(doc, collectMessage);
    tidySetCharEncoding(doc, "utf8");
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX);
    tidyOptSetBool(doc, TidyMark, no);
    tidyOptSetInt(doc, TidyWrapLen, 0);
    tidyOptSetInt(doc, TidyNewline, TidyCRLF);
    // Tabs stay tabs in the cleaned markup, and a tab is one column, as for the caret.
    tidyOptSetBool(doc, TidyKeepTabs, yes);
    tidyOptSetBool(doc, TidyXhtmlOut, setup.xhtml ? yes : no);
    tidyOptSetInt(doc, TidyBodyOnly, setup.fragment ? TidyAutoState : TidyNoState);

    TidyBuffer input;
    tidyBufInit(&input);
    // Tidy only reads the buffer it is lent.
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(utf8.constData())), uint(utf8.size()));
    int status = tidyParseBuffer(doc, &input);
    if (status >= 0)
        status = tidyCleanAndRepair(doc);
    if (status >= 0)
        status = tidyRunDiagnostics(doc);
    if (setup.cleanUp && status >= 0 && status < 2) {
        TidyBuffer output;
        tidyBufInit(&output);
        if (tidySaveBuffer(doc, &output) >= 0 && tidyErrorCount(doc) == 0) {
            result.cleaned = QByteArray(reinterpret_cast<const char *>(output.bp), qsizetype(output.size));
            result.cleanedOk = true;
        }
        tidyBufFree(&output);
    }
    tidyBufDetach(&input);
    tidyRelease(doc);
    placeFindings(result.findings, utf8);
    return result;
}

QString tidiedReplacement(const QByteArray &cleaned, const QString &original)
{
    QString text = QString::fromUtf8(cleaned);
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\r' || text[end - 1] == u'\n'))
        --end;
    text.truncate(end);
    if (original.endsWith(u'\n') || original.endsWith(u'\r'))
        text += QStringLiteral("\r\n");
    return text;
}
