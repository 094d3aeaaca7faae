#pragma once

#include "markup/MarkupFinding.h"

#include <QByteArray>
#include <QList>

/** How tidy reads and writes a text. */
struct TidySetup
{
    /** Writes XHTML (the XMLClosing setting). The document type itself follows the text's own. */
    bool xhtml = false;
    /** A piece of a page (a selection): only the body's content is written back. */
    bool fragment = false;
    /** Also writes the cleaned markup, with CR LF breaks. */
    bool cleanUp = false;
};

/** What tidy made of a text. */
struct TidyResult
{
    /** Errors and warnings, by line and column, placed in the text. */
    QList<MarkupFinding> findings;
    /** Findings tidy reported beyond those kept (a text with very many problems). */
    int findingsLeftOut = 0;
    /** The cleaned markup (UTF-8, CR LF), when asked for and tidy could write it. */
    QByteArray cleaned;
    /** Tidy wrote the cleaned markup: it writes none while errors it cannot mend remain. */
    bool cleanedOk = false;
};

/**
 * The cleaned markup as it replaces original (the selection or the whole text): tidy's line
 * breaks at the end (it ends with one, or two after a piece of a page) become one when original
 * ends with a line break, and none when it does not.
 */
QString tidiedReplacement(const QByteArray &cleaned, const QString &original);

/** Findings kept at most from one run; the rest are counted in findingsLeftOut. */
constexpr int kMaxFindings = 100000;

/**
 * Runs HTML Tidy over a UTF-8 text (any bytes: a text is never trusted) the way `tidy -q -e` does:
 * parse, clean and repair, diagnose. Pure: many may run at once, each on its own text.
 */
TidyResult runTidy(const QByteArray &utf8, const TidySetup &setup);
