/*
 * Keeps code templates in an INI file and expands them in the editor. A section name joins keyword
 * and description, so both together identify a template, while lookups go by the keyword alone and
 * ignore case. Codes pass through storedCode on the way to the file and through editableCode on
 * the way back. Editing runs through editTemplateUntilStored, whose store callback does the
 * saving; replaceTemplate handles a template whose section name may have changed.
 */
#include "html/CodeTemplateStore.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "html/TagCase.h"
#include "platform/AppPaths.h"
#include "platform/PromptService.h"

#include <QLocale>

#include <algorithm>

namespace {

const QString kCodeKey = QStringLiteral("Code");
const QString kCrLf = QStringLiteral("\r\n");

QString capitals(const QString &text)
{
    // Uses the default locale's rules, so both sides of a comparison have to go through this
    // function to match.
    return QLocale().toUpper(text);
}

/** The first of sections whose name begins with keyword + "|", compared in capitals. */
std::optional<QString> firstSectionFor(const QStringList &sections, const QString &keyword)
{
    // The "|" makes the match cover the whole keyword: "TAB" finds "Tab|Indent" but not
    // "TABLE|Grid".
    const QString prefix = capitals(keyword) + QLatin1Char('|');
    for (const QString &section : sections) {
        if (capitals(section).startsWith(prefix))
            return section;
    }
    return std::nullopt;
}

bool isWordBreak(QChar c)
{
    // Only blanks and line breaks end a word. Brackets and punctuation belong to it, so the word
    // before the caret in "<td>ul" is all of "<td>ul".
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
           || c == QLatin1Char('\n');
}

} // namespace

namespace codetemp {

QString storedCode(const QString &code)
{
    // Making every break CR LF first lets one replacement catch them all; a lone LF would
    // otherwise stay and split the value over two lines.
    QString stored = toCrLf(code);
    stored.replace(kCrLf, QString(kLineBreakMarker));
    return stored;
}

QString editableCode(const QString &stored)
{
    QString code = stored;
    code.replace(kLineBreakMarker, kCrLf);
    return code;
}

QString sectionName(const QString &keyword, const QString &description)
{
    return keyword + QLatin1Char('|') + description;
}

QString sectionKeyword(const QString &section)
{
    return section.section(QLatin1Char('|'), 0, 0);
}

QString sectionDescription(const QString &section)
{
    return section.section(QLatin1Char('|'), 1, 1);
}

} // namespace codetemp

QString CodeTemplateStore::defaultPath()
{
    return AppPaths::userDataFile(QStringLiteral("codetemp.dat"));
}

QList<CodeTemplate> CodeTemplateStore::templates() const
{
    // One read serves the whole list, so names and codes come from the same state of the file.
    const IniDocument doc = m_file.read();
    QList<CodeTemplate> list;
    for (const QString &section : doc.sectionNames()) {
        list.append({codetemp::sectionKeyword(section), codetemp::sectionDescription(section),
                     doc.readString(section, kCodeKey).value_or(QString())});
    }
    return list;
}

std::optional<QString> CodeTemplateStore::sectionFor(const QString &keyword) const
{
    return firstSectionFor(m_file.sectionNames(), keyword);
}

bool CodeTemplateStore::keywordUsed(const QString &keyword) const
{
    const QString wanted = capitals(keyword);
    for (const QString &section : m_file.sectionNames()) {
        // Unlike sectionFor, this also counts a section without a "|": a section named just "HR"
        // makes HR used.
        if (capitals(codetemp::sectionKeyword(section)) == wanted)
            return true;
    }
    return false;
}

QString CodeTemplateStore::code(const QString &section) const
{
    return m_file.readString(section, kCodeKey).value_or(QString());
}

Result<void> CodeTemplateStore::write(const QString &keyword, const QString &description,
                                        const QString &storedCode)
{
    // The description is part of the section name, so writing a known keyword with a new
    // description adds a second section instead of changing the first.
    return m_file.writeString(codetemp::sectionName(keyword, description), kCodeKey, storedCode);
}

Result<void> CodeTemplateStore::erase(const QString &keyword, const QString &description)
{
    return m_file.eraseSection(codetemp::sectionName(keyword, description));
}

