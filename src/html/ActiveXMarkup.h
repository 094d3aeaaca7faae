#pragma once

#include <QString>

class EditingInterface;
struct MarkupStyle;

/** What the Insert ActiveX Control dialog asks for. */
struct ActiveXObject
{
    QString classId;  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    QString id;       // trimmed; left out when empty
    int width = 100;
    int height = 100;
    QString codeBase; // trimmed; left out when empty
};

/**
 * The OBJECT element: <OBJECT ID="id" CLASSID="clsid:..." WIDTH="w" HEIGHT="h" CODEBASE="url">,
 * CR LF, </OBJECT>. The class identifier is written without its braces and keeps its letter case;
 * ID and CODEBASE are trimmed, left out when empty, and a double quote in them is written &quot;.
 * Names follow the tag-case rule of style.
 */
QString activeXElement(const ActiveXObject &object, const MarkupStyle &style);

/** Inserts the element in place of the selection, the caret behind it, as one undoable edit. */
void insertActiveX(EditingInterface &editor, const ActiveXObject &object, const MarkupStyle &style);
