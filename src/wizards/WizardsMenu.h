#pragma once

#include <QObject>

class QMenu;
class FeatureHost;

/** The wizards of the Insert menu: Quick Table, Table, Form and Frameset. */
class TWizardsMenu : public QObject
{
    Q_OBJECT

public:
    explicit TWizardsMenu(FeatureHost &main);

    /** Puts the wizard items at the top of insert, with a separator ("InsertSepWizards") below them. */
    void addTo(QMenu *insert);

public slots:
    void QuickTable1Click();
    void Table1Click();
    void Form1Click();
    void Frameset1Click();

private:
    FeatureHost &m_main;
};

/**
 * Adds the wizards to the main window's Insert menu. Further wizards go before the separator
 * "InsertSepWizards".
 */
void installWizards(FeatureHost &main);
