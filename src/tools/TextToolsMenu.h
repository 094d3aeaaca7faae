#pragma once

#include <QObject>

class EditingInterface;
class QMenu;
class QWidget;

/**
 * The text tools of the Tools menu: Strip HTML (in the Convert submenu), the word and character
 * counts, Sort Lines, Wrap Lines, Split Lines and Lorem Ipsum.
 */
class TextToolsMenu : public QObject
{
    Q_OBJECT

public:
    /** window: the main window the dialogs centre on. */
    TextToolsMenu(EditingInterface &editor, QWidget *window);

    /**
     * Appends Strip HTML to convert (when there is one) and the other items, with their separators,
     * to tools.
     */
    void addTo(QMenu *tools, QMenu *convert);

public slots:
    void StripHTML1Click();
    void WordCount1Click();
    void WordCountHTML1Click();
    void CharacterCount1Click();
    void Alphabetically1Click();
    void Numerically1Click();
    void ReverseOrder1Click();
    void WrapLines1Click();
    void SplitLines1Click();
    void LoremIpsum1Click();

private:
    EditingInterface &m_editor;
    QWidget *m_window;
};

class FeatureHost;

/** Adds the text tools to the main window's Tools menu (Strip HTML to Tools > Convert). */
void installTextTools(FeatureHost &main);
