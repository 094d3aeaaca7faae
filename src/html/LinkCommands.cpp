/*
 * Puts links, images and hex colours into the editor at the selection. The functions that write
 * note selStart before replacing anything, where they place the caret themselves, and count the
 * new position from it and the length of the inserted text. insertAnchor and insertImage return
 * whether the address came out relative to the document file. preselectHexColor is the reading
 * counterpart of insertHexColor and may widen the selection that the latter replaces.
 */
#include "html/LinkCommands.h"

#include "app/Settings.h"
#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "html/AutoCompLists.h"
#include "html/LinkMarkup.h"
#include "html/RelativeUrl.h"

QString takeTarget(const AnchorChoice &choice, RememberedList &remembered)
{
    const QString typed = choice.target.trimmed();
    if (typed.isEmpty())
        return QString();
    // A listed spelling wins over the typed one: _BLANK becomes _blank when the list holds that.
    QString target = typed;
    for (const QString &item : choice.targets) {
        if (item.compare(typed, Qt::CaseInsensitive) == 0) {
            target = item;
            break;
        }
    }
    // Only names without a leading underscore are remembered.
    if (!target.startsWith(QLatin1Char('_')))
        remembered.addBack(target);
    return target;
}

bool insertAnchor(EditingInterface &editor, AnchorMode mode, bool replacingAddress,
                  const AnchorChoice &choice, const QString &documentFile, bool lowercaseTags,
                  RememberedList &rememberedTargets)
{
    // Starts as relative, so a link to an anchor alone, such as #top, returns true.
    RelativeUrl address{QString(), true};
    if (!choice.address.isEmpty())
        address = relativeUrl(documentFile, choice.address);
    QString url = address.url;
    if (!choice.anchor.isEmpty())
        url += QLatin1Char('#') + choice.anchor;
    // Runs in every mode, so the target is remembered even when only an address is written.
    const QString targetAttr = targetAttribute(takeTarget(choice, rememberedTargets), lowercaseTags);

    if (mode != AnchorMode::Link || replacingAddress) {
        RepaintSuspender suspend(editor);
        if (mode != AnchorMode::Url)
            url = quoteForAttribute(editor, url);
        const int start = editor.selStart();
        replaceSelection(editor, url);
        // One past the address: behind the closing quote that follows a value.
        editor.setSelection(start + int(url.size()) + 1, 0);
    } else {
        const QString closing = lowercaseTags ? QStringLiteral("</a>") : QStringLiteral("</A>");
        wrapSelection(editor, anchorOpening(url, targetAttr, lowercaseTags), closing,
                      int(closing.size()), false);
    }
    return address.relative;
}

bool insertImage(EditingInterface &editor, bool urlOnly, const QString &picturePath, int width,
                 int height, const QString &documentFile, const Settings &settings)
{
    const RelativeUrl address = relativeUrl(documentFile, picturePath);
    RepaintSuspender suspend(editor);
    const int start = editor.selStart();
    if (urlOnly) {
        replaceSelection(editor, address.url);
        editor.setSelection(start + int(address.url.size()), 0);
    } else {
        const MarkupInsert image = imageTag(address.url, width, height, settings);
        replaceSelection(editor, image.text);
        // image.caret is an offset within the inserted tag, hence the addition.
        editor.setSelection(start + image.caret, 0);
    }
    return address.relative;
}

std::optional<QString> preselectHexColor(EditingInterface &editor)
{
    const int start = editor.selStart();
    // Takes in the # before six selected characters: a selection at 10 of length 6 becomes 9 and
    // 7.
    if (editor.selLength() == 6 && textBefore(editor, start, 1) == QLatin1String("#"))
        editor.setSelection(start - 1, 7);
    const QString selected = editor.selectedText();
    if (selected.size() == 6)
        return selected;
    if (selected.size() == 7 && selected.startsWith(QLatin1Char('#')))
        return selected.mid(1);
    return std::nullopt;
}

void insertHexColor(EditingInterface &editor, const QString &rrggbb)
{
    RepaintSuspender suspend(editor);
    const int start = editor.selStart();
    QString value;
    // A # already before the selection is reused; otherwise the value brings its own, passed
    // through quoteForAttribute inside an attribute.
    if (textBefore(editor, start, 1) == QLatin1String("#"))
        value = rrggbb;
    else if (!attributeAtCaret(editor).isEmpty())
        value = quoteForAttribute(editor, QLatin1Char('#') + rrggbb);
    else
        value = QLatin1Char('#') + rrggbb;
    replaceSelection(editor, value);
    editor.setSelection(start + int(value.size()), 0);
}
