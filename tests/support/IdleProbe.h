#pragma once

/**
 * Runs the event loop for ms milliseconds and returns how many timer events the whole application
 * handled meanwhile. An idle program handles a handful (caret blink, polling timers); one that keeps
 * a zero-interval timer running, a busy loop, handles thousands.
 */
int timerEventsDuring(int ms);
