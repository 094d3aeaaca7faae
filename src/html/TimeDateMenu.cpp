/*
 * Adds a submenu of four commands that insert the current moment, each in its own format. The
 * clock and the locale are read at the click, not when the menu is built.
 */
#include "html/TimeDateMenu.h"

#include "app/ActionTable.h"
#include "html/MarkupCommands.h"

TimeDateMenu::TimeDateMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

void TimeDateMenu::addTo(QMenu *insert)
{
    // In captions a doubled ampersand shows as a single one, while a lone ampersand marks the
    // access key.
    QMenu *timeDate = addSubmenu(insert, {"TimeDate1", "Time && &Date", {}, "Insert the current time and/or date"});
    using Row = MenuCommandRow<TimeDateMenu>;
    addActionTable<TimeDateMenu>(timeDate, this, {
        Row{{"InsertTimeDate1", "Insert Time && &Date", {}, ""}, &TimeDateMenu::InsertTimeDate1Click},
        Row{{"InsertShortDate1", "Insert &Short Date", {}, ""}, &TimeDateMenu::InsertShortDate1Click},
        Row{{"InsertLongDate1", "Insert &Long Date", {}, ""}, &TimeDateMenu::InsertLongDate1Click},
        Row{{"InsertTime1", "Insert &Time", {}, ""}, &TimeDateMenu::InsertTime1Click},
    });
}

void TimeDateMenu::InsertTimeDate1Click()
{
    // QLocale() is the program's default locale, which is the system's unless
    // QLocale::setDefault() has changed it.
    insertTimeDate(m_editor, TimeDateFormat::TimeAndDate, QDateTime::currentDateTime(), QLocale());
}

void TimeDateMenu::InsertShortDate1Click()
{
    insertTimeDate(m_editor, TimeDateFormat::ShortDate, QDateTime::currentDateTime(), QLocale());
}

void TimeDateMenu::InsertLongDate1Click()
{
    insertTimeDate(m_editor, TimeDateFormat::LongDate, QDateTime::currentDateTime(), QLocale());
}

void TimeDateMenu::InsertTime1Click()
{
    insertTimeDate(m_editor, TimeDateFormat::Time, QDateTime::currentDateTime(), QLocale());
}
