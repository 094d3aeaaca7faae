#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QTimer>

/**
 * The editing control inside the editor facade. Wrapping a long text in the background changes the
 * scroll range after every slice of lines, and the control answers each change by repainting the
 * whole view, though what it shows has not changed: tens of full repaints a second for as long as
 * the wrapping runs. Lexing a range redraws the whole view too, even when the range lies below it.
 * Such repaints are skipped; one catches up a quarter of a second later, so anything drawn
 * meanwhile (colours, marks) is late by at most that.
 */
class ScintillaView : public QsciScintillaBase
{
    Q_OBJECT

public:
    explicit ScintillaView(QWidget *parent = nullptr);

    /** The facade changed how the text looks (fonts, colours, wrapping): the next repaint is real. */
    void restyled() { ++m_looks; }
    /** The facade styled text below the view: the repaint that asks for is not needed. */
    void styledBelowView() { m_redrawUnneeded = true; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shown
    {
        long topDocLine = -1, topSubLine = 0, xOffset = 0, caret = 0, anchor = 0;
        quint64 changes = 0, looks = 0;
        QSize size;
        bool focus = false;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const;

    Shown m_lastPainted;
    quint64 m_changes = 0;
    quint64 m_looks = 0;
    bool m_redrawUnneeded = false;
    bool m_catchingUp = false;
    QTimer m_catchUp;
};
