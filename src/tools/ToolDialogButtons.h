#pragma once

#include "help/HelpTopics.h"

#include <QString>

class QBoxLayout;
class QDialog;

/**
 * Adds a dialog's row of buttons to layout: acceptCaption (the default button, "Button1", closing
 * with the OK result), rejectCaption (Esc, "Button2", closing with the cancel result) and "Help"
 * ("Button3"), which like F1 shows helpTopic.
 */
void addToolDialogButtons(QDialog *dialog, QBoxLayout *layout, const QString &acceptCaption,
                          const QString &rejectCaption, HelpTopic helpTopic);
