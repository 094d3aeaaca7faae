#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

/** What Find in Files looks for, and where. */
struct FileSearchRequest
{
    QString text;
    QString folder;
    QString mask; // FileMask's form: "*.htm;*.html"
    bool matchCase = false;
    bool subfolders = true;
};

/** A line of a file that holds the text: one per line, at its first occurrence, as grep -n lists them. */
struct LineHit
{
    int line = 0;    // 1-based
    int length = 0;  // UTF-16 units of the occurrence
    qsizetype position = 0; // UTF-16 units into the decoded text (CR LF breaks): the editor's position
    QString excerpt; // the line, or the part of a long line around the occurrence
    int excerptColumn = 0; // where the occurrence starts in the excerpt
};

/** A hit with its file: a row of the Find in Files list. */
struct FileHit
{
    QString path;
    LineHit hit;
};

/** The longest excerpt of a line a hit keeps (a minified script is one long line). */
constexpr int kLongestExcerpt = 240;

/**
 * The lines of decoded text (UTF-8, CR LF breaks, as readTextFileUtf8 gives it) that hold text,
 * found with the editor's search (searchForwardUtf8): at most `limit` of them.
 */
QList<LineHit> findLines(QByteArrayView crlfUtf8, const QString &text, bool matchCase, qsizetype limit);

/**
 * Calls onFile for each regular file under the request's folder whose name matches its mask, in
 * name order, files of a folder before its subfolders (only with subfolders). Names starting with
 * "." are left out, as the folder bar leaves them out; a folder reached again through a link is not
 * entered again, so a link loop ends; the kernel's file systems (/proc, /sys) are not entered.
 * Stops soon after stop turns true.
 */
void walkFolder(const FileSearchRequest &request, const std::atomic<bool> &stop,
                const std::function<void(const QString &path)> &onFile);

/**
 * Reads a file by the text-file rules and returns its hits (at most limit); a file that cannot be
 * read, is larger than the editor takes, or is binary (NUL bytes in its first block) has none.
 */
QList<LineHit> searchFile(const QString &path, const QString &text, bool matchCase, qsizetype limit);
