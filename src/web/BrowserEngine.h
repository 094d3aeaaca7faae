#pragma once

#include <QString>

#include <functional>

/**
 * The embedded browser engine starts once, with the first web page the program makes (the preview
 * or the form wizard's preview), and runs until the program ends. startBrowserEngine() is that start:
 * - the start hook runs first: an engine that cannot start ends the whole process, so the main
 *   window brings its recovery file up to date there;
 * - run as root, the engine's sandbox cannot work (the engine would end the process), so the engine
 *   runs without it and the hook is told so, unless QTWEBENGINE_DISABLE_SANDBOX or --no-sandbox
 *   asked for that already;
 * - WebRTC never sends over UDP itself (only through a configured proxy), since the engine takes
 *   that rule only when it starts and Work Offline may come on at any time after.
 * The process environment is left as it was, so programs started later inherit none of it.
 */
void startBrowserEngine(const std::function<void()> &start);

/** Called once, before the engine starts; notice is a status text (with its leading blank) or empty. */
void setBrowserEngineStartHook(std::function<void(const QString &notice)> hook);

/** The status text shown when the engine runs without its sandbox. */
QString unsandboxedNotice();
