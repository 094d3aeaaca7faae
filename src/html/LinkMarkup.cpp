/*
 * Composes the markup for links and pictures as plain strings and reads the text around the
 * selection to find out where an address would land. None of these functions changes the editor:
 * they return text, an attribute name or a caret offset for the caller to apply. The two that look
 * at the editor take its current selection, so they must be asked before that selection is
 * replaced. No state is kept between calls.
 */
#include "html/LinkMarkup.h"

#include "app/Settings.h"
#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "html/AutoCompAnalysis.h"

namespace {

constexpr int kMaxScannedLine = 4096;

// Gives a null QChar outside the text, so callers may look one or two characters back from the end
// of a text that is shorter than that.
QChar charAt(const QString &text, qsizetype pos)
{
    return pos >= 0 && pos < text.size() ? text.at(pos) : QChar();
}

} // namespace

bool isAddressAttribute(const QString &attribute)
{
    // The comparison minds case, so the name must come in capitals, as attributeAtCaret() gives
    // it.
    static const QStringList names = {QStringLiteral("SRC"),     QStringLiteral("HREF"),
                                      QStringLiteral("CITE"),    QStringLiteral("VIRTUAL"),
                                      QStringLiteral("FILE"),    QStringLiteral("BACKGROUND")};
    return names.contains(attribute);
}

QString attributeAtCaret(const EditingInterface &editor)
{
    if (editor.textLength() <= 1)
        return QString();
    const int start = editor.selStart();
    const QString head = textBefore(editor, start, kMaxScannedLine);
    // The last two characters before the selection decide: href=| and href="| pass, while href="a|
    // does not, because the value has already begun.
    const QChar before = charAt(head, head.size() - 1);
    const bool valuePosition = before == QLatin1Char('=') || before == QLatin1Char('#')
                               || (before == QLatin1Char('"') && charAt(head, head.size() - 2) == QLatin1Char('='));
    if (!valuePosition)
        return QString();

    // The element is looked for from the end of the selection, whereas the attribute name is read
    // back from its start.
    const int caret = start + editor.selLength();
    const int line = editor.lineFromPosition(caret);
    const int column = caret - editor.lineStart(line);
    QString scanned = editor.lineText(line).left(qMin(column, kMaxScannedLine));
    // Fewer characters before the caret than are selected means that the selection began on an
    // earlier line: with 5 scanned and 12 selected, the line above is put in front.
    if (scanned.size() < editor.selLength() && line > 0)
        scanned.prepend(editor.lineText(line - 1).left(kMaxScannedLine));

    // A ">" behind the last "<" means that the tag is closed again and the caret stands in text.
    const qsizetype open = scanned.lastIndexOf(QLatin1Char('<'));
    if (open < 0 || open < scanned.lastIndexOf(QLatin1Char('>')))
        return QString();
    const QString element = scanned.mid(open + 1).trimmed().section(QLatin1Char(' '), 0, 0).trimmed();
    if (element.isEmpty() || element.startsWith(QLatin1Char('/')))
        return QString();
    // head ends at the selection start, so a selected old value is not taken for part of the name.
    return autocomp::attributeNameBefore(head, int(head.size()));
}

QString quoteForAttribute(const EditingInterface &editor, const QString &value)
{
    const int start = editor.selStart();
    QString quoted = value;
    // Each side is checked on its own: over x in href=x both quotes are added, over x in href="x"
    // neither.
    if (textBefore(editor, start, 1) != QLatin1String("\""))
        quoted.prepend(QLatin1Char('"'));
    if (textAfter(editor, start + editor.selLength(), 1) != QLatin1String("\""))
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
    // Lowered before the address is joined on, which must keep its case.
    if (lower)
        extra = asciiLower(extra);
    const QString ending = settings.xmlClosing ? QStringLiteral(" />") : QStringLiteral(">");
    const QString text = (lower ? QStringLiteral("<img src=\"") : QStringLiteral("<IMG SRC=\"")) + url
                         + (lower ? QStringLiteral("\" width=\"") : QStringLiteral("\" WIDTH=\""))
                         + QString::number(width)
                         + (lower ? QStringLiteral("\" height=\"") : QStringLiteral("\" HEIGHT=\""))
                         + QString::number(height) + QLatin1Char('"') + extra + ending;
    // ALT has to stay the last attribute for this to hold. With " />" the caret is 4 from the end:
    // 3 for the ending and 1 for the closing quote.
    const int caret = int(text.size()) - (settings.imageAlt ? int(ending.size()) + 1 : 0);
    return {text, caret};
}

QString targetAttribute(const QString &target, bool lowercase)
{
    // Without a target nothing is added, not even the blank, so anchorOpening() can append the
    // result as it is.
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
    const qsizetype size = text.size();
    // The bound on open + 2 keeps both at() calls below inside the text.
    for (qsizetype open = text.indexOf(QLatin1Char('<')); open >= 0 && open + 2 < size;
         open = text.indexOf(QLatin1Char('<'), open + 1)) {
        if ((text.at(open + 1) != QLatin1Char('a') && text.at(open + 1) != QLatin1Char('A'))
            || text.at(open + 2) != QLatin1Char(' '))
            continue;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open);
        // With no ">" left, no later element can be complete either; stopping here also avoids
        // searching the rest again for each "<".
        if (close < 0)
            break;
        const QStringView element = QStringView(text).mid(open, close - open + 1);
        // The next search starts behind this element, so a "<" inside it is not looked at.
        open = close;
        const qsizetype at = element.indexOf(QLatin1String(" NAME="), 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        QString name;
        // " NAME=" is 6 long: in <a name="top"> it is found at 2, the value is read from 8, and
        // top remains.
        for (qsizetype i = at + 6; i < element.size(); ++i) {
            const QChar c = element.at(i);
            if (c == QLatin1Char(' ') || c == QLatin1Char('>'))
                break;
            if (c != QLatin1Char('"'))
                name += c;
        }
        if (name.isEmpty())
            continue;
        if (names.isEmpty())
            names.append(QString());
        names.append(name);
    }
    return names;
}
