#include "html/AutoCompStyles.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace autocomp {

namespace {

constexpr qint64 kMaxLinkedSheet = 64 * 1024 * 1024;

// The value of the element's href="..." (blanks allowed around the '='), trimmed; empty when the
// element has none.
QString hrefValue(const QString &element)
{
    qsizetype at = 0;
    while ((at = element.indexOf(QLatin1String("href"), at, Qt::CaseInsensitive)) >= 0) {
        qsizetype i = at + 4;
        auto skipBlanks = [&] {
            while (i < element.size() && element.at(i) == QLatin1Char(' '))
                ++i;
        };
        skipBlanks();
        if (i < element.size() && element.at(i) == QLatin1Char('=')) {
            ++i;
            skipBlanks();
            if (i < element.size() && element.at(i) == QLatin1Char('"')) {
                const qsizetype close = element.indexOf(QLatin1Char('"'), i + 1);
                if (close < 0)
                    return QString();
                return element.mid(i + 1, close - i - 1).trimmed();
            }
        }
        at += 4;
    }
    return QString();
}

QString readStyleSheet(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxLinkedSheet)
        return QString();
    return readTextFile(path).text;
}

// The passes below work in place on one buffer: each only removes characters, so the write
// position never overtakes the read position, and each is a single left-to-right pass.

bool matchesAt(const QChar *s, qsizetype at, qsizetype n, QStringView mark)
{
    if (at + mark.size() > n)
        return false;
    for (qsizetype i = 0; i < mark.size(); ++i) {
        if (s[at + i] != mark[i])
            return false;
    }
    return true;
}

qsizetype find(const QChar *s, qsizetype from, qsizetype n, QStringView mark)
{
    for (qsizetype at = from; at + mark.size() <= n; ++at) {
        if (s[at] == mark[0] && matchesAt(s, at, n, mark))
            return at;
    }
    return -1;
}

// Removes every occurrence of mark, left to right (text joined by a removal is not searched again).
qsizetype removeAll(QChar *s, qsizetype n, QStringView mark)
{
    qsizetype w = 0;
    qsizetype r = 0;
    while (r < n) {
        if (matchesAt(s, r, n, mark))
            r += mark.size();
        else
            s[w++] = s[r++];
    }
    return w;
}

// Deletes every stretch from an opening mark to the first closing mark after it. A closing mark
// before any opening mark stays, as does everything from an opening mark with no closing mark after
// it. Where a deletion joins the halves of a new opening mark, that mark opens the next stretch.
qsizetype removeDelimited(QChar *s, qsizetype n, QStringView open, QStringView close)
{
    qsizetype w = 0;
    qsizetype r = 0;
    while (r < n) {
        if (!matchesAt(s, r, n, open)) {
            s[w++] = s[r++];
            continue;
        }
        const qsizetype end = find(s, r + open.size(), n, close);
        if (end < 0)
            break;
        r = end + close.size();
        while (open.size() == 2 && w > 0 && s[w - 1] == open[0] && r < n && s[r] == open[1]) {
            const qsizetype joinedEnd = find(s, r + 1, n, close);
            if (joinedEnd < 0)
                break;
            --w;
            r = joinedEnd + close.size();
        }
    }
    while (r < n)
        s[w++] = s[r++];
    return w;
}

// Keeps the lines that hold a '{', without their tabs, each followed by LF.
qsizetype keepRuleLines(QChar *s, qsizetype n)
{
    qsizetype w = 0;
    qsizetype r = 0;
    while (r < n) {
        qsizetype end = r;
        bool rule = false;
        while (end < n && s[end] != QLatin1Char('\r') && s[end] != QLatin1Char('\n')) {
            rule = rule || s[end] == QLatin1Char('{');
            ++end;
        }
        if (rule) {
            for (qsizetype i = r; i < end; ++i) {
                if (s[i] != QLatin1Char('\t'))
                    s[w++] = s[i];
            }
            if (end < n)
                s[w++] = QLatin1Char('\n');
        }
        r = end;
        if (r < n && s[r] == QLatin1Char('\r') && r + 1 < n && s[r + 1] == QLatin1Char('\n'))
            ++r;
        if (r < n)
            ++r;
    }
    return w;
}

// Calls fn for each line (CR LF, LF or CR ends a line).
template<class Fn>
void forEachLine(QStringView text, Fn fn)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        fn(text.mid(start, end - start));
        if (end + 1 < n && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
}

// True when the text holds mark (lower-case ASCII) at `at`, letter case aside.
bool markupAt(const QChar *s, qsizetype at, qsizetype n, QLatin1StringView mark)
{
    if (at + mark.size() > n)
        return false;
    for (qsizetype i = 0; i < mark.size(); ++i) {
        const char16_t c = s[at + i].unicode();
        const char k = mark.at(i).toLatin1();
        if (c != char16_t(k) && !(k >= 'a' && k <= 'z' && c == char16_t(k - 'a' + 'A')))
            return false;
    }
    return true;
}

