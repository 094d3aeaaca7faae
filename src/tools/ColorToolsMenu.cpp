/*
 * Runs two colour tools from menu items: a translator window kept to one instance, and a screen
 * pixel pick that copies its result to the clipboard. PixelPicker1Click starts a pick and disables
 * its menu item; the picked, cancelled and failed signals each lead to pickEnded, which enables it
 * again. addTo has to run before the first pick, because it sets the action both of them use.
 */
#include "tools/ColorToolsMenu.h"

#include "app/ActionTable.h"
#include "app/FeatureHost.h"
#include "platform/PromptService.h"
#include "tools/PickedColor.h"
#include "tools/PixelPicker.h"
#include "tools/WebSafeCols.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

ColorToolsMenu::ColorToolsMenu(QWidget *window) : QObject(window), m_window(window)
{
}

ColorToolsMenu::~ColorToolsMenu()
{
    closeAll();
}

void ColorToolsMenu::addTo(QMenu *tools)
{
    using Row = MenuCommandRow<ColorToolsMenu>;
    const QList<QAction *> made = addActionTable<ColorToolsMenu>(tools, this, {
        Row{},
        Row{{"WebSafeColors1", "&Color Translator...", {}, "|Translate a color between RGB, hexadecimal and named notations"},
            &ColorToolsMenu::WebSafeColors1Click},
        Row{{"PixelPicker1", "&Pixel Picker...", {}, "|Copy a screen pixel's color to the clipboard as a hex triplet"},
            &ColorToolsMenu::PixelPicker1Click},
    });
    // Takes the last action made, so the pick item has to stay the last row of the table.
    m_pickAction = made.last();
}

PixelPicker *ColorToolsMenu::picker() const
{
    return m_picker;
}

void ColorToolsMenu::WebSafeColors1Click()
{
    TColTrans *translator = TColTrans::instance();
    if (!translator) {
        translator = new TColTrans(m_window);
        translator->show();
    }
    translator->raise();
    translator->activateWindow();
}

void ColorToolsMenu::PixelPicker1Click()
{
    if (m_picker)
        return;
    m_pickAction->setEnabled(false);
    m_picker = new PixelPicker(this);
    connect(m_picker, &PixelPicker::picked, this, [this](quint32 color) {
        QGuiApplication::clipboard()->setText(pickedColorText(color));
        pickEnded();
    });
    connect(m_picker, &PixelPicker::cancelled, this, &ColorToolsMenu::pickEnded);
    connect(m_picker, &PixelPicker::failed, this, [this](const QString &reason) {
        // Ends the pick before the message, so that the main window is already called back to the
        // front.
        pickEnded();
        prompts().message(QStringLiteral("Vantor Quillo"), reason, MsgIcon::Warning, MsgOk);
    });
    m_picker->start(PixelPicker::availableWay(), m_window->font());
}

void ColorToolsMenu::pickEnded()
{
    // This runs inside a signal of the picker itself, so the object is deleted later; clearing the
    // pointer at once lets a new pick start before then.
    if (m_picker)
        m_picker->deleteLater();
    m_picker = nullptr;
    m_pickAction->setEnabled(true);
    // The tracker held the keyboard: the main window takes it back.
    m_window->raise();
    m_window->activateWindow();
}

void ColorToolsMenu::closeAll()
{
    // The guarded pointer becomes null on deletion, so a second call, as from the destructor after
    // the closing event, deletes nothing.
    delete m_picker;
    if (TColTrans *translator = TColTrans::instance())
        translator->close();
}

void installColorTools(FeatureHost &main)
{
    auto *tools = new ColorToolsMenu(&main.mainWindow());
    tools->addTo(main.menu(TopMenu::Tools));
    QObject::connect(&main.events(), &FeatureEvents::closing, tools, &ColorToolsMenu::closeAll);
}
