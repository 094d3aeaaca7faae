#pragma once

#include <QObject>

class EditingInterface;
class QMenu;

/** Insert > Time & Date: the current moment in the user's regional formats at the caret. */
class TimeDateMenu : public QObject
{
    Q_OBJECT

public:
    TimeDateMenu(EditingInterface &editor, QObject *parent);
    /** Appends the Time & Date submenu to the Insert menu. */
    void addTo(QMenu *insert);

public slots:
    void InsertTimeDate1Click();
    void InsertShortDate1Click();
    void InsertLongDate1Click();
    void InsertTime1Click();

private:
    EditingInterface &m_editor;
};
