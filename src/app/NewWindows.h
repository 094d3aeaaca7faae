#pragma once

#include "app/HandOver.h"

#include <QObject>

class FeatureHost;

/**
 * File > New Window (Ctrl+Shift+W, also in the New drop-down), Edit > Cut To New Window and Copy
 * To New Window (also in the Cut and Copy drop-downs and the editor's context menu).
 */
class TNewWindows : public QObject
{
    Q_OBJECT

public:
    explicit TNewWindows(FeatureHost &main);

    /** How the new process is started (tests put a recording launcher here). */
    HandOver::Launcher launcher = HandOver::startProgram;

    void Window1Click();
    void CutNew1Click();
    void CopyNew1Click();

private:
    HandOver::Starter starter() const;
    void report(const Result<void> &started);

    FeatureHost &m_main;
};

void installNewWindows(FeatureHost &main);
