/*
 * Rewrites the editor's markup as HTML source that displays literally, or as one script write
 * statement per line. Each emit function walks the lines and sends pieces to a sink without
 * knowing whether they are counted or stored; twoPass runs it once with each kind of sink. The
 * convert functions choose the selection or the whole document and put the result back in the same
 * place.
 */
#include "tools/SourceConversions.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "text/LineList.h"

#include <algorithm>

namespace {

// The conversions run twice over the text: once counting, once writing into a string of exactly
// that size, so a large document costs one allocation and no copying while growing.
struct CountingSink
{
    qsizetype size = 0;
    void put(QChar) { ++size; }
    void put(QLatin1String s) { size += s.size(); }
    void put(QStringView s) { size += s.size(); }
};

// Relies on a buffer already sized by a CountingSink fed the same pieces, so a put overload added
// to one sink has to be added to the other.
struct WritingSink
{
    QChar *out;
    void put(QChar c) { *out++ = c; }
    void put(QLatin1String s)
    {
        for (const char c : s)
            *out++ = QLatin1Char(c);
    }
    void put(QStringView s)
    {
        std::copy(s.begin(), s.end(), out);
        out += s.size();
    }
};

// produce is called twice and must emit the same output both times, as the string is created
// uninitialized and exactly as long as the first run counted.
template<class Produce>
QString twoPass(Produce produce)
{
    CountingSink counter;
    produce(counter);
    QString out(counter.size, Qt::Uninitialized);
    WritingSink writer{out.data()};
    produce(writer);
    return out;
}

template<class Sink>
void emitSource(QStringView text, Sink &sink)
{
    forEachLine(text, [&sink](QStringView line, bool last) {
        qsizetype run = 0; // start of the characters not yet copied
        for (qsizetype i = 0; i < line.size(); ++i) {
            QLatin1String entity;
            // For "a&b" the sink gets "a", the five-character entity and "b", 7 characters in all;
            // the entity's own ampersand is not looked at again.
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
            sink.put(line.mid(run, i - run));
            sink.put(entity);
            run = i + 1;
        }
        sink.put(line.mid(run));
        if (!last)
            sink.put(QLatin1String("<br>\r\n"));
    });
}

template<class Sink>
void emitStatements(QStringView text, QLatin1String opening, Sink &sink)
{
    forEachLine(text, [&sink, opening](QStringView line, bool) {
        qsizetype from = 0;
        qsizetype to = line.size();
        while (from < to && line[from].unicode() <= 32)
            ++from;
        // Bounded by from, so a blank line leaves an empty range and yields a statement with
        // nothing between the quotes.
        while (to > from && line[to - 1].unicode() <= 32)
            --to;
        sink.put(opening);
        qsizetype run = from; // start of the characters not yet copied
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = line[i];
            if (c != QLatin1Char('\\') && c != QLatin1Char('\''))
                continue;
            sink.put(line.mid(run, i - run));
            sink.put(QLatin1Char('\\'));
            // For "it's" the sink gets "it", a backslash and then "'s", because the next copy
            // begins at the apostrophe.
            run = i; // the character itself follows its backslash
        }
        sink.put(line.mid(run, to - run));
        sink.put(QLatin1String("');\r\n"));
    });
}

} // namespace

QString htmlToSource(const QString &text)
{
    return twoPass([&text](auto &sink) { emitSource(text, sink); });
}

QString htmlToWriteStatements(const QString &text, WriteStatement statement)
{
    const QLatin1String opening = statement == WriteStatement::ResponseWrite ? QLatin1String("Response.Write('")
                                                                           : QLatin1String("document.write('");
    return twoPass([&text, opening](auto &sink) { emitStatements(text, opening, sink); });
}

void convertToSource(EditingInterface &editor)
{
    // Decided once, so the text read and the range replaced are the same.
    const bool selection = editor.selLength() > 0;
    putScopeText(editor, selection, htmlToSource(selection ? editor.selectedText() : editor.text()));
}

void convertToWriteStatements(EditingInterface &editor, WriteStatement statement)
{
    const bool selection = editor.selLength() > 0;
    putScopeText(editor, selection, htmlToWriteStatements(selection ? editor.selectedText() : editor.text(), statement));
}
