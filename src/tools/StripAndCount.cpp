/*
 * Counts words and characters for the message texts and replaces the document with its stripped
 * text once the user agrees. The message functions read the editor's text, count with
 * countWordsInText or codePoints and leave the showing to their caller. Only stripHtmlInEditor
 * changes the editor.
 */
#include "tools/StripAndCount.h"

#include "app/Document.h"
#include "editor/EditingInterface.h"
#include "text/zkStripHTML.h"
#include "platform/PromptService.h"

namespace {

QString wordsInLine(qint64 words, const QString &fileName)
{
    QString line = QString::number(words) + QLatin1String(" words in ") + fileNamePart(fileName);
    // Runs after the name is added, so a file "50% off.html" shows as "50 off.html".
    return line.remove(QLatin1Char('%'));
}

// Characters as a reader counts them: a surrogate pair (an emoji, say) is one character, as `wc -m` has it.
qint64 codePoints(QStringView text)
{
    qint64 count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        // A surrogate without its partner falls through and counts as one character.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

QString characterLine(const QString &text, const char *what)
{
    // Each CR stands for a CR LF pair: "ab", a break and "cd" hold 6 code points, of which 2 are
    // the break and 4 are characters.
    const qint64 breaks = 2 * text.count(QLatin1Char('\r'));
    return QString::number(codePoints(text) - breaks) + QLatin1String(what) + QString::number(breaks)
           + QLatin1String(" CR/LF characters.");
}

} // namespace

qint64 countWordsInText(QStringView text)
{
    qint64 words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool separator = u == u' ' || u == u'\r' || u == u'\n';
        // Adds 1 only on the step from a separator, or the start, into a word, so runs of spaces
        // add nothing and "one,two three" counts 2.
        words += !separator && !inWord;
        inWord = !separator;
    }
    return words;
}

bool stripHtmlInEditor(EditingInterface &editor)
{
    const int answer = prompts().message(
        QStringLiteral("Strip HTML?"),
        QStringLiteral("Are you sure you want to strip all HTML tags from the current document?      "),
        MsgIcon::Question, MsgYes | MsgNo);
    if (answer != MsgYes)
        return false;
    const QString plain = stripHtmlDocument(editor.text());
    RepaintSuspender suspend(editor);
    editor.setText(plain);
    editor.setSelection(0, 0);
    return true;
}

QString wordCountMessage(const EditingInterface &editor, const QString &fileName)
{
    QString message = wordsInLine(countWordsInText(editor.text()), fileName);
    const QString selected = editor.selectedText();
    if (selected.size() >= 2)
        message += QLatin1Char('\n') + QString::number(countWordsInText(selected)) + QLatin1String(" words selected.");
    return message;
}

QString htmlWordCountMessage(const EditingInterface &editor, const QString &fileName)
{
    return wordsInLine(countWordsInText(stripHtmlDocument(editor.text())), fileName);
}

QString characterCountMessage(const EditingInterface &editor)
{
    QString message = characterLine(editor.text(), " character(s) in document + ");
    const QString selected = editor.selectedText();
    // Counted in code points, so a single selected emoji adds no second line though it takes two
    // QChars.
    if (codePoints(selected) >= 2)
        message += QLatin1Char('\n') + characterLine(selected, " character(s) selected + ");
    return message;
}
