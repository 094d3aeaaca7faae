#pragma once

#include <QString>
#include <QStringList>

/**
 * What AutoComplete learns from a document's style sheets: its `<style>` blocks and the style
 * sheets it links that exist beside it. Every step is a single pass over the text, so a large
 * style block costs time in proportion to its size.
 */
namespace autocomp {

/**
 * The style text of a document: every `<style` ... `</style>` stretch of text (case ignored; an
 * unclosed one runs to the end), then the files of `<link rel="stylesheet" href="...">` elements
 * resolved against documentFolder (the current folder when empty). Files that are not regular
 * files, are missing or larger than 64 MB are skipped.
 */
QString collectStyleText(const QString &text, const QString &documentFolder);

/**
 * The selector words of a style text, one per entry: comment marks, tags, comments and rule bodies
 * removed, lines without a `{` dropped, selector lists split at commas and blanks. Empty when the
 * style text is blank.
 */
QStringList selectorWords(const QString &styleText);

/**
 * Class names usable on an element: every `.name` word, and every `element.name` word whose
 * element part is the element (case ignored). In word order, duplicates kept.
 */
QStringList classNames(const QStringList &words, const QString &element);

/** Element templates for escaped namespace selectors: «v\:rect» gives «<V:RECT>^</V:RECT>». */
QStringList extraElementTemplates(const QStringList &words);

} // namespace autocomp
