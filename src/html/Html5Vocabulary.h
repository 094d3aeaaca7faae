#pragma once

#include "html/VocabularyTables.h"

#include <QString>
#include <QStringList>

/**
 * The vocabulary of the current HTML standard (the WHATWG living standard) for pages that begin with
 * an HTML5 doctype: its elements, each element's own attributes with the global, ARIA and
 * event-handler attributes, and the values of its enumerated attributes. Obsolete elements and
 * attributes are left out. Written in the program's capital form, as the classic vocabulary is.
 */
namespace autocomp::html5 {

/** The element templates, in the form of the classic ones (caret markers, empty elements closed by " />" with xmlClosing). */
QStringList elementTemplates(bool xmlClosing);

/** The attribute and value tables. */
const tables::Vocabulary &vocabulary();

/** The element names, lower case, in table order. */
QStringList elementNames();

/** The frame names every target list ends with: the standard's browsing-context keywords. */
QStringList standardTargets();

/** The attribute names that are not an element's but a server-side directive's (VIRTUAL, FILE, CGI, VAR). */
QStringList directiveAttributes();

/**
 * True when the first markup of text (its start; blanks and comments before it skipped) is an HTML5
 * doctype: `<!DOCTYPE html>` in any letter case, without a public identifier (the legacy-compat
 * system identifier allowed).
 */
bool startsWithHtml5Doctype(QStringView text);

} // namespace autocomp::html5
