#pragma once

#include <QString>
#include <QStringList>

/**
 * The CSS properties of the current CSS standards with their keyword values, for AutoComplete in
 * style sheets, `<style>` elements and style attributes. Names and keywords are lower case, as CSS
 * is written; the tag-case setting does not apply.
 */
namespace autocomp::css {

/** Every property name, in alphabetical order. */
QStringList propertyNames();

/** True for a property whose value is a colour (color, background-color, border-color ...). */
bool isColourProperty(const QString &property);

/**
 * The keyword values of a property (compared in lower case), followed by the CSS-wide keywords;
 * empty for a name that is no property.
 */
QStringList propertyValues(const QString &property);

} // namespace autocomp::css
