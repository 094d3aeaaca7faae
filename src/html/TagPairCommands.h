#pragma once

#include "html/TagPairs.h"

#include <QObject>

#include <functional>

class QTimer;
class FeatureHost;
class TzkRichEdit;

/**
 * Tag pairs in the editor of one window: "/" typed right after "<" closes the innermost open
 * element (when the CloseTags setting is on), the start and end tag of the element whose tag holds
 * the caret are marked, and Go To Matching Tag moves the caret to the other one. All of it only in
 * a web page.
 */
class TagPairCommands : public QObject
{
    Q_OBJECT

public:
    /** How far either side of the caret the marking looks for the other tag, in characters. */
    static constexpr int kMarkReach = 1 << 20;

    /** isWebPage: answers whether the document is a web page. */
    TagPairCommands(TzkRichEdit &editor, std::function<bool()> isWebPage, QObject *parent = nullptr);

    /** Marks the pair at the caret now (the marking otherwise follows the caret when idle). */
    void updateMarks();

public slots:
    void GoToMatchingTag1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TzkRichEdit &m_editor;
    std::function<bool()> m_isWebPage;
    QTimer *m_markLater = nullptr;
    tags::OpenElementStops m_openStops; // what "</" found on long walks, for the next "</"
};

/** Adds Search > "Go To &Matching Tag" (Ctrl+M), the closing of tags and the marking of pairs. */
void installTagPairs(FeatureHost &main);
