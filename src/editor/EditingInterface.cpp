/*
 * Default search, replacement and loading for editors without faster ones of their own, built on
 * text(), setText and loadUtf8.
 */
#include "editor/EditingInterface.h"

#include "text/TextSearch.h"

int EditingInterface::find(int from, const QString &findText, bool matchCase) const
{
    return searchForward(text(), from, findText, matchCase);
}

int EditingInterface::replaceEach(int from, const QString &findText, const QString &replaceText, bool matchCase)
{
    const ReplaceEachResult result = replaceEachFrom(text(), from, findText, replaceText, matchCase);
    // Without a match the undo history, caret and text stay untouched.
    if (result.count > 0)
        setText(result.text);
    return result.count;
}

std::unique_ptr<Utf8Receiver> EditingInterface::startLoad()
{
    return std::make_unique<GatheredUtf8>();
}

void EditingInterface::finishLoad(std::unique_ptr<Utf8Receiver> loader)
{
    // The cast relies on the loader coming from startLoad above.
    loadUtf8(static_cast<GatheredUtf8 &>(*loader).utf8);
}
