#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class EditingInterface;
class RememberedList;
struct Settings;

/** How the Anchor command inserts what its dialog chose. */
enum class AnchorMode {
    Link,        // wraps the selection in <A HREF="..."> ... </A>
    Url,         // inserts the address alone
    AutoComplete // inserts the address as a quoted attribute value
};

/** What the Anchor dialog returned. */
struct AnchorChoice
{
    QString address;     // as typed or picked; empty when only a local anchor was chosen
    QString anchor;      // the chosen named anchor, empty for none
    QString target;      // the target box's text
    QStringList targets; // the target box's items
};

/**
 * The target the link gets: the box item equal to the trimmed text (without regard to case), or
 * the trimmed text itself. A name that does not begin with "_" is added at the end of
 * remembered unless it holds it already.
 */
QString takeTarget(const AnchorChoice &choice, RememberedList &remembered);

/**
 * Inserts the Anchor command's result: in Link mode the selection is wrapped in a link and stays
 * selected inside it; otherwise (also when replacingAddress, a selected address being replaced)
 * the address replaces the selection, quoted except in Url mode, and the caret goes one past it.
 * Returns whether the address is truly relative to a saved document (else the caller warns).
 */
bool insertAnchor(EditingInterface &editor, AnchorMode mode, bool replacingAddress,
                  const AnchorChoice &choice, const QString &documentFile, bool lowercaseTags,
                  RememberedList &rememberedTargets);

/**
 * Inserts a picture: its relative address alone (urlOnly, caret behind it) or an IMG element
 * with its size and the Image settings (caret as imageTag() says). Returns whether the address is
 * truly relative to a saved document.
 */
bool insertImage(EditingInterface &editor, bool urlOnly, const QString &picturePath, int width,
                 int height, const QString &documentFile, const Settings &settings);

/**
 * Hex Color's preselect: a six-character selection preceded by "#" is extended over the "#".
 * Returns the six digits of a selection of six characters, or of seven beginning with "#", for the
 * colour dialog to start from (not checked to be hexadecimal).
 */
std::optional<QString> preselectHexColor(EditingInterface &editor);

/**
 * Inserts "#" + rrggbb over the selection, quoted when the caret stands at an attribute value; the
 * digits alone when a "#" already stands before the selection. The caret goes behind.
 */
void insertHexColor(EditingInterface &editor, const QString &rrggbb);
