#include "html/CharactersMenu.h"

#include "app/ActionTable.h"
#include "app/Settings.h"
#include "html/MarkupCommands.h"

#include <QGuiApplication>

namespace {
constexpr auto kCtrlShift = Qt::CTRL | Qt::SHIFT;
constexpr int kLanguageGroup = 11; // items per Language submenu
} // namespace

CharactersMenu::CharactersMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

void CharactersMenu::addTo(QMenu *characters)
{
    using Row = MenuCommandRow<CharactersMenu>;
    addActionTable<CharactersMenu>(characters, this, {
        Row{{"NonBreakingSpace1", "&Non-Breaking Space", kCtrlShift | Qt::Key_Space, "Insert &nbsp;"}, &CharactersMenu::NonBreakingSpace1Click},
        Row{{"DoubleQuote1", "&Double Quote \"", kCtrlShift | Qt::Key_2, "Insert &quot;"}, &CharactersMenu::DoubleQuote1Click},
        Row{{"DoubleQuotePair1", "Double-&Quote Pair \"...\"", kCtrlShift | Qt::Key_3, "Enclose selection in &quot;"}, &CharactersMenu::DoubleQuotePair1Click},
        Row{{"LesThan1", "&Less Than <", kCtrlShift | Qt::Key_Comma, "Insert &lt;"}, &CharactersMenu::LesThan1Click},
        Row{{"GreaterThan1", "Greater T&han >", kCtrlShift | Qt::Key_Period, "Insert &gt;"}, &CharactersMenu::GreaterThan1Click},
        Row{{"Ampersand1", "&Ampersand &&", kCtrlShift | Qt::Key_7, "Insert &amp;"}, &CharactersMenu::Ampersand1Click},
        Row{{nullptr, "", {}, ""}, nullptr},
    });
    const QList<QAction *> symbols = addActionTable<CharactersMenu>(characters, this, {
        Row{{nullptr, "", {}, ""}, nullptr},
        Row{{"Copyright1", "&Copyright ©", {}, ""}, &CharactersMenu::Copyright1Click},
        Row{{"Trademark1", "&Trademark ™", {}, ""}, &CharactersMenu::Trademark1Click},
        Row{{"RegisteredTrademark1", "Registered Trademar&k ®", {}, ""}, &CharactersMenu::RegisteredTrademark1Click},
        Row{{"MiddleDot1", "Middle D&ot ·", {}, ""}, &CharactersMenu::MiddleDot1Click},
        Row{{"Multiply1", "&Multiply ×", {}, ""}, &CharactersMenu::Multiply1Click},
        Row{{"Divide1", "Di&vide ÷", {}, ""}, &CharactersMenu::Divide1Click},
        Row{{"Quarter1", "Q&uarter ¼", {}, ""}, &CharactersMenu::Quarter1Click},
        Row{{"Half1", "Hal&f ½", {}, ""}, &CharactersMenu::Half1Click},
        Row{{"ThreeQuarters1", "Thr&ee-Quarters ¾", {}, ""}, &CharactersMenu::ThreeQuarters1Click},
        Row{{"PlusMinus1", "Plu&s/Minus ±", {}, ""}, &CharactersMenu::PlusMinus1Click},
        Row{{"Degrees1", "Deg&rees °", {}, ""}, &CharactersMenu::Degrees1Click},
    });
    addLanguage(characters, symbols.first());
}

void CharactersMenu::addLanguage(QMenu *characters, QAction *before)
{
    QMenu *language = addSubmenu(characters, {"Language1", "Lan&guage", {},
                                              "Insert foreign language characters (hold Shift for uppercase)"},
                                 before);
    const char *const groups[][2] = {{"LanguageAE1", "A-E"}, {"LanguageIO1", "I-O"}, {"LanguageUZ1", "U-Z"}};
    const auto chars = languageCharacters();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i % kLanguageGroup == 0) {
            const auto &group = groups[i / kLanguageGroup];
            addSubmenu(language, {group[0], group[1], {}, ""});
        }
        QMenu *sub = language->actions().constLast()->menu();
        QAction *item = createAction(sub, {chars[i].name, chars[i].caption, {}, ""});
        item->setData(chars[i].code);
        connect(item, &QAction::triggered, this, &CharactersMenu::agrave1Click);
        sub->addAction(item);
    }
}

void CharactersMenu::run(QStringView item)
{
    runMarkupCommand(m_editor, item, settings());
}

void CharactersMenu::agrave1Click()
{
    const auto *item = qobject_cast<QAction *>(sender());
    if (!item)
        return;
    insertLanguageCharacter(m_editor, item->data().toInt(), QGuiApplication::queryKeyboardModifiers());
}

void CharactersMenu::NonBreakingSpace1Click() { run(u"NonBreakingSpace1"); }
void CharactersMenu::DoubleQuote1Click() { run(u"DoubleQuote1"); }
void CharactersMenu::DoubleQuotePair1Click() { run(u"DoubleQuotePair1"); }
void CharactersMenu::LesThan1Click() { run(u"LesThan1"); }
void CharactersMenu::GreaterThan1Click() { run(u"GreaterThan1"); }
void CharactersMenu::Ampersand1Click() { run(u"Ampersand1"); }
void CharactersMenu::Copyright1Click() { run(u"Copyright1"); }
void CharactersMenu::Trademark1Click() { run(u"Trademark1"); }
void CharactersMenu::RegisteredTrademark1Click() { run(u"RegisteredTrademark1"); }
void CharactersMenu::MiddleDot1Click() { run(u"MiddleDot1"); }
void CharactersMenu::Multiply1Click() { run(u"Multiply1"); }
void CharactersMenu::Divide1Click() { run(u"Divide1"); }
void CharactersMenu::Quarter1Click() { run(u"Quarter1"); }
void CharactersMenu::Half1Click() { run(u"Half1"); }
void CharactersMenu::ThreeQuarters1Click() { run(u"ThreeQuarters1"); }
void CharactersMenu::PlusMinus1Click() { run(u"PlusMinus1"); }
void CharactersMenu::Degrees1Click() { run(u"Degrees1"); }