// The first position from `from` on where the text holds mark (beginning with '<'), letter case aside.
qsizetype indexOfMarkup(QStringView text, QLatin1StringView mark, qsizetype from)
{
    const QChar *s = text.data();
    const qsizetype n = text.size();
    for (qsizetype at = std::max<qsizetype>(from, 0); at < n; ++at) {
        if (s[at] == QLatin1Char('<') && markupAt(s, at, n, mark))
            return at;
    }
    return -1;
}

bool isBlank(const QString &text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

QString collectStyleText(const QString &text, const QString &documentFolder)
{
    // One pass over the page finds both the style blocks and the link elements; linked sheets
    // follow the blocks.
    const QStringView view(text);
    const QChar *s = view.data();
    const qsizetype n = view.size();
    QString style;
    QList<QStringView> links;
    qsizetype styleFrom = 0;
    qsizetype linkFrom = 0;
    for (qsizetype at = 0; at < n; ++at) {
        if (s[at] != QLatin1Char('<'))
            continue;
        if (at >= styleFrom && markupAt(s, at, n, QLatin1StringView("<style"))) {
            const qsizetype end = indexOfMarkup(view, QLatin1StringView("</style>"), at + 6);
            style.append(view.mid(at, end < 0 ? -1 : end - at));
            style.append(QLatin1String("\r\n"));
            styleFrom = end < 0 ? n : end + 8;
        }
        if (at >= linkFrom && markupAt(s, at, n, QLatin1StringView("<link "))) {
            const qsizetype end = view.indexOf(QLatin1Char('>'), at + 6);
            if (end < 0) {
                linkFrom = n;
            } else {
                links.append(view.mid(at, end - at + 1));
                linkFrom = end + 1;
            }
        }
    }

    const QDir folder(documentFolder.isEmpty() ? QDir::currentPath() : documentFolder);
    for (const QStringView link : links) {
        const QString element = link.toString();
        const QString squeezed = element.toLower().remove(QLatin1Char(' '));
        if (!squeezed.contains(QLatin1String("rel")) || !squeezed.contains(QLatin1String("stylesheet"))
            || !squeezed.contains(QLatin1String("href=\"")))
            continue;
        const QString href = hrefValue(element);
        if (href.isEmpty())
            continue;
        const QString sheet = readStyleSheet(QDir::cleanPath(folder.absoluteFilePath(href)));
        if (!sheet.isEmpty()) {
            style.append(sheet);
            style.append(QLatin1String("\r\n"));
        }
    }
    return style;
}

QStringList selectorWords(const QString &styleText)
{
    if (isBlank(styleText))
        return {};
    QString buffer = styleText;
    QChar *s = buffer.data();
    qsizetype n = buffer.size();
    n = removeAll(s, n, u"<!--");
    n = removeAll(s, n, u"-->");
    n = removeDelimited(s, n, u"<", u">");
    n = removeDelimited(s, n, u"/*", u"*/");
    n = keepRuleLines(s, n);
    n = removeDelimited(s, n, u"{", u"}");

    QStringList words;
    forEachLine(QStringView(s, n), [&words](QStringView line) {
        const QStringView trimmed = line.trimmed();
        qsizetype start = 0;
        for (qsizetype i = 0; i <= trimmed.size(); ++i) {
            if (i == trimmed.size() || trimmed[i] == QLatin1Char(',') || trimmed[i] == QLatin1Char(' ')) {
                const QStringView word = trimmed.mid(start, i - start).trimmed();
                if (!word.isEmpty())
                    words.append(word.toString());
                start = i + 1;
            }
        }
    });
    return words;
}

QStringList classNames(const QStringList &words, const QString &element)
{
    const QString prefix = element.trimmed() + QLatin1Char('.');
    QStringList classes;
    for (const QString &word : words) {
        QString name;
        if (word.startsWith(QLatin1Char('.')))
            name = word.mid(1);
        else if (word.startsWith(prefix, Qt::CaseInsensitive))
            name = word.mid(word.indexOf(QLatin1Char('.')) + 1);
        if (!name.isEmpty())
            classes.append(name);
    }
    return classes;
}

QStringList extraElementTemplates(const QStringList &words)
{
    QStringList templates;
    for (const QString &word : words) {
        if (!word.contains(QLatin1String("\\:")))
            continue;
        QString name = word;
        name.remove(name.indexOf(QLatin1Char('\\')), 1);
        name = name.toUpper();
        templates.append(QLatin1Char('<') + name + QLatin1String(">^</") + name + QLatin1Char('>'));
    }
    return templates;
}

} // namespace autocomp
