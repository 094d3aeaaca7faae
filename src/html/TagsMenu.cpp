#include "html/TagsMenu.h"

#include "app/ActionTable.h"
#include "app/Settings.h"
#include "html/MarkupCommands.h"

namespace {
constexpr auto kCtrl = Qt::CTRL;
constexpr auto kCtrlShift = Qt::CTRL | Qt::SHIFT;
} // namespace

TagsMenu::TagsMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

void TagsMenu::addTo(QMenu *tags)
{
    using Row = MenuCommandRow<TagsMenu>;
    addActionTable<TagsMenu>(tags, this, {
        Row{{"TagPair1", "&Tag Pair <>", kCtrl | Qt::Key_Comma, "Enclose selection in <> symbols"}, &TagsMenu::TagPair1Click},
        Row{{"QuotePair1", "&Quote Pair \"\"", kCtrl | Qt::Key_QuoteLeft, "Enclose selection in \" symbols"}, &TagsMenu::QuotePair1Click},
        Row{{"ScriptBlock1", "Script Bloc&k", kCtrl | Qt::Key_9, "Insert a <SCRIPT> block"}, &TagsMenu::ScriptBlock1Click},
        Row{{"StyleBlock1", "St&yle Block", kCtrl | Qt::Key_BracketLeft, "Insert a <STYLE> block"}, &TagsMenu::StyleBlock1Click},
        Row{{"Bold1", "&Bold", kCtrl | Qt::Key_B, "Enclose selection in <B> tags"}, &TagsMenu::Bold1Click},
        Row{{"Italic1", "&Italic", kCtrl | Qt::Key_I, "Enclose selection in <I> tags"}, &TagsMenu::Italic1Click},
        Row{{"Underline1", "Und&erline", kCtrl | Qt::Key_U, "Enclose selection in <U> tags"}, &TagsMenu::Underline1Click},
        Row{{"HorizontalRule1", "Hori&zontal Rule", kCtrl | Qt::Key_H, "Insert a <HR> tag"}, &TagsMenu::HorizontalRule1Click},
        Row{{"Heading11", "Heading &1", kCtrl | Qt::Key_1, "Enclose selection in <H1> tags"}, &TagsMenu::Heading11Click},
        Row{{"Heading21", "Heading &2", kCtrl | Qt::Key_2, "Enclose selection in <H2> tags"}, &TagsMenu::Heading21Click},
        Row{{"Heading31", "Heading &3", kCtrl | Qt::Key_3, "Enclose selection in <H3> tags"}, &TagsMenu::Heading31Click},
        Row{{"Big1", "Bi&g", kCtrl | Qt::Key_Equal, "Enclose selection in <BIG> tags"}, &TagsMenu::Big1Click},
        Row{{"Small1", "&Small", kCtrl | Qt::Key_Minus, "Enclose selection in <SMALL> tags"}, &TagsMenu::Small1Click},
        Row{{"Superscript1", "Sup&erscript", kCtrlShift | Qt::Key_Equal, "Enclose selection in <SUP> tags"}, &TagsMenu::Superscript1Click},
        Row{{"Subscript1", "Subsc&ript", kCtrlShift | Qt::Key_Minus, "Enclose selection in <SUB> tags"}, &TagsMenu::Subscript1Click},
        Row{{"Font1", "&Font", kCtrlShift | Qt::Key_F, "Enclose selection in <FONT> tags"}, &TagsMenu::Font1Click},
        Row{{"LineBreak1", "Line &Break", kCtrlShift | Qt::Key_B, "Insert a <BR> tag"}, &TagsMenu::LineBreak1Click},
        Row{{"ParagraphBreak1", "&Paragraph Break", kCtrlShift | Qt::Key_P, "Insert a <P> tag"}, &TagsMenu::ParagraphBreak1Click},
        Row{{"Division1", "&Division", kCtrlShift | Qt::Key_D, "Enclose selection in <DIV> tags"}, &TagsMenu::Division1Click},
        Row{{"Center1", "&Center", kCtrlShift | Qt::Key_C, "Enclose selection in <CENTER> tags"}, &TagsMenu::Center1Click},
        Row{{"Comment1", "Co&mment", kCtrlShift | Qt::Key_M, "Enclose selection in comment tags"}, &TagsMenu::Comment1Click},
        Row{{"ListItem1", "&List Item", kCtrlShift | Qt::Key_L, "Insert a <LI> tag"}, &TagsMenu::ListItem1Click},
    });
}

void TagsMenu::run(QStringView item)
{
    runMarkupCommand(m_editor, item, settings());
}

void TagsMenu::TagPair1Click() { run(u"TagPair1"); }
void TagsMenu::QuotePair1Click() { run(u"QuotePair1"); }
void TagsMenu::ScriptBlock1Click() { run(u"ScriptBlock1"); }
void TagsMenu::StyleBlock1Click() { run(u"StyleBlock1"); }
void TagsMenu::Bold1Click() { run(u"Bold1"); }
void TagsMenu::Italic1Click() { run(u"Italic1"); }
void TagsMenu::Underline1Click() { run(u"Underline1"); }
void TagsMenu::HorizontalRule1Click() { run(u"HorizontalRule1"); }
void TagsMenu::Heading11Click() { run(u"Heading11"); }
void TagsMenu::Heading21Click() { run(u"Heading21"); }
void TagsMenu::Heading31Click() { run(u"Heading31"); }
void TagsMenu::Big1Click() { run(u"Big1"); }
void TagsMenu::Small1Click() { run(u"Small1"); }
void TagsMenu::Superscript1Click() { run(u"Superscript1"); }
void TagsMenu::Subscript1Click() { run(u"Subscript1"); }
void TagsMenu::Font1Click() { run(u"Font1"); }
void TagsMenu::LineBreak1Click() { run(u"LineBreak1"); }
void TagsMenu::ParagraphBreak1Click() { run(u"ParagraphBreak1"); }
void TagsMenu::Division1Click() { run(u"Division1"); }
void TagsMenu::Center1Click() { run(u"Center1"); }
void TagsMenu::Comment1Click() { run(u"Comment1"); }
void TagsMenu::ListItem1Click() { run(u"ListItem1"); }
