#pragma once

#include "wizards/TagWriter.h"

#include <QList>
#include <QString>

class EditingInterface;
class RememberedList;

/** The frameset wizard divides the window into at most this many parts, each into as many frames. */
constexpr int kFramesetMaxParts = 9;

/** Scrolling choices in the order of the wizard's list. */
enum class FrameScrolling { Auto = 0, Yes = 1, No = 2 };

/** One frame of the layout. */
struct FrameRecord
{
    QString name;
    QString url;
    bool noResize = false;
    FrameScrolling scrolling = FrameScrolling::Auto;
    int marginWidth = -1;  // -1: not set
    int marginHeight = -1; // -1: not set
};

/** A two-level frameset: rows (or columns), each divided into frames the other way. */
struct FramesetLayout
{
    bool columns = false;    // the outer division is into columns
    bool borderless = false; // FRAMEBORDER, FRAMESPACING and BORDER 0 on the outer frameset
    bool noFrames = false;   // a NOFRAMES element for browsers without frames
    QList<QList<FrameRecord>> parts;
};

/**
 * Fresh frames for the given frame count of every part: named "Frame1", "Frame2", ... in reading
 * order (part by part, frame by frame), everything else at its start value.
 */
QList<QList<FrameRecord>> freshFrames(const QList<int> &framesPerPart);

/**
 * The size list of n equal parts, as written between the quotes: "100%" for one, otherwise n - 1
 * times the whole part of 100 / n with "%", comma-separated, and ",*" ("33%,33%,*").
 */
QString framesetSizeList(int parts);

/**
 * "<FRAME" with NAME and SRC (always), SCROLLING when not AUTO, MARGINWIDTH and MARGINHEIGHT when
 * set, NORESIZE as a boolean attribute; it ends with ">" whatever the XHTML closing setting.
 */
QString frameTag(const FrameRecord &frame, const MarkupStyle &style);

/**
 * The frameset: the outer FRAMESET (ROWS or COLS), each part as one tab and its frame when it has
 * one, else as an inner FRAMESET the other way with its frames two tabs in, the NOFRAMES element
 * when asked for, and "</FRAMESET>"; CR LF after every line, the last included.
 */
QString framesetMarkup(const FramesetLayout &layout, const MarkupStyle &style);

/**
 * Adds every frame's name to the end of the remembered targets, in reading order; empty names
 * are no targets and are left out.
 */
void rememberFrameNames(const FramesetLayout &layout, RememberedList &targets);

/**
 * Finish: puts framesetMarkup() in place of the selection, the caret right behind it, and adds the
 * frame names to the remembered targets.
 */
void insertFrameset(EditingInterface &editor, const FramesetLayout &layout, const MarkupStyle &style,
                    RememberedList &targets);
