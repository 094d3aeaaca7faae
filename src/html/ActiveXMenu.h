#pragma once

#include <QObject>

class FeatureHost;

/** Insert > ActiveX Control: an OBJECT element for a control chosen from the control list. */
class ActiveXMenu : public QObject
{
    Q_OBJECT

public:
    explicit ActiveXMenu(FeatureHost &main);

public slots:
    void ActiveXControl1Click();

private:
    FeatureHost &m_main;
};

/** Appends Insert > ActiveX Control to the main window's Insert menu. */
void installActiveX(FeatureHost &main);
