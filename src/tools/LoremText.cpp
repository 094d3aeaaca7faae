/*
 * Builds placeholder paragraphs from one fixed Latin passage and puts them into the editor at the
 * selection. loremText asks loremParagraph for each paragraph in turn, adds the tags and empty
 * lines the options call for and joins the result, which insertLorem then places. The options live
 * in one process-wide object that loremOptions hands out by reference, while the text functions
 * read only what they are passed.
 */
#include "tools/LoremText.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "text/LineList.h"

#include <QStringList>

namespace {

// Every word is followed by one space, the last one included.
const QLatin1StringView kPassage(
    "Lorem ipsum dolor sit amet, consectetuer adipiscing elit, sed diam nonummy nibh euismod "
    "tincidunt ut laoreet dolore magna aliquam erat volutpat. Ut wisi enim ad minim veniam, quis "
    "nostrud exerci tation ullamcorper suscipit lobortis nisl ut aliquip ex ea commodo consequat. "
    "Duis autem vel eum iriure dolor in hendrerit in vulputate velit esse molestie consequat, vel "
    "illum dolore eu feugiat nulla facilisis at vero eros et accumsan et iusto odio dignissim qui "
    "blandit praesent luptatum zzril delenit augue duis dolore te feugait nulla facilisi. ");

// 1-based positions of "Lorem ipsum", "consectetuer adipiscing", "sed diam nonummy", "Ut wisi
// enim", "quis nostrud exerci", "Duis autem vel" and "vel illum dolore".
constexpr int kStartPlaces[] = {1, 29, 59, 146, 176, 274, 363};

void endWithStop(QString &paragraph)
{
    if (paragraph.endsWith(QLatin1Char(',')))
        paragraph.back() = QLatin1Char('.');
    else if (!paragraph.endsWith(QLatin1Char('.')))
        paragraph += QLatin1Char('.');
}

} // namespace

LoremOptions &loremOptions()
{
    static LoremOptions options;
    return options;
}

QString loremParagraph(int index, int size, LoremUnit unit)
{
    const int places = int(std::size(kStartPlaces));
    QString from = QString(kPassage).sliced(kStartPlaces[index % places] - 1);
    // The capital is set before any repeating, so it returns at each repeat; index 1 starts at
    // place 29 and gives "Consectetuer adipiscing".
    from.front() = from.front().toUpper();
    QString paragraph;
    if (unit == LoremUnit::Characters) {
        while (paragraph.size() < size)
            paragraph += from;
        if (paragraph.size() == size)
            return paragraph;
        // The stop is added after the cut, so the result can be one over: size 10 at index 0 cuts
        // "Lorem ipsu" and gives 11 characters, while size 12 first loses its trailing space and
        // stays at 12.
        paragraph = paragraph.first(size).trimmed();
    } else {
        // The passage ends in a space, which would otherwise give an empty last word here.
        const QStringList words = from.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList taken;
        taken.reserve(size);
        for (int k = 0; k < size; ++k)
            taken.append(words[k % words.size()]);
        paragraph = taken.join(QLatin1Char(' '));
    }
    endWithStop(paragraph);
    return paragraph;
}

QString loremText(const LoremOptions &options, bool xmlClosing, bool lowercaseTags)
{
    QString paragraphTag = QLatin1String(xmlClosing ? "<P />" : "<P>");
    QString lineTag = QLatin1String(xmlClosing ? "<BR />" : "<BR>");
    if (lowercaseTags) {
        paragraphTag = asciiLower(paragraphTag);
        lineTag = asciiLower(lineTag);
    }
    QStringList lines;
    for (int k = 0; k < options.paragraphs; ++k) {
        const QString paragraph = loremParagraph(k, options.size, options.unit);
        if (options.blankLine) {
            lines.append(options.htmlTags ? paragraph + paragraphTag : paragraph);
            lines.append(QString());
        } else {
            lines.append(options.htmlTags ? paragraph + lineTag : paragraph);
        }
    }
    return joinLines(lines);
}

void insertLorem(EditingInterface &editor, const QString &text)
{
    RepaintSuspender suspend(editor);
    // Read before the replacement, which can move the selection; a start of 20 and a text of 152
    // characters put the caret at 172.
    const int start = editor.selStart();
    replaceSelection(editor, text);
    editor.setSelection(start + int(text.size()), 0);
}
