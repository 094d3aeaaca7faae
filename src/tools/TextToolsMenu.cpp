/*
 * Connects the text tools to the main window's menus. installTextTools creates one TextToolsMenu
 * for the window and has it add its rows, each binding a command to a click handler. The handlers
 * only choose the tool: counts go to a message dialog, sorting and reversing act on the editor
 * directly, and wrapping and splitting first ask for their settings. They share the one editor
 * reference kept since construction.
 */
#include "tools/TextToolsMenu.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "tools/LineTools.h"
#include "tools/Lorem.h"
#include "tools/SplitLinesDialog.h"
#include "tools/StripAndCount.h"
#include "tools/WordCounter.h"
#include "tools/WrapLinesDialog.h"

#include <QAction>
#include <QMenu>

// The window becomes the QObject parent and so deletes this object; the editor is held by
// reference and must outlive every click.
TextToolsMenu::TextToolsMenu(EditingInterface &editor, QWidget *window)
    : QObject(window), m_editor(editor), m_window(window)
{
}

void TextToolsMenu::addTo(QMenu *tools, QMenu *convert)
{
    using Row = MenuCommandRow<TextToolsMenu>;
    // Convert1 may have no menu, and then Strip HTML is left out while the Tools rows are still
    // added.
    if (convert) {
        addActionTable<TextToolsMenu>(convert, this, {
            Row{{"StripHTML1", "&Strip HTML", {}, "Remove HTML formatting and convert document to plain text"}, &TextToolsMenu::StripHTML1Click},
        });
    }
    addActionTable<TextToolsMenu>(tools, this, {
        Row{},
        Row{{"WordCount1", "&Word Count (Text)", {}, "Count the number of words in the document"}, &TextToolsMenu::WordCount1Click},
        Row{{"WordCountHTML1", "W&ord Count (HTML)", {}, "Count the words in an HTML document (excluding tags)"}, &TextToolsMenu::WordCountHTML1Click},
        Row{{"CharacterCount1", "C&haracter Count", {}, "Count the characters in the document and selection"}, &TextToolsMenu::CharacterCount1Click},
        Row{},
    });
    // The submenu is made between the two tables for tools, so the order of these calls sets where
    // it stands.
    QMenu *sort = addSubmenu(tools, {"SortLines1", "Sor&t Lines", {}, "Change the order of all or selected lines"});
    addActionTable<TextToolsMenu>(sort, this, {
        Row{{"Alphabetically1", "&Alphabetically", {}, "Sort lines alphabetically"}, &TextToolsMenu::Alphabetically1Click},
        Row{{"Numerically1", "&Numerically", {}, "Sort numbered lines numerically"}, &TextToolsMenu::Numerically1Click},
        Row{{"ReverseOrder1", "&Reverse Order", {}, "Reverse the order of all or selected lines"}, &TextToolsMenu::ReverseOrder1Click},
    });
    addActionTable<TextToolsMenu>(tools, this, {
        Row{{"WrapLines1", "Wr&ap Lines...", {}, "Wrap all or selected lines to a maximum number of characters"}, &TextToolsMenu::WrapLines1Click},
        Row{{"SplitLines1", "Spl&it Lines...", {}, "Split text into multiple lines at a chosen character or sequence"}, &TextToolsMenu::SplitLines1Click},
        Row{},
        Row{{"LoremIpsum1", "&Lorem Ipsum...", {}, "Generate and insert placeholder text"}, &TextToolsMenu::LoremIpsum1Click},
    });
}

void TextToolsMenu::StripHTML1Click()
{
    stripHtmlInEditor(m_editor);
}

void TextToolsMenu::WordCount1Click()
{
    // The file name is looked up at the click, not when the menu is built.
    TWordCntDlg::showCount(m_window, QStringLiteral("Word Count"), wordCountMessage(m_editor, document().fileName));
}

void TextToolsMenu::WordCountHTML1Click()
{
    TWordCntDlg::showCount(m_window, QStringLiteral("Word Count"), htmlWordCountMessage(m_editor, document().fileName));
}

void TextToolsMenu::CharacterCount1Click()
{
    TWordCntDlg::showCount(m_window, QStringLiteral("Character Count"), characterCountMessage(m_editor));
}

void TextToolsMenu::Alphabetically1Click()
{
    sortScopeAlphabetically(m_editor);
}

void TextToolsMenu::Numerically1Click()
{
    sortScopeNumerically(m_editor);
}

void TextToolsMenu::ReverseOrder1Click()
{
    reverseScope(m_editor);
}

void TextToolsMenu::WrapLines1Click()
{
    TWrapLinesDlg dialog(m_window);
    // Any other way of leaving the dialog changes nothing; the length is read while the dialog
    // object still exists.
    if (dialog.exec() == QDialog::Accepted)
        wrapScope(m_editor, dialog.lineLength());
}

void TextToolsMenu::SplitLines1Click()
{
    TSplitLinesDlg dialog(m_window);
    if (dialog.exec() == QDialog::Accepted)
        splitScope(m_editor, dialog.separator(), dialog.mode());
}

void TextToolsMenu::LoremIpsum1Click()
{
    TLoremDlg dialog(m_editor, m_window);
    // The result is ignored because the dialog was given the editor and inserts the text itself.
    dialog.exec();
}

void installTextTools(FeatureHost &main)
{
    // The menu may be null, which addTo accepts; the action itself and the editor below are
    // dereferenced and must exist by now.
    QMenu *convert = main.require(ActionId::Convert1)->menu();
    (new TextToolsMenu(*main.editor(), &main.mainWindow()))->addTo(main.menu(TopMenu::Tools), convert);
}
