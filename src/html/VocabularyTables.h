#pragma once

#include "html/AutoCompVocabulary.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

/**
 * The form in which the AutoComplete vocabularies are written, and the routines that read it, so
 * that every vocabulary is data in one shape.
 *
 * Attribute tokens: NAME stands for NAME="", NAME# for NAME="#", NAME* for the bare boolean NAME; a
 * token holding '=' or ':' or ending in '-' (a stem such as DATA-) is an entry as it stands; @group
 * appends a shared group.
 */
namespace autocomp::tables {

struct Group
{
    const char *name;
    const char *tokens;
};

struct ElementRow
{
    const char *elements; // blank-separated, lower case
    const char *tokens;
};

/**
 * Value rows in the order they are tried; the first row naming the attribute and the element wins.
 * elements: blank-separated lower-case names, "" for any element; "h?" matches every two-letter name
 * beginning with h. values: comma-separated.
 */
struct ValueRow
{
    const char *attributes;
    const char *elements;
    ValueSource source;
    const char *values;
};

/** One vocabulary's attribute and value tables. */
struct Vocabulary
{
    std::span<const Group> groups;
    std::span<const ElementRow> elements;
    const char *noAttributes;  // elements that offer none
    const char *otherElements; // the tokens of every element without a row
    std::span<const ValueRow> values;
};

/** The variables a server-side echo directive names (its VAR values, in both vocabularies). */
inline constexpr const char *kServerVariables =
    "DOCUMENT_NAME,DOCUMENT_URI,QUERY_STRING_UNESCAPED,DATE_LOCAL,DATE_GMT,LAST_MODIFIED,SERVER_SOFTWARE,"
    "SERVER_NAME,GATEWAY_INTERFACE,SERVER_PROTOCOL,SERVER_PORT,REQUEST_METHOD,PATH_INFO,PATH_TRANSLATED,"
    "SCRIPT_NAME,QUERY_STRING,REMOTE_HOST,REMOTE_ADDR,AUTH_TYPE,REMOTE_USER,REMOTE_IDENT,CONTENT_TYPE,"
    "CONTENT_LENGTH,HTTP_ACCEPT,HTTP_USER_AGENT,ALL_HTTP,AUTH_PASS";

/** True when the blank-separated names hold name (with the "h?" rule). */
bool namesContain(const char *names, const QString &name);

/** Templates written "plain|closed" where the XMLClosing forms differ (an empty closed form: left out). */
QStringList templatesFor(std::span<const char *const> entries, bool xmlClosing);

std::optional<QStringList> attributeEntriesIn(const Vocabulary &vocabulary, const QString &element);
ValueRule valueRuleIn(const Vocabulary &vocabulary, const QString &element, const QString &attribute);

/** The entries a row's tokens stand for (groups expanded). */
QStringList entriesOf(const Vocabulary &vocabulary, const char *tokens);

} // namespace autocomp::tables
