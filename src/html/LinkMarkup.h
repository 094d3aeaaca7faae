#pragma once

#include <QString>
#include <QStringList>

class EditingInterface;
struct Settings;

/** Attributes whose selected value the Anchor command replaces by a chosen address. */
bool isAddressAttribute(const QString &attribute);

/**
 * The name, in capitals, of the attribute whose value starts at the selection start: the caret
 * stands behind "=", "#" or "=\"" inside an element that the caret line opens (and does not close
 * again before the caret). Empty otherwise, also in closing tags.
 */
QString attributeAtCaret(const EditingInterface &editor);

/**
 * value with a double quote put in front unless one stands before the selection, and one put
 * behind unless one stands after it, so that it replaces the selection as a quoted attribute value.
 */
QString quoteForAttribute(const EditingInterface &editor, const QString &value);

/** Markup to insert and where the caret goes, as an offset from the start of the insertion. */
struct MarkupInsert
{
    QString text;
    int caret = 0;
};

/**
 * The IMG element for a picture: SRC, WIDTH and HEIGHT, then BORDER="0", GALLERYIMG="no" and
 * ALT="" as the ImageBorder, ImageGallery and ImageAlt settings ask, following the tag-case and
 * XHTML closing rules. The caret goes between the quotes of ALT when there is one, else behind.
 */
MarkupInsert imageTag(const QString &url, int width, int height, const Settings &settings);

/** The TARGET attribute with its leading blank (" TARGET=\"x\"", lower case with lowercase). */
QString targetAttribute(const QString &target, bool lowercase);

/** The opening tag of a link: <A HREF="url"> plus the target attribute, or its lower-case form. */
QString anchorOpening(const QString &url, const QString &targetAttr, bool lowercase);

/**
 * The named anchors of a page's text, in document order: for each "<A " element (any case) with
 * a " NAME=" attribute, the name with quotes removed. When there are names, an empty entry comes
 * first (the choice "no anchor"). Linear in the text.
 */
QStringList namedAnchors(const QString &text);
