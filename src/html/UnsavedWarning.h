#pragma once

#include <QString>

#include <functional>

class QWidget;

/** The status bar's note that an address could not be made relative to a saved document. */
inline const QString kUnsavedWarning = QStringLiteral(" Unsaved document! Relative path may be incorrect.");

/**
 * Flashes kUnsavedWarning in the status bar three times: yellow on dark grey for one step, the
 * normal colours for the next, each step stepMs long (about six seconds in all), then puts the
 * panel's earlier text back. Runs on a timer, so the program stays responsive; a flash already
 * running on the bar goes on and this call does nothing more.
 */
void flashUnsavedWarning(QWidget *statusBar, const std::function<QString()> &panelText,
                         const std::function<void(const QString &)> &setPanelText, int stepMs = 1000);
