/*
 * Writes an ActiveXObject as an OBJECT element through TagWriter and puts the result into the
 * editor. The attributes appear in the order of the calls.
 */
#include "html/ActiveXMarkup.h"

#include "html/MarkupCommands.h"
#include "wizards/TagWriter.h"

QString activeXElement(const ActiveXObject &object, const MarkupStyle &style)
{
    TagWriter writer(style);
    writer.open(u"OBJECT");
    if (const QString id = object.id.trimmed(); !id.isEmpty())
        writer.attribute(u"ID", id);
    // Cuts one character off both ends: 38 characters with braces become 36. The identifier must
    // therefore arrive with its braces on.
    writer.attribute(u"CLASSID", QStringLiteral("clsid:") + object.classId.mid(1, object.classId.size() - 2))
        .attribute(u"WIDTH", object.width)
        .attribute(u"HEIGHT", object.height);
    if (const QString codeBase = object.codeBase.trimmed(); !codeBase.isEmpty())
        writer.attribute(u"CODEBASE", codeBase);
    writer.end().newLine().close(u"OBJECT");
    return writer.take();
}

void insertActiveX(EditingInterface &editor, const ActiveXObject &object, const MarkupStyle &style)
{
    insertAtCaret(editor, activeXElement(object, style));
}
