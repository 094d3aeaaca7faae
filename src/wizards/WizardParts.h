#pragma once

#include <QApplication>
#include <QList>

class QDialog;
class QPushButton;
class QStackedWidget;
class QWidget;

/** What the wizard windows share: names, buttons, the owner's face, the page layout. */

/** Gives the widget its object name (the control's name in the window description). */
template<class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

/** A push button that Enter never presses by accident. */
QPushButton *wizardButton(const char *caption, const char *name, QWidget *parent);

/** The owner's font face at the dialog's own size, as the wizards take it. */
void takeOwnerFace(QWidget *dialog, const QWidget *owner);

/**
 * The pages above a row of buttons: help at the left, the others at the right, the last of them
 * (Next) as wide as "Fi&nish", the caption it changes to. Themed, the pages take the light face
 * (252, 252, 254), which their groups and check boxes inherit.
 */
void layOutWizard(QDialog *wizard, QStackedWidget *pages, QPushButton *help, const QList<QPushButton *> &right);

/** The hourglass for as long as it lives, restored however the work ends. */
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
