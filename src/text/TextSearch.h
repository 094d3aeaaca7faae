#pragma once

#include <QByteArray>
#include <QString>

/**
 * The search step: the 0-based position of the first occurrence of findText in text at or after
 * from, or -1 (also for an empty findText). With matchCase the text must occur exactly; otherwise
 * letters match in either case, accented and other non-ASCII letters included.
 */
int searchForward(const QString &text, int from, const QString &findText, bool matchCase);

/**
 * searchForward over UTF-8 text, without converting the whole of it: the byte offset of the first
 * occurrence at or after the byte offset from (a character start), or -1.
 */
qsizetype searchForwardUtf8(QByteArrayView text, qsizetype from, const QString &findText, bool matchCase);

struct ReplaceEachResult
{
    QString text;
    int count = 0;
};

/**
 * Replaces every occurrence of findText from position `from` on, left to right, each scan going
 * on just after the text put in, so a replacement is never replaced again. In this scan a "?" in
 * findText matches any one character (a character outside the basic plane counting as one) and,
 * without matchCase, only A-Z and a-z match in either case. Linear in the text: the new text is
 * built in one pass.
 */
ReplaceEachResult replaceEachFrom(const QString &text, int from, const QString &findText,
                                  const QString &replaceText, bool matchCase);

struct ReplaceEachUtf8Result
{
    QByteArray tail; // the text from `from` on with the replacements, every line break CR LF
    int count = 0;   // 0: tail is empty and the text stays as it is
};

/**
 * replaceEachFrom over UTF-8 text with CR LF breaks, from the byte offset from (a character start
 * that splits no CR LF pair): what the text from there on becomes. Breaks a replacement leaves
 * alone (an occurrence that took half of a CR LF pair, a replacement text with a lone CR or LF)
 * are made CR LF, as putting the whole new text into an editor would make them.
 */
ReplaceEachUtf8Result replaceEachUtf8(QByteArrayView text, qsizetype from, const QString &findText,
                                      const QString &replaceText, bool matchCase);
