#pragma once

#include <QObject>
#include <QPointer>

class PixelPicker;
class QAction;
class QMenu;
class QWidget;

/** The colour tools of the Tools menu: the Color Translator window and the Pixel Picker. */
class ColorToolsMenu : public QObject
{
    Q_OBJECT

public:
    /** window: the main window (the translator opens over it, a pick brings it back to the front). */
    explicit ColorToolsMenu(QWidget *window);
    ~ColorToolsMenu() override;

    /** Appends a separator and the two items to tools. */
    void addTo(QMenu *tools);
    /** The pick running now, or null. */
    PixelPicker *picker() const;

public slots:
    void WebSafeColors1Click();
    void PixelPicker1Click();
    /** Closes the translator and ends a running pick (the main window is closing). */
    void closeAll();

private:
    void pickEnded();

    QWidget *m_window;
    QAction *m_pickAction = nullptr;
    QPointer<PixelPicker> m_picker;
};

class FeatureHost;

/** Adds the colour tools to the main window's Tools menu. */
void installColorTools(FeatureHost &main);
