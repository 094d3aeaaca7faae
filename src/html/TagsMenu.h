/*
 * Keeps a whole menu in one macro list, from which the class declares its handlers and the source
 * file makes the menu rows and the handler bodies. The first field of a row ties these together:
 * Bold1 gives the handler Bold1Click(), which runs the markup command Bold1. Adding a row
 * therefore adds the item and its handler in one step, and renaming one also changes which command
 * is asked for. The object's only state is the editor the commands work on.
 */
#pragma once

#include <QObject>

class EditingInterface;
class QMenu;

/*
 * The Tags menu, one row per item: X(item, caption, keys, hint). The item's name is its id, its
 * handler is item##Click and the markup command it runs (html/MarkupCommands.h) has its name.
 */
#define QUILLO_TAGS_MENU(X)                                                                                           \
    X(TagPair1, "&Tag Pair <>", Qt::CTRL | Qt::Key_Comma, "Enclose selection in <> symbols")                          \
    X(QuotePair1, "&Quote Pair \"\"", Qt::CTRL | Qt::Key_QuoteLeft, "Enclose selection in \" symbols")                \
    X(ScriptBlock1, "Script Bloc&k", Qt::CTRL | Qt::Key_9, "Insert a <SCRIPT> block")                                 \
    X(StyleBlock1, "St&yle Block", Qt::CTRL | Qt::Key_BracketLeft, "Insert a <STYLE> block")                          \
    X(Bold1, "&Bold", Qt::CTRL | Qt::Key_B, "Enclose selection in <B> tags")                                          \
    X(Italic1, "&Italic", Qt::CTRL | Qt::Key_I, "Enclose selection in <I> tags")                                      \
    X(Underline1, "Und&erline", Qt::CTRL | Qt::Key_U, "Enclose selection in <U> tags")                                \
    X(HorizontalRule1, "Hori&zontal Rule", Qt::CTRL | Qt::Key_H, "Insert a <HR> tag")                                 \
    X(Heading11, "Heading &1", Qt::CTRL | Qt::Key_1, "Enclose selection in <H1> tags")                                \
    X(Heading21, "Heading &2", Qt::CTRL | Qt::Key_2, "Enclose selection in <H2> tags")                                \
    X(Heading31, "Heading &3", Qt::CTRL | Qt::Key_3, "Enclose selection in <H3> tags")                                \
    X(Big1, "Bi&g", Qt::CTRL | Qt::Key_Equal, "Enclose selection in <BIG> tags")                                      \
    X(Small1, "&Small", Qt::CTRL | Qt::Key_Minus, "Enclose selection in <SMALL> tags")                                \
    X(Superscript1, "Sup&erscript", Qt::CTRL | Qt::SHIFT | Qt::Key_Equal, "Enclose selection in <SUP> tags")          \
    X(Subscript1, "Subsc&ript", Qt::CTRL | Qt::SHIFT | Qt::Key_Minus, "Enclose selection in <SUB> tags")              \
    X(Font1, "&Font", Qt::CTRL | Qt::SHIFT | Qt::Key_F, "Enclose selection in <FONT> tags")                           \
    X(LineBreak1, "Line &Break", Qt::CTRL | Qt::SHIFT | Qt::Key_B, "Insert a <BR> tag")                               \
    X(ParagraphBreak1, "&Paragraph Break", Qt::CTRL | Qt::SHIFT | Qt::Key_P, "Insert a <P> tag")                      \
    X(Division1, "&Division", Qt::CTRL | Qt::SHIFT | Qt::Key_D, "Enclose selection in <DIV> tags")                    \
    X(Center1, "&Center", Qt::CTRL | Qt::SHIFT | Qt::Key_C, "Enclose selection in <CENTER> tags")                     \
    X(Comment1, "Co&mment", Qt::CTRL | Qt::SHIFT | Qt::Key_M, "Enclose selection in comment tags")                    \
    X(ListItem1, "&List Item", Qt::CTRL | Qt::SHIFT | Qt::Key_L, "Insert a <LI> tag")

/** The Tags menu's tag commands: each wraps the selection in tags or inserts an element. */
class TagsMenu : public QObject
{
    Q_OBJECT

public:
    /* parent owns this object in the usual Qt way; the editor is only borrowed. */
    TagsMenu(EditingInterface &editor, QObject *parent);
    /** Appends the items to the Tags menu. */
    void addTo(QMenu *tags);

/* Uses the item field alone and drops the other three, giving one declaration per row. The
   handlers can be plain methods rather than slots, because the menu table takes pointers to
   members. */
#define QUILLO_TAGS_HANDLER(item, caption, keys, hint) void item##Click();
    QUILLO_TAGS_MENU(QUILLO_TAGS_HANDLER)
#undef QUILLO_TAGS_HANDLER

private:
    /* The name alone picks the command, so it must be spelled as in the list; the generated
       handlers ensure that by turning the item field into the string. */
    void run(QStringView item);

    /* Held by reference, so the editor must outlive this object. */
    EditingInterface &m_editor;
};
