#pragma once

#include "app/FeatureHost.h"

#include <QMainWindow>

#include <memory>

/**
 * A main window built as the program builds it, seen the way its features see it: -> reaches the
 * FeatureHost (editor, menus, actions by id, buttons, document, status), widget() the window.
 * Destroying it destroys the window.
 */
class HostWindow
{
public:
    HostWindow() = default; // none yet
    HostWindow(std::unique_ptr<QMainWindow> window, FeatureHost &host)
        : m_window(std::move(window))
        , m_host(&host)
    {
    }

    explicit operator bool() const { return m_window != nullptr; }
    /** Destroys the window. */
    void reset()
    {
        m_window.reset();
        m_host = nullptr;
    }

    FeatureHost *operator->() const { return m_host; }
    FeatureHost &operator*() const { return *m_host; }
    QMainWindow *widget() const { return m_window.get(); }

private:
    std::unique_ptr<QMainWindow> m_window;
    FeatureHost *m_host = nullptr;
};
