/*
 * Fills the Format menu from a table of actions and passes each command on to the editing
 * functions with the operation or direction it stands for. The handlers keep no state of their
 * own; they share one editor reference, which must stay valid as long as this object can receive a
 * trigger.
 */
#include "html/FormatMenu.h"

#include "app/ActionTable.h"
#include "html/FormatCommands.h"

namespace {
constexpr auto kCtrlAlt = Qt::CTRL | Qt::ALT;
} // namespace

FormatMenu::FormatMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

// Both tag-case rows name the same handler, which tells them apart by object name. Renaming
// "TagsToLowercase1" here therefore means changing the comparison in that handler too.
void FormatMenu::addTo(QMenu *format, QAction *before)
{
    using Row = ActionRow<FormatMenu>;
    addActionTable<FormatMenu>(format, this, {
        Row{{"BlockIndent1", "Block &Indent", kCtrlAlt | Qt::Key_Right, "Block Indent|Indent each selected line by one tab space"}, &FormatMenu::BlockIndent1Click},
        Row{{"BlockUnindent1", "Block &Unindent", kCtrlAlt | Qt::Key_Left, "Block Unindent|Remove one tab space from each selected line"}, &FormatMenu::BlockUnindent1Click},
        Row{{"BlockSpaces1", "&Trim Leading Spaces", {}, "Remove spaces at the start of selected lines"}, &FormatMenu::BlockSpaces1Click},
        Row{{}, nullptr},
        Row{{"ToUppercase1", "To &Uppercase", kCtrlAlt | Qt::Key_Up, "Convert selected text to uppercase"}, &FormatMenu::ToUppercase1Click},
        Row{{"ToLowercase1", "To &Lowercase", kCtrlAlt | Qt::Key_Down, "Convert selected text to lowercase"}, &FormatMenu::ToLowercase1Click},
        Row{{"TagsToUppercase1", "T&ags To Uppercase", {}, "Convert HTML tags and attributes to uppercase"}, &FormatMenu::TagsToUppercase1Click},
        Row{{"TagsToLowercase1", "Ta&gs To Lowercase", {}, "Convert HTML tags and attributes to lowercase"}, &FormatMenu::TagsToUppercase1Click},
    }, before);
}

void FormatMenu::BlockIndent1Click()
{
    runBlockOperation(m_editor, BlockOperation::Indent);
}

void FormatMenu::BlockUnindent1Click()
{
    runBlockOperation(m_editor, BlockOperation::Unindent);
}

void FormatMenu::BlockSpaces1Click()
{
    runBlockOperation(m_editor, BlockOperation::TrimLeadingSpaces);
}

void FormatMenu::ToUppercase1Click()
{
    changeSelectionCase(m_editor, true);
}

void FormatMenu::ToLowercase1Click()
{
    changeSelectionCase(m_editor, false);
}

// Called directly instead of through a signal, sender() is null and the tags become uppercase;
// only the item named "TagsToLowercase1" gives lowercase.
void FormatMenu::TagsToUppercase1Click()
{
    const QObject *item = sender();
    convertTagsCase(m_editor, item && item->objectName() == QLatin1String("TagsToLowercase1"));
}
