#pragma once

#include <QString>

/** An address to write into markup, and whether it is truly relative to a saved document. */
struct RelativeUrl
{
    QString url;
    bool relative = false;
};

/**
 * The address of target as seen from the folder of documentFile, with "/" separators.
 *
 * When documentFile names an existing file: an absolute target path becomes a relative address
 * ("img/a.gif", "../b/x.htm"); a web address (one with a scheme) or a relative path is returned
 * unchanged. All these count as relative. Folder names compare with case, as the file system does.
 *
 * Otherwise (an untitled document, or its file is gone) the result is the target's file name
 * alone, which does not count as relative; a web address is kept whole and counts as relative,
 * since it is valid from anywhere.
 */
RelativeUrl relativeUrl(const QString &documentFile, const QString &target);

/**
 * The address of target as seen from folder (a folder path, with or without a trailing "/"): an
 * absolute target path becomes a relative address, a web address or a relative path is returned
 * unchanged. What relativeUrl() does for a saved document, with any folder as the base.
 */
QString relativeToFolder(const QString &folder, const QString &target);
