#include "html/AutoCompStyles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Deletes every stretch from an opening mark to the first closing mark after it, in one pass. A
// closing mark before any opening mark stays, as does an opening mark with no closing mark after it.
// Where a deletion joins the halves of a new opening mark, that mark opens the next stretch.
QString removeDelimited(const QString &text, QStringView open, QStringView close)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (true) {
        qsizetype start = text.indexOf(open, i);
        if (start < 0)
            break;
        out.append(QStringView(text).mid(i, start - i));
        qsizetype end = text.indexOf(close, start + open.size());
        if (end < 0) {
            i = start;
            break;
        }
        i = end + close.size();
        // A two-character opening mark split across the deletion: its first half is kept output.
        while (open.size() == 2 && !out.isEmpty() && out.back() == open.at(0) && i < text.size()
               && text.at(i) == open.at(1)) {
            const qsizetype joinedEnd = text.indexOf(close, i + 1);
            if (joinedEnd < 0)
                break;
            out.chop(1);
            i = joinedEnd + close.size();
        }
    }
    out.append(QStringView(text).mid(i));
    return out;
}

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
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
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
    QString style;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(QLatin1String("<style"), from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1String("</style>"), start + 6, Qt::CaseInsensitive);
        style.append(QStringView(text).mid(start, end < 0 ? -1 : end - start));
        style.append(QLatin1String("\r\n"));
        if (end < 0)
            break;
        from = end + 8;
    }

    const QDir folder(documentFolder.isEmpty() ? QDir::currentPath() : documentFolder);
    from = 0;
    while (true) {
        const qsizetype start = text.indexOf(QLatin1String("<link "), from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1Char('>'), start + 6);
        if (end < 0)
            break;
        from = end + 1;
        const QString element = text.mid(start, end - start + 1);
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
    QString s = styleText;
    s.remove(QLatin1String("<!--"));
    s.remove(QLatin1String("-->"));
    s = removeDelimited(s, u"<", u">");
    s = removeDelimited(s, u"/*", u"*/");

    QString rules;
    rules.reserve(s.size());
    forEachLine(s, [&rules](QStringView line) {
        if (!line.contains(QLatin1Char('{')))
            return;
        for (QChar c : line) {
            if (c != QLatin1Char('\t'))
                rules.append(c);
        }
        rules.append(QLatin1String("\r\n"));
    });
    rules = removeDelimited(rules, u"{", u"}");

    QStringList words;
    forEachLine(rules, [&words](QStringView line) {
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
    const QString prefix = element.trimmed().toLower() + QLatin1Char('.');
    QStringList classes;
    for (const QString &word : words) {
        QString name;
        if (word.startsWith(QLatin1Char('.')))
            name = word.mid(1);
        else if (word.toLower().startsWith(prefix))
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
