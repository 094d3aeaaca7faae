#pragma once

#include <QObject>

class EditingInterface;
class QMenu;

/** The Tags menu's tag commands: each wraps the selection in tags or inserts an element. */
class TagsMenu : public QObject
{
    Q_OBJECT

public:
    TagsMenu(EditingInterface &editor, QObject *parent);
    /** Appends the items to the Tags menu. */
    void addTo(QMenu *tags);

public slots:
    void TagPair1Click();
    void QuotePair1Click();
    void ScriptBlock1Click();
    void StyleBlock1Click();
    void Bold1Click();
    void Italic1Click();
    void Underline1Click();
    void HorizontalRule1Click();
    void Heading11Click();
    void Heading21Click();
    void Heading31Click();
    void Big1Click();
    void Small1Click();
    void Superscript1Click();
    void Subscript1Click();
    void Font1Click();
    void LineBreak1Click();
    void ParagraphBreak1Click();
    void Division1Click();
    void Center1Click();
    void Comment1Click();
    void ListItem1Click();

private:
    void run(QStringView item);

    EditingInterface &m_editor;
};
