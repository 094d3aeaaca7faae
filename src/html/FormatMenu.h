#pragma once

#include <QObject>

class EditingInterface;
class QAction;
class QMenu;

/** The Format menu's block, case and tag-case commands. */
class FormatMenu : public QObject
{
    Q_OBJECT

public:
    FormatMenu(EditingInterface &editor, QObject *parent);
    /** Adds the items to the Format menu, before `before` when given. */
    void addTo(QMenu *format, QAction *before = nullptr);
    /**
     * Tab and Shift+Tab pressed in keys (the editor's focus widget) on a selection that spans lines
     * run Block Indent and Block Unindent instead of typing.
     */
    void takeTabKeys(QObject *keys);

public slots:
    void BlockIndent1Click();
    void BlockUnindent1Click();
    void BlockSpaces1Click();
    void ToUppercase1Click();
    void ToLowercase1Click();
    /** Tags To Uppercase and Tags To Lowercase: the item that fired decides the direction. */
    void TagsToUppercase1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditingInterface &m_editor;
};