bool expandCodeTemplate(EditingInterface &editor, const CodeTemplateStore &store, bool lowercaseTags)
{
    if (editor.textLength() == 0)
        return false;
    RepaintSuspender suspend(editor);

    const QStringList sections = store.sectionNames();
    qsizetype longest = 0;
    for (const QString &name : sections)
        longest = std::max(longest, name.size());

    const bool selected = editor.selLength() > 0;
    QString keyword;
    if (selected) {
        keyword = editor.selectedText();
    } else {
        // The character before the caret always belongs to the keyword, even a blank. A word
        // longer than every section name matches none, so more text than that is never read.
        const QString before = textBefore(editor, editor.selStart(), int(longest) + 1);
        // Walks back from the last character to the nearest break: for "a td" it starts at index
        // 3, steps to 2 and stops at the blank, giving "td". With the caret at the start of the
        // text, before is empty and so is the keyword.
        qsizetype from = std::max<qsizetype>(before.size() - 1, 0);
        while (from > 0 && !isWordBreak(before.at(from - 1)))
            --from;
        keyword = before.mid(from);
    }
    // One character more than the longest name was read, so an overlong word shows up here: with a
    // longest name of 8, a 9-character word is rejected instead of its tail being looked up. With
    // no sections, longest is 0 and nothing passes.
    if (keyword.isEmpty() || keyword.size() > longest)
        return false;

    const std::optional<QString> section = firstSectionFor(sections, keyword);
    if (!section)
        return false;
    QString code = codetemp::editableCode(store.code(*section));
    if (code.isEmpty())
        return false;

    // The text is touched only from here on, after every check that can fail. Selecting the typed
    // keyword lets both cases share the replacement below.
    if (!selected)
        editor.setSelection(editor.selStart() - int(keyword.size()), int(keyword.size()));
    // The offset counts CR LF as two characters and is taken before the tag case is applied, so
    // convertTagCase must not change the length of the text before it. For "<b>|</b>" it is 3, and
    // the caret ends between the tags.
    const qsizetype marker = code.indexOf(QLatin1Char('|'));
    if (marker >= 0)
        code.remove(marker, 1);
    code = convertTagCase(code, lowercaseTags);

    const int start = editor.selStart();
    replaceSelection(editor, code);
    editor.setSelection(start + int(marker >= 0 ? marker : code.size()), 0);
    return true;
}

std::optional<CodeTemplate> editTemplateUntilStored(
    TemplateFields fields, bool editing, const TemplateEditor &edit,
    const std::function<bool(const QString &keyword)> &keywordTaken,
    const std::function<Result<void>(const CodeTemplate &)> &store, PromptService &prompts)
{
    const QString blanks = QStringLiteral("      ");
    while (edit(fields, editing)) {
        const CodeTemplate made{capitals(fields.keyword), fields.description,
                                codetemp::storedCode(fields.code)};
        // This is asked when editing too, so the caller's test must let a template keep its own
        // keyword.
        if (keywordTaken(made.keyword)) {
            prompts.message(QStringLiteral("Keyword Already Used"),
                            QStringLiteral("The keyword ") + made.keyword + QStringLiteral(" has already been assigned.")
                                + blanks + kCrLf
                                + QStringLiteral("Please choose a different keyword for this template.") + blanks,
                            MsgIcon::Warning, MsgOk);
            // fields lives across the loop, so the next round shows the description and code as
            // typed.
            fields.keyword.clear();
            continue;
        }
        const Result<void> written = store(made);
        if (written.ok())
            return made;
        prompts.message(QStringLiteral("Code Templates"),
                        QStringLiteral("The code template could not be saved.") + blanks + kCrLf + written.error()
                            + blanks,
                        MsgIcon::Warning, MsgOk);
    }
    return std::nullopt;
}

Result<void> replaceTemplate(CodeTemplateStore &store, const CodeTemplate &old, const CodeTemplate &now)
{
    const Result<void> written = store.write(now.keyword, now.description, now.code);
    // A change of case alone, such as "HR|Rule" to "HR|rule", counts as the same section; erasing
    // the old name then could remove what was just written.
    const bool sameSection = codetemp::sectionName(old.keyword, old.description)
                                 .compare(codetemp::sectionName(now.keyword, now.description), Qt::CaseInsensitive)
                             == 0;
    if (!written.ok() || sameSection)
        return written;
    // If this fails, its error is returned although the new section is already stored, and both
    // sections remain.
    return store.erase(old.keyword, old.description);
}
