#pragma once

#include <QObject>

class EditingInterface;
class QAction;
class QMenu;

/** The Characters menu: entities, the symbol characters and the Language submenus. */
class CharactersMenu : public QObject
{
    Q_OBJECT

public:
    CharactersMenu(EditingInterface &editor, QObject *parent);
    /** Appends the items to the Characters menu. */
    void addTo(QMenu *characters);

public slots:
    void NonBreakingSpace1Click();
    void DoubleQuote1Click();
    void DoubleQuotePair1Click();
    void LesThan1Click();
    void GreaterThan1Click();
    void Ampersand1Click();
    void Copyright1Click();
    void Trademark1Click();
    void RegisteredTrademark1Click();
    void MiddleDot1Click();
    void Multiply1Click();
    void Divide1Click();
    void Quarter1Click();
    void Half1Click();
    void ThreeQuarters1Click();
    void PlusMinus1Click();
    void Degrees1Click();
    /** Every Language item: the item's code (its data) and the Shift key choose the character. */
    void agrave1Click();

private:
    void run(QStringView item);
    void addLanguage(QMenu *characters, QAction *before);

    EditingInterface &m_editor;
};
