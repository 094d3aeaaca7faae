#pragma once

#include <QString>

/** The folder of the running program file with a trailing "/"; empty before the application object exists. */
QString appFolder();

/**
 * The path with its long names restored: for a file or folder that exists, its absolute, cleaned
 * path (a trailing "/" kept); any other text (a missing path, an address, "/") unchanged.
 */
QString longPathName(const QString &path);

/** Every "&" doubled, so that a menu caption shows the character itself. */
QString escapeAmpersands(const QString &text);
/** Each "&&", scanning from the left, made a single "&": the reverse of escapeAmpersands(). */
QString unescapeAmpersands(const QString &text);

/** The first n characters: all of them when n is at least the length, none when n is 0 or less. */
QString leftChars(const QString &text, int n);
