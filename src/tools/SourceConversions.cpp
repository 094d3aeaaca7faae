#include "tools/SourceConversions.h"

#include "controls/EditPrimitives.h"
#include "controls/EditingInterface.h"

namespace {

/**
 * Calls f(line, last) for each line of text: lines end at CR LF, lone CR or lone LF; a break at the
 * very end opens no further line and an empty text has no lines.
 */
template<class F>
void forEachLine(QStringView text, F f)
{
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        const qsizetype lineEnd = i;
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        f(text.mid(lineStart, lineEnd - lineStart), i + 1 == n);
        lineStart = i + 1;
    }
    if (lineStart < n)
        f(text.mid(lineStart), true);
}

/** Replaces the selection when one was read, the whole text otherwise, without repaint. */
void putBack(EditingInterface &editor, bool selection, const QString &result)
{
    RepaintSuspender suspend(editor);
    if (selection)
        replaceSelection(editor, result);
    else
        editor.setText(result);
}

} // namespace

QString htmlToSource(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    forEachLine(text, [&out](QStringView line, bool last) {
        qsizetype run = 0; // start of the characters not yet copied
        for (qsizetype i = 0; i < line.size(); ++i) {
            QLatin1String entity;
            switch (line[i].unicode()) {
            case u'&':
                entity = QLatin1String("&amp;");
                break;
            case u'<':
                entity = QLatin1String("&lt;");
                break;
            case u'>':
                entity = QLatin1String("&gt;");
                break;
            case u'"':
                entity = QLatin1String("&quot;");
                break;
            default:
                continue;
            }
            out.append(line.data() + run, i - run);
            out += entity;
            run = i + 1;
        }
        out.append(line.data() + run, line.size() - run);
        if (!last)
            out += QLatin1String("<br>\r\n");
    });
    return out;
}

QString htmlToWriteStatements(const QString &text, WriteStatement statement)
{
    const QLatin1String opening = statement == WriteStatement::ResponseWrite ? QLatin1String("Response.Write('")
                                                                           : QLatin1String("document.write('");
    QString out;
    out.reserve(text.size() + text.size() / 4);
    forEachLine(text, [&out, opening](QStringView line, bool) {
        qsizetype from = 0;
        qsizetype to = line.size();
        while (from < to && line[from].unicode() <= 32)
            ++from;
        while (to > from && line[to - 1].unicode() <= 32)
            --to;
        out += opening;
        qsizetype run = from; // start of the characters not yet copied
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = line[i];
            if (c != QLatin1Char('\\') && c != QLatin1Char('\''))
                continue;
            out.append(line.data() + run, i - run);
            out += QLatin1Char('\\');
            run = i; // the character itself follows its backslash
        }
        out.append(line.data() + run, to - run);
        out += QLatin1String("');\r\n");
    });
    return out;
}

void convertToSource(EditingInterface &editor)
{
    const bool selection = editor.selLength() > 0;
    putBack(editor, selection, htmlToSource(selection ? editor.selectedText() : editor.text()));
}

void convertToWriteStatements(EditingInterface &editor, WriteStatement statement)
{
    const bool selection = editor.selLength() > 0;
    putBack(editor, selection, htmlToWriteStatements(selection ? editor.selectedText() : editor.text(), statement));
}
