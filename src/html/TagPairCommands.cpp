/*
 * Marks the tag pair at the caret, jumps between its two tags and completes a closing tag when "/"
 * is typed. Selection and text changes start a timer that ends in updateMarks(), while key presses
 * reach eventFilter() before the editor's focus widget sees them. All three features ask isWebPage
 * first and do nothing to other documents, apart from clearing the marks.
 */
#include "html/TagPairCommands.h"

#include "app/ActionTable.h"
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/TagPairs.h"

#include <QKeyEvent>
#include <QTimer>

TagPairCommands::TagPairCommands(TzkRichEdit &editor, std::function<bool()> isWebPage, QObject *parent)
    : QObject(parent),
      m_editor(editor),
      m_isWebPage(std::move(isWebPage))
{
    // The marks follow once the keys and moves of one go are done, not at every one of them.
    m_markLater = new QTimer(this);
    // Starting a running timer begins it anew, so a burst of signals ends in one updateMarks()
    // when the event loop is reached again.
    m_markLater->setSingleShot(true);
    m_markLater->setInterval(0);
    connect(m_markLater, &QTimer::timeout, this, &TagPairCommands::updateMarks);
    connect(&m_editor, &TzkRichEdit::selectionChanged, m_markLater, qOverload<>(&QTimer::start));
    connect(&m_editor, &TzkRichEdit::textChanged, m_markLater, qOverload<>(&QTimer::start));
    // Not put off like the marks: m_openStops has to hear of each edit with its own position.
    connect(&m_editor, &TzkRichEdit::aboutToEdit, this, [this](int position) { m_openStops.edited(position); });
    m_editor.focusWidget()->installEventFilter(this);
}

void TagPairCommands::updateMarks()
{
    std::optional<tags::TagPair> pair;
    // A selection gets no marks, and the page test spares other documents the search.
    if (m_editor.selLength() == 0 && m_isWebPage())
        pair = tags::tagPairAt(m_editor, m_editor.selStart(), kMarkReach);
    QList<QPair<int, int>> ranges;
    if (pair) {
        // Turns start and end into start and length: a tag from 10 to 15 becomes (10, 5).
        ranges = {{pair->start.start, pair->start.end - pair->start.start},
                  {pair->end.start, pair->end.end - pair->end.start}};
    }
    // Called with an empty list too, which takes away the marks of the previous pair.
    m_editor.setTagPairMarks(ranges);
}

void TagPairCommands::GoToMatchingTag1Click()
{
    if (m_isWebPage())
        tags::goToMatchingTag(m_editor);
}

bool TagPairCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Shift is allowed, as some keyboard layouts need it for "/".
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // The closing tag is typed in place of the "/", as one edit that Undo takes back whole.
        if (plain && key->text() == QLatin1String("/") && settings().closeTags && !m_editor.isReadOnly()
            && m_isWebPage() && tags::typeClosingTag(m_editor, &m_openStops))
            return true;
    }
    // When no closing tag was typed, the key goes on and enters a plain "/".
    return QObject::eventFilter(watched, event);
}

void installTagPairs(FeatureHost &main)
{
    // The page test runs anew at each call, so a changed file name counts at once. It holds main
    // by reference, so main must outlive the commands, which the main window owns as their parent.
    auto *commands = new TagPairCommands(*main.editor(), [&main] {
        return isWebPageExtension(lowerExtension(main.doc().fileName));
    }, &main.mainWindow());
    using Row = MenuCommandRow<TagPairCommands>;
    addActionTable<TagPairCommands>(main.menu(TopMenu::Search), commands, {
        Row{{"GoToMatchingTag1", "Go To &Matching Tag", QKeySequence(Qt::CTRL | Qt::Key_M),
             "Go To Matching Tag|Move the cursor to the other tag of the element"},
            &TagPairCommands::GoToMatchingTag1Click},
    });
}
