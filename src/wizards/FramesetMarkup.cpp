/*
 * Turns a two-level frameset description into markup and puts it into the document. insertFrameset
 * has framesetMarkup build the complete text, inserts that, and then adds the frame names to the
 * remembered targets. framesetMarkup asks framesetSizeList for the sizes of every division and
 * frameTag for every frame. Nothing is kept between calls, so the result depends only on the
 * layout and the style passed in.
 */
#include "wizards/FramesetMarkup.h"

#include "html/AutoCompLists.h"
#include "html/MarkupCommands.h"

QList<QList<FrameRecord>> freshFrames(const QList<int> &framesPerPart)
{
    QList<QList<FrameRecord>> parts;
    // Runs on across the parts: counts of 2 and 1 give Frame1 and Frame2, then Frame3. Starting
    // again for each part would give several frames the same name.
    int number = 0;
    for (int count : framesPerPart) {
        QList<FrameRecord> frames(count);
        for (FrameRecord &frame : frames)
            frame.name = QStringLiteral("Frame%1").arg(++number);
        parts.append(frames);
    }
    return parts;
}

QString framesetSizeList(int parts)
{
    // Also catches 0, which would otherwise be a division by zero below.
    if (parts <= 1)
        return QStringLiteral("100%");
    // The division drops the remainder and the closing "*" takes up what is left: 7 parts give six
    // times 14%, together 84%, and the last part gets the other 16%.
    const QString share = QString::number(100 / parts) + QLatin1Char('%');
    QString list;
    for (int i = 1; i < parts; ++i)
        list += share + QLatin1Char(',');
    return list + QLatin1Char('*');
}

QString frameTag(const FrameRecord &frame, const MarkupStyle &style)
{
    TagWriter w(style);
    w.open(u"FRAME").attribute(u"NAME", frame.name).attribute(u"SRC", frame.url);
    if (frame.scrolling != FrameScrolling::Auto)
        w.attribute(u"SCROLLING", frame.scrolling == FrameScrolling::Yes ? u"YES" : u"NO");
    // A margin of 0 is a real setting and is written; only a negative number counts as not set.
    if (frame.marginWidth >= 0)
        w.attribute(u"MARGINWIDTH", frame.marginWidth);
    if (frame.marginHeight >= 0)
        w.attribute(u"MARGINHEIGHT", frame.marginHeight);
    if (frame.noResize)
        w.flag(u"NORESIZE");
    return w.end().take();
}

QString framesetMarkup(const FramesetLayout &layout, const MarkupStyle &style)
{
    const QStringView outer = layout.columns ? u"COLS" : u"ROWS";
    const QStringView inner = layout.columns ? u"ROWS" : u"COLS";
    TagWriter w(style);
    w.open(u"FRAMESET").attribute(outer, framesetSizeList(int(layout.parts.size())));
    if (layout.borderless)
        w.attribute(u"FRAMEBORDER", 0).attribute(u"FRAMESPACING", 0).attribute(u"BORDER", 0);
    w.end().newLine();
    for (const QList<FrameRecord> &frames : layout.parts) {
        // A part with one frame needs no division of its own, so its FRAME stands directly in the
        // outer frameset.
        if (frames.size() == 1) {
            w.tab().text(frameTag(frames.first(), style)).newLine();
            continue;
        }
        w.tab().open(u"FRAMESET").attribute(inner, framesetSizeList(int(frames.size()))).end().newLine();
        for (const FrameRecord &frame : frames)
            w.tab().tab().text(frameTag(frame, style)).newLine();
        w.tab().close(u"FRAMESET").newLine();
    }
    if (layout.noFrames)
        w.newLine().tag(u"NOFRAMES").newLine().newLine().close(u"NOFRAMES").newLine();
    w.close(u"FRAMESET").newLine();
    return w.take();
}

void rememberFrameNames(const FramesetLayout &layout, RememberedList &targets)
{
    for (const QList<FrameRecord> &frames : layout.parts) {
        for (const FrameRecord &frame : frames) {
            // Trimming serves the test only: a name of nothing but blanks is skipped, while any
            // other is remembered exactly as typed.
            if (!frame.name.trimmed().isEmpty())
                targets.addBack(frame.name);
        }
    }
}

void insertFrameset(EditingInterface &editor, const FramesetLayout &layout, const MarkupStyle &style,
                    RememberedList &targets)
{
    insertAtCaret(editor, framesetMarkup(layout, style));
    rememberFrameNames(layout, targets);
}
