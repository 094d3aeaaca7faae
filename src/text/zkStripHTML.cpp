#include "text/zkStripHTML.h"

#include "text/LineList.h"

#include <QStringView>
#include <QVarLengthArray>

#include <cstring>
#include <vector>

namespace {

inline char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// s[0 .. length) against pattern[offset .. offset + length), letters in any case.
bool matchesNoCase(const QChar *s, qsizetype length, QLatin1StringView pattern, qsizetype offset = 0)
{
    for (qsizetype k = 0; k < length; ++k) {
        if (lowerAscii(s[k].unicode()) != char16_t(uchar(pattern[offset + k].toLatin1())))
            return false;
    }
    return true;
}

// The first occurrence of pattern at or after from; the pattern does not begin with a letter, so
// its first character is searched for as it stands (a vectorised search).
qsizetype findNoCase(QStringView text, qsizetype from, QLatin1StringView pattern)
{
    const qsizetype last = text.size() - pattern.size();
    const QChar first = pattern.front();
    while (from <= last) {
        const qsizetype p = text.indexOf(first, from);
        if (p < 0 || p > last)
            return -1;
        if (matchesNoCase(text.data() + p + 1, pattern.size() - 1, pattern, 1))
            return p;
        from = p + 1;
    }
    return -1;
}

QString replaceAllNoCase(const QString &text, QLatin1StringView pattern, QStringView with)
{
    qsizetype p = findNoCase(text, 0, pattern);
    if (p < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (p >= 0) {
        out.append(QStringView(text).mid(from, p - from));
        out.append(with);
        from = p + pattern.size();
        p = findNoCase(text, from, pattern);
    }
    out.append(QStringView(text).mid(from));
    return out;
}

// The code a reference's text stands for, or 0 when it stays as written.
char32_t referenceCode(QStringView digits)
{
    if (digits.isEmpty())
        return 0;
    char32_t code = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        code = code * 10 + char32_t(c.unicode() - u'0');
        if (code > 0x10FFFF)
            return 0;
    }
    return QChar::isSurrogate(code) ? 0 : code;
}

} // namespace

QString removeDelimited(QString text, QLatin1StringView open, QLatin1StringView close)
{
    const qsizetype n = text.size();
    const qsizetype openLength = open.size();
    if (findNoCase(text, 0, open) < 0)
        return text;
    // One buffer: the kept text in [0, w), the text still to be read in [r, n). After a removal a
    // new opening text can only begin in the last openLength - 1 kept characters and run on into
    // the text behind the removed part; nothing further back can match again.
    QChar *d = text.data();
    const QStringView all(d, n);
    qsizetype w = 0;
    qsizetype r = 0;
    for (;;) {
        qsizetype openStart = -1; // in the kept text
        qsizetype openEnd = -1;   // in the text still to be read
        for (qsizetype j = std::max<qsizetype>(0, w - (openLength - 1)); j < w; ++j) {
            const qsizetype kept = w - j;
            const qsizetype ahead = openLength - kept;
            if (r + ahead <= n && matchesNoCase(d + j, kept, open) && matchesNoCase(d + r, ahead, open, kept)) {
                openStart = j;
                openEnd = r + ahead;
                break;
            }
        }
        if (openStart < 0) {
            const qsizetype p = findNoCase(all, r, open);
            if (p < 0)
                break;
            if (w != r)
                std::memmove(static_cast<void *>(d + w), d + r, size_t(p - r) * sizeof(QChar));
            w += p - r;
            r = p;
            openStart = w;
            openEnd = p + openLength;
        }
        const qsizetype q = findNoCase(all, openEnd, close);
        if (q < 0)
            break;
        w = openStart;
        r = q + close.size();
    }
    if (w != r)
        std::memmove(static_cast<void *>(d + w), d + r, size_t(n - r) * sizeof(QChar));
    text.truncate(w + (n - r));
    return text;
}

