#pragma once

#include "platform/IniFile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class EditingInterface;
class PromptService;

/**
 * Code templates: snippets stored under a keyword in codetemp.dat, one INI section per template
 * named keyword + "|" + description, its code in the key "Code" with every line break written as
 * the single character ÿ (byte 255) so that the value stays on one line. In a code, the first "|"
 * marks where the caret goes after expansion.
 */
namespace codetemp {

/** Stands for CR LF in stored codes; a code can therefore never hold this character itself. */
inline constexpr QChar kLineBreakMarker(0xFF);
/** Longest code a read returns; longer stored codes are cut. */
inline constexpr int kMaxCodeLength = IniDocument::kValueBuffer - 1;

/** The code as stored: every line break (CR LF, LF or CR) made the marker. */
QString storedCode(const QString &code);
/** The stored code with every marker made CR LF. */
QString editableCode(const QString &stored);

QString sectionName(const QString &keyword, const QString &description);
/** The keyword of a section: its name up to the first "|" (the whole name when there is none). */
QString sectionKeyword(const QString &section);
/** The description of a section: after the first "|" up to the next one (or the end). */
QString sectionDescription(const QString &section);

} // namespace codetemp

/** One template as the manager lists it; code in stored form. */
struct CodeTemplate
{
    QString keyword;
    QString description;
    QString code;
};

/** The template file. Each call reads the file afresh; writes rewrite it at once. */
class CodeTemplateStore
{
public:
    explicit CodeTemplateStore(QString path) : m_file(std::move(path)) {}
    /** codetemp.dat in the per-user data folder, seeded from the shipped default set. */
    static QString defaultPath();

    QString path() const { return m_file.path(); }

    /** Section names in file order, as the classic routines read them. */
    QStringList sectionNames() const { return m_file.sectionNames(); }
    /** Every template in file order (keyword, description, stored code). */
    QList<CodeTemplate> templates() const;
    /** The first section, in file order, whose name begins with keyword + "|" (in capitals). */
    std::optional<QString> sectionFor(const QString &keyword) const;
    /** Whether a section's keyword (its name up to the first "|") is keyword, in capitals. */
    bool keywordUsed(const QString &keyword) const;
    /** The stored code of a section, cut to kMaxCodeLength; empty when missing. */
    QString code(const QString &section) const;

    Result<void> write(const QString &keyword, const QString &description, const QString &storedCode);
    Result<void> erase(const QString &keyword, const QString &description);

private:
    IniFile m_file;
};

/**
 * Replaces the keyword before the caret (or the selected text, taken as the keyword) by its
 * template's code, the tag-case rule applied, and puts the caret at the code's "|" marker (which
 * is removed) or behind the code. Without a match, or for a template with an empty code, the text
 * and selection stay as they were. Returns whether a template was expanded.
 */
bool expandCodeTemplate(EditingInterface &editor, const CodeTemplateStore &store, bool lowercaseTags);

/** The fields of the template editor dialog; the code with real line breaks. */
struct TemplateFields
{
    QString keyword;
    QString description;
    QString code;
};

/** Shows the editor dialog on fields (editing: "Edit Code Template"); false when cancelled. */
using TemplateEditor = std::function<bool(TemplateFields &fields, bool editing)>;

/**
 * Runs the editor dialog until the user cancels (nullopt) or a template is stored. The keyword is
 * taken in capitals and the code in stored form. A keyword for which keywordTaken holds gives the
 * "Keyword Already Used" box and the dialog again, its keyword emptied; a store that fails gives
 * the system's error in a warning box and the dialog again with everything kept, so nothing typed
 * is lost. Returns the template as stored.
 */
std::optional<CodeTemplate> editTemplateUntilStored(
    TemplateFields fields, bool editing, const TemplateEditor &edit,
    const std::function<bool(const QString &keyword)> &keywordTaken,
    const std::function<Result<void>(const CodeTemplate &)> &store, PromptService &prompts);

/**
 * Stores an edited template in place of the old one: written under its new section, the old
 * section then erased (when the name changed), so a failed write loses neither.
 */
Result<void> replaceTemplate(CodeTemplateStore &store, const CodeTemplate &old, const CodeTemplate &now);
