#include "html/LinkMarkup.h"

#include "app/Settings.h"
#include "controls/EditPrimitives.h"
#include "controls/EditingInterface.h"
#include "html/AutoCompAnalysis.h"

namespace {

constexpr int kMaxScannedLine = 4096;

QChar charAt(const QString &text, qsizetype pos)
{
    return pos >= 0 && pos < text.size() ? text.at(pos) : QChar();
}

} // namespace

bool isAddressAttribute(const QString &attribute)
{
    static const QStringList names = {QStringLiteral("SRC"),     QStringLiteral("HREF"),
                                      QStringLiteral("CITE"),    QStringLiteral("VIRTUAL"),
                                      QStringLiteral("FILE"),    QStringLiteral("BACKGROUND")};
    return names.contains(attribute);
}

QString attributeAtCaret(const EditingInterface &editor)
{
    const QString text = editor.text();
    if (text.size() <= 1)
        return QString();
    const int start = editor.selStart();
    const QChar before = charAt(text, start - 1);
    const bool valuePosition = before == QLatin1Char('=') || before == QLatin1Char('#')
                               || (before == QLatin1Char('"') && charAt(text, start - 2) == QLatin1Char('='));
    if (!valuePosition)
        return QString();

    const int caret = start + editor.selLength();
    const int line = editor.lineFromPosition(caret);
    const int column = caret - editor.lineStart(line);
    QString scanned = editor.lineText(line).left(qMin(column, kMaxScannedLine));
    if (scanned.size() < editor.selLength() && line > 0)
        scanned.prepend(editor.lineText(line - 1).left(kMaxScannedLine));

    const qsizetype open = scanned.lastIndexOf(QLatin1Char('<'));
    if (open < 0 || open < scanned.lastIndexOf(QLatin1Char('>')))
        return QString();
    const QString element = scanned.mid(open + 1).trimmed().section(QLatin1Char(' '), 0, 0).trimmed();
    if (element.isEmpty() || element.startsWith(QLatin1Char('/')))
        return QString();

    return autocomp::attributeNameBefore(text, start);
}

QString quoteForAttribute(const EditingInterface &editor, const QString &value)
{
    const QString text = editor.text();
    const int start = editor.selStart();
    const int end = start + editor.selLength();
    QString quoted = value;
    if (charAt(text, start - 1) != QLatin1Char('"'))
        quoted.prepend(QLatin1Char('"'));
    if (charAt(text, end) != QLatin1Char('"'))
        quoted.append(QLatin1Char('"'));
    return quoted;
}

MarkupInsert imageTag(const QString &url, int width, int height, const Settings &settings)
{
    const bool lower = settings.lowercaseTags;
    QString extra;
    if (settings.imageBorder)
        extra += QStringLiteral(" BORDER=\"0\"");
    if (settings.imageGallery)
        extra += QStringLiteral(" GALLERYIMG=\"no\"");
    if (settings.imageAlt)
        extra += QStringLiteral(" ALT=\"\"");
    if (lower)
        extra = asciiLower(extra);
    const QString ending = settings.xmlClosing ? QStringLiteral(" />") : QStringLiteral(">");
    const QString text = (lower ? QStringLiteral("<img src=\"") : QStringLiteral("<IMG SRC=\"")) + url
                         + (lower ? QStringLiteral("\" width=\"") : QStringLiteral("\" WIDTH=\""))
                         + QString::number(width)
                         + (lower ? QStringLiteral("\" height=\"") : QStringLiteral("\" HEIGHT=\""))
                         + QString::number(height) + QLatin1Char('"') + extra + ending;
    const int caret = int(text.size()) - (settings.imageAlt ? int(ending.size()) + 1 : 0);
    return {text, caret};
}

QString targetAttribute(const QString &target, bool lowercase)
{
    if (target.isEmpty())
        return QString();
    return (lowercase ? QStringLiteral(" target=\"") : QStringLiteral(" TARGET=\"")) + target
           + QLatin1Char('"');
}

QString anchorOpening(const QString &url, const QString &targetAttr, bool lowercase)
{
    return (lowercase ? QStringLiteral("<a href=\"") : QStringLiteral("<A HREF=\"")) + url
           + QLatin1Char('"') + targetAttr + QLatin1Char('>');
}

QStringList namedAnchors(const QString &text)
{
    QStringList names;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1String("<A "), from, Qt::CaseInsensitive);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open);
        if (close < 0)
            break;
        from = close + 1;
        QString element = text.mid(open, close - open + 1);
        element.remove(QLatin1Char('"'));
        const qsizetype at = element.indexOf(QLatin1String(" NAME="), 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const qsizetype nameStart = at + 6;
        qsizetype nameEnd = nameStart;
        while (nameEnd < element.size() && element.at(nameEnd) != QLatin1Char(' ')
               && element.at(nameEnd) != QLatin1Char('>'))
            ++nameEnd;
        const QString name = element.mid(nameStart, nameEnd - nameStart);
        if (name.isEmpty())
            continue;
        if (names.isEmpty())
            names.append(QString());
        names.append(name);
    }
    return names;
}
