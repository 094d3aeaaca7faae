#include "html/CodeTemplateStore.h"

#include "controls/EditPrimitives.h"
#include "controls/EditingInterface.h"
#include "html/TagCase.h"
#include "platform/AppPaths.h"

#include <QLocale>

namespace {

const QString kCodeKey = QStringLiteral("Code");
const QString kCrLf = QStringLiteral("\r\n");

QString capitals(const QString &text)
{
    return QLocale().toUpper(text);
}

bool isWordBreak(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
           || c == QLatin1Char('\n');
}

} // namespace

namespace codetemp {

QString storedCode(const QString &code)
{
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
    const QString prefix = capitals(keyword) + QLatin1Char('|');
    for (const QString &section : m_file.sectionNames()) {
        if (capitals(section).startsWith(prefix))
            return section;
    }
    return std::nullopt;
}

bool CodeTemplateStore::keywordUsed(const QString &keyword) const
{
    const QString wanted = capitals(keyword);
    for (const QString &section : m_file.sectionNames()) {
        if (capitals(codetemp::sectionKeyword(section)) == wanted)
            return true;
    }
    return false;
}

QString CodeTemplateStore::code(const QString &section) const
{
    return m_file.readString(section, kCodeKey).value_or(QString());
}

IniWriteResult CodeTemplateStore::write(const QString &keyword, const QString &description,
                                        const QString &storedCode)
{
    return m_file.writeString(codetemp::sectionName(keyword, description), kCodeKey, storedCode);
}

IniWriteResult CodeTemplateStore::erase(const QString &keyword, const QString &description)
{
    return m_file.eraseSection(codetemp::sectionName(keyword, description));
}

bool expandCodeTemplate(EditingInterface &editor, const CodeTemplateStore &store, bool lowercaseTags)
{
    if (editor.textLength() == 0)
        return false;
    RepaintSuspender suspend(editor);

    const bool selected = editor.selLength() > 0;
    QString keyword;
    if (selected) {
        keyword = editor.selectedText();
    } else {
        // The character before the caret always belongs to the keyword, even a blank.
        const QString text = editor.text();
        const int caret = editor.selStart();
        int from = caret > 0 ? caret - 1 : caret;
        while (from > 0 && !isWordBreak(text.at(from - 1)))
            --from;
        keyword = text.mid(from, caret - from);
    }
    if (keyword.isEmpty())
        return false;

    const std::optional<QString> section = store.sectionFor(keyword);
    if (!section)
        return false;
    QString code = codetemp::editableCode(store.code(*section));
    if (code.isEmpty())
        return false;

    if (!selected)
        editor.setSelection(editor.selStart() - int(keyword.size()), int(keyword.size()));
    const qsizetype marker = code.indexOf(QLatin1Char('|'));
    if (marker >= 0)
        code.remove(marker, 1);
    code = convertTagCase(code, lowercaseTags);

    const int start = editor.selStart();
    replaceSelection(editor, code);
    editor.setSelection(start + int(marker >= 0 ? marker : code.size()), 0);
    return true;
}
