#pragma once

#include <QObject>

class TQLMain;

/** Insert > ActiveX Control: an OBJECT element for a control chosen from the control list. */
class ActiveXMenu : public QObject
{
    Q_OBJECT

public:
    explicit ActiveXMenu(TQLMain &main);

public slots:
    void ActiveXControl1Click();

private:
    TQLMain &m_main;
};

/** Appends Insert > ActiveX Control to the main window's Insert menu. */
void installActiveX(TQLMain &main);
