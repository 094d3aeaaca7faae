#include "editor/EditingInterface.h"

#include "text/TextSearch.h"

int EditingInterface::find(int from, const QString &findText, bool matchCase) const
{
    return searchForward(text(), from, findText, matchCase);
}

int EditingInterface::replaceEach(int from, const QString &findText, const QString &replaceText, bool matchCase)
{
    const ReplaceEachResult result = replaceEachFrom(text(), from, findText, replaceText, matchCase);
    if (result.count > 0)
        setText(result.text);
    return result.count;
}
