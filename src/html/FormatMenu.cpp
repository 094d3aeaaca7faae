/*
 * Fills the Format menu and turns its items into line, case and tag-case operations on one shared
 * editor, held by reference, which must outlive this object. addTo builds the rows and then gives
 * the two case items a second shortcut. Block Indent and Block Unindent can also be reached by
 * key: takeTabKeys installs this object as an event filter, and the filter ends in the same
 * runBlockOperation call as the menu slots.
 */
#include "html/FormatMenu.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "html/FormatCommands.h"

#include <QKeyEvent>

namespace {
constexpr auto kCtrlAlt = Qt::CTRL | Qt::ALT;
// Desktops take Ctrl+Alt+arrows for switching workspaces: the case commands have a second key.
constexpr auto kCtrlShift = Qt::CTRL | Qt::SHIFT;
} // namespace

FormatMenu::FormatMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

void FormatMenu::addTo(QMenu *format, QAction *before)
{
    using Row = MenuCommandRow<FormatMenu>;
    addActionTable<FormatMenu>(format, this, {
        Row{{ActionId::BlockIndent1, "Block &Indent", kCtrlAlt | Qt::Key_Right, "Block Indent|Indent each selected line by one tab space"}, &FormatMenu::BlockIndent1Click},
        Row{{ActionId::BlockUnindent1, "Block &Unindent", kCtrlAlt | Qt::Key_Left, "Block Unindent|Remove one tab space from each selected line"}, &FormatMenu::BlockUnindent1Click},
        Row{{ActionId::BlockSpaces1, "&Trim Leading Spaces", {}, "Remove spaces at the start of selected lines"}, &FormatMenu::BlockSpaces1Click},
        Row{{}, nullptr},
        Row{{ActionId::ToUppercase1, "To &Uppercase", kCtrlAlt | Qt::Key_Up, "Convert selected text to uppercase"}, &FormatMenu::ToUppercase1Click},
        Row{{ActionId::ToLowercase1, "To &Lowercase", kCtrlAlt | Qt::Key_Down, "Convert selected text to lowercase"}, &FormatMenu::ToLowercase1Click},
        Row{{"TagsToUppercase1", "T&ags To Uppercase", {}, "Convert HTML tags and attributes to uppercase"}, &FormatMenu::TagsToUppercase1Click},
        Row{{"TagsToLowercase1", "Ta&gs To Lowercase", {}, "Convert HTML tags and attributes to lowercase"}, &FormatMenu::TagsToUppercase1Click},
    }, before);
    // setShortcuts replaces the whole list, so the shortcut from the table is passed again, first,
    // and stays the primary one. An item whose object name does not match is left alone.
    const auto secondKey = [format](const char *name, QKeyCombination key) {
        for (QAction *item : format->actions()) {
            if (item->objectName() == QLatin1String(name))
                item->setShortcuts({item->shortcut(), QKeySequence(key)});
        }
    };
    // The lookup goes through the menu's actions, so this has to follow addActionTable.
    secondKey("ToUppercase1", kCtrlShift | Qt::Key_Up);
    secondKey("ToLowercase1", kCtrlShift | Qt::Key_Down);
}

void FormatMenu::takeTabKeys(QObject *keys)
{
    keys->installEventFilter(this);
}

bool FormatMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // The keypad flag says only where the key sits, so it must not spoil the comparison with
        // no modifier.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool indent = key->key() == Qt::Key_Tab && mods == Qt::NoModifier;
        // Qt reports Shift+Tab as Key_Backtab, usually with Shift still set; Ctrl, Alt or Meta
        // rules it out.
        const bool unindent = key->key() == Qt::Key_Backtab && (mods & ~Qt::ShiftModifier) == Qt::NoModifier;
        if ((indent || unindent) && selectionSpansLines(m_editor)) {
            runBlockOperation(m_editor, indent ? BlockOperation::Indent : BlockOperation::Unindent);
            // Consumes the key; passed on, the Tab would reach the widget as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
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

void FormatMenu::TagsToUppercase1Click()
{
    // sender() is null on a direct call, which then converts to uppercase.
    const QObject *item = sender();
    convertTagsCase(m_editor, item && item->objectName() == QLatin1String("TagsToLowercase1"));
}
