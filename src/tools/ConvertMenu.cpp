/*
 * Builds the Convert submenu and passes its items on to the conversion functions. The editor is
 * held by reference and so must outlive this object.
 */
#include "tools/ConvertMenu.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "tools/SourceConversions.h"

#include <QGuiApplication>

ConvertMenu::ConvertMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

void ConvertMenu::addTo(QMenu *tools)
{
    QMenu *convert = addSubmenu(tools, {ActionId::Convert1, "Con&vert", {}, ""});
    using Row = MenuCommandRow<ConvertMenu>;
    addActionTable<ConvertMenu>(convert, this, {
        Row{{"HTMLToSource1", "&HTML To Source", {}, "Convert selection or document to quotable source"}, &ConvertMenu::HTMLToSource1Click},
        Row{{"HTMLtoJSdocumentwrite1", "HTML To &JS document.write", {}, "Convert selection or document to JavaScript document.write()"}, &ConvertMenu::HTMLtoJSdocumentwrite1Click},
        Row{{"ASPRW1", "HTML To &ASP Response.Write", {}, "Convert selection or document to ASP/JavaScript Response.Write()"}, &ConvertMenu::HTMLtoJSdocumentwrite1Click},
    });
}

void ConvertMenu::HTMLToSource1Click()
{
    convertToSource(m_editor);
}

void ConvertMenu::HTMLtoJSdocumentwrite1Click()
{
    // Two menu rows share this slot, and the sender's object name tells them apart, so the literal
    // must match the row name in addTo. A direct call has no sender and gets document.write.
    const QObject *item = sender();
    const WriteStatement statement = item && item->objectName() == QLatin1String("ASPRW1")
        ? WriteStatement::ResponseWrite
        : WriteStatement::DocumentWrite;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so the one set above needs exactly one restore; the destructor does
    // it however the slot is left, even by an exception.
    struct RestoreCursor
    {
        ~RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    convertToWriteStatements(m_editor, statement);
}
