#pragma once

#include <QString>

// The field splitter. It keeps one process-wide state (text, delimiter, field count): splitFields()
// replaces it and getField() reads it, so a caller reads its fields before anything else splits.
// Splitting is linear in the text and each getField() costs only the length of its field.

/** Stores text and delimiter and returns the field count: occurrences of the delimiter + 1 (an empty text has one field). */
int splitFields(const QString &text, QChar delimiter);

/**
 * Field n (1-based) of the stored text: the whole text, whatever n is, when it has one field;
 * otherwise the last field when n is above the count and "" when n is 0 or less. Leading,
 * trailing and consecutive delimiters give empty fields.
 */
QString getField(int n);
