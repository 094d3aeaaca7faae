#pragma once

#include <QObject>

class EditingInterface;
class QAction;
class QMenu;

/*
 * The Characters menu in menu order: ITEM(item, caption, keys, hint) rows, separators and the
 * Language submenu. The item's name is its id, its handler is item##Click and the markup command
 * it runs (html/MarkupCommands.h) has its name.
 */
#define QUILLO_CHARACTERS_MENU(ITEM, SEPARATOR, LANGUAGE)                                                                 \
    ITEM(NonBreakingSpace1, "&Non-Breaking Space", Qt::CTRL | Qt::SHIFT | Qt::Key_Space, "Insert &nbsp;")                 \
    ITEM(DoubleQuote1, "&Double Quote \"", Qt::CTRL | Qt::SHIFT | Qt::Key_2, "Insert &quot;")                             \
    ITEM(DoubleQuotePair1, "Double-&Quote Pair \"...\"", Qt::CTRL | Qt::SHIFT | Qt::Key_3, "Enclose selection in &quot;") \
    ITEM(LesThan1, "&Less Than <", Qt::CTRL | Qt::SHIFT | Qt::Key_Comma, "Insert &lt;")                                   \
    ITEM(GreaterThan1, "Greater T&han >", Qt::CTRL | Qt::SHIFT | Qt::Key_Period, "Insert &gt;")                           \
    ITEM(Ampersand1, "&Ampersand &&", Qt::CTRL | Qt::SHIFT | Qt::Key_7, "Insert &amp;")                                   \
    SEPARATOR()                                                                                                           \
    LANGUAGE()                                                                                                            \
    SEPARATOR()                                                                                                           \
    ITEM(Copyright1, "&Copyright ©", {}, "")                                                                              \
    ITEM(Trademark1, "&Trademark ™", {}, "")                                                                              \
    ITEM(RegisteredTrademark1, "Registered Trademar&k ®", {}, "")                                                         \
    ITEM(MiddleDot1, "Middle D&ot ·", {}, "")                                                                             \
    ITEM(Multiply1, "&Multiply ×", {}, "")                                                                                \
    ITEM(Divide1, "Di&vide ÷", {}, "")                                                                                    \
    ITEM(Quarter1, "Q&uarter ¼", {}, "")                                                                                  \
    ITEM(Half1, "Hal&f ½", {}, "")                                                                                        \
    ITEM(ThreeQuarters1, "Thr&ee-Quarters ¾", {}, "")                                                                     \
    ITEM(PlusMinus1, "Plu&s/Minus ±", {}, "")                                                                             \
    ITEM(Degrees1, "Deg&rees °", {}, "")

/** The Characters menu: entities, the symbol characters and the Language submenus. */
class CharactersMenu : public QObject
{
    Q_OBJECT

public:
    CharactersMenu(EditingInterface &editor, QObject *parent);
    /** Appends the items to the Characters menu. */
    void addTo(QMenu *characters);

#define QUILLO_CHARACTERS_HANDLER(item, caption, keys, hint) void item##Click();
#define QUILLO_CHARACTERS_NONE()
    QUILLO_CHARACTERS_MENU(QUILLO_CHARACTERS_HANDLER, QUILLO_CHARACTERS_NONE, QUILLO_CHARACTERS_NONE)
#undef QUILLO_CHARACTERS_HANDLER
#undef QUILLO_CHARACTERS_NONE
    /** Every Language item: the item's code (its data) and the Shift key choose the character. */
    void agrave1Click();

private:
    void run(QStringView item);
    void addLanguage(QMenu *characters);

    EditingInterface &m_editor;
};