QString replaceNamedEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QChar pound(0xA3);
    QString t = replaceAllNoCase(text, QLatin1StringView("&nbsp;"), u" ");
    t = replaceAllNoCase(t, QLatin1StringView("&amp;"), u"&");
    t = replaceAllNoCase(t, QLatin1StringView("&quot;"), u"\"");
    t = replaceAllNoCase(t, QLatin1StringView("&lt;"), u"<");
    t = replaceAllNoCase(t, QLatin1StringView("&gt;"), u">");
    t = replaceAllNoCase(t, QLatin1StringView("&pound;"), QStringView(&pound, 1));
    t = replaceAllNoCase(t, QLatin1StringView("&#163;"), QStringView(&pound, 1));
    return replaceAllNoCase(t, QLatin1StringView("&#153;"), u"(TM)");
}

QString decodeNumericReferences(const QString &text)
{
    if (!text.contains(QLatin1String("&#")))
        return text;
    // Read left to right keeping the "&#" of the written text that no ";" has closed yet. At a ";"
    // the last of them is the leftmost reference that can still be decoded (the earlier ones hold
    // the later "&#" in their text); once decoded, its character is read again as if it had stood
    // there, so it can close, open or extend a reference itself.
    const QChar *in = text.constData();
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    std::vector<qsizetype> open;
    QVarLengthArray<char16_t, 4> pending; // decoded units still to be read, the next one last
    qsizetype i = 0;
    for (;;) {
        char16_t c;
        if (!pending.isEmpty()) {
            c = pending.back();
            pending.removeLast();
        } else {
            qsizetype j = i;
            while (j < n && in[j] != u'#' && in[j] != u';')
                ++j;
            out.append(in + i, j - i);
            if (j == n)
                break;
            c = in[j].unicode();
            i = j + 1;
        }
        if (c == u';' && !open.empty()) {
            const char32_t code = referenceCode(QStringView(out).mid(open.back() + 2));
            if (code != 0) {
                out.truncate(open.back());
                open.pop_back();
                if (code == U'\r' || code == U'\n') {
                    pending.append(u'\n');
                    pending.append(u'\r');
                } else if (QChar::requiresSurrogates(code)) {
                    pending.append(QChar::lowSurrogate(code));
                    pending.append(QChar::highSurrogate(code));
                } else {
                    pending.append(char16_t(code));
                }
                continue;
            }
            open.clear();
        } else if (c == u'#' && out.endsWith(QLatin1Char('&'))) {
            open.push_back(out.size() - 1);
        }
        out.append(QChar(c));
    }
    return out;
}

QString stripHtml(const QString &text)
{
    QString t = normalizeLines(text);
    t = removeDelimited(std::move(t), QLatin1StringView("<!--"), QLatin1StringView("-->"));
    t = removeDelimited(std::move(t), QLatin1StringView("<script"), QLatin1StringView("</script>"));
    t = removeDelimited(std::move(t), QLatin1StringView("<style"), QLatin1StringView("</style>"));
    t = removeDelimited(std::move(t), QLatin1StringView("<"), QLatin1StringView(">"));
    return decodeNumericReferences(replaceNamedEntities(t));
}

void stripHtmlList(QStringList &lines)
{
    lines = splitLines(stripHtml(joinLines(lines)));
}

QString thinLineBreaks(const QString &text)
{
    const QStringView in(text);
    const qsizetype n = in.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype p = in.indexOf(QLatin1Char('\r'), i);
        if (p < 0)
            break;
        qsizetype end = p;
        while (end + 1 < n && in[end] == QLatin1Char('\r') && in[end + 1] == QLatin1Char('\n'))
            end += 2;
        const qsizetype run = (end - p) / 2;
        if (run < 3) {
            const qsizetype upTo = run == 0 ? p + 1 : end;
            out.append(in.mid(i, upTo - i));
            i = upTo;
            continue;
        }
        out.append(in.mid(i, p - i));
        for (qsizetype k = run - run / 3; k > 0; --k)
            out.append(QLatin1String("\r\n"));
        i = end;
    }
    out.append(in.mid(i));
    return out;
}

QString stripHtmlDocument(const QString &text)
{
    QString t = stripHtml(text);
    t.remove(QLatin1Char('\t'));
    return normalizeLines(thinLineBreaks(t));
}
