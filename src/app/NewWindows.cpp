#include "app/NewWindows.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/History.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "html/AutoCompLists.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"

#include <QToolButton>

TNewWindows::TNewWindows(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main)
{
    setObjectName(QStringLiteral("NewWindows"));
    using Row = MenuCommandRow<TNewWindows>;
    const QList<QAction *> file = addActionTable<TNewWindows>(main.menu(TopMenu::File), this, {
        Row{{"Window1", "New &Window", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), "New Window|Open a new Quillo window"}, &TNewWindows::Window1Click},
    }, main.require(ActionId::FileSepOpen));
    const QList<QAction *> edit = addActionTable<TNewWindows>(main.menu(TopMenu::Edit), this, {
        Row{{ActionId::CutNew1, "Cut To &New Window", {}, "Cut To New Window|Move the selected text to a new Quillo window"}, &TNewWindows::CutNew1Click},
        Row{{ActionId::CopyNew1, "Copy To Ne&w Window", {}, "Copy To New Window|Copy the selected text to a new Quillo window"}, &TNewWindows::CopyNew1Click},
    });
    addActionTable<TNewWindows>(main.contextMenu(), this, {
        Row{{ActionId::CutNew2, "Cut To New Window", {}, "Cut To New Window|Move the selected text to a new Quillo window"}, &TNewWindows::CutNew1Click},
        Row{{ActionId::CopyNew2, "Copy To New Window", {}, "Copy To New Window|Copy the selected text to a new Quillo window"}, &TNewWindows::CopyNew1Click},
    });
    const auto dropDown = [&main](const char *button) {
        auto *tool = qobject_cast<QToolButton *>(main.button(QLatin1String(button)));
        return tool ? tool->menu() : nullptr;
    };
    if (QMenu *menu = dropDown("butNew"))
        menu->addAction(file.value(0));
    if (QMenu *menu = dropDown("butCut"))
        menu->addAction(edit.value(0));
    if (QMenu *menu = dropDown("butCopy"))
        menu->addAction(edit.value(1));
}

HandOver::Starter TNewWindows::starter() const
{
    HandOver::Starter starter;
    // Copied at each call, so a launcher replaced after construction takes effect at the next
    // click.
    starter.launch = launcher;
    // The new window reads the history and the AutoComplete lists as this one leaves them.
    starter.beforeStart = [] {
        SaveHistory();
        writeAutoCompHandOver(SettingsStore::instance());
    };
    return starter;
}

void TNewWindows::report(const Result<void> &started)
{
    if (!started)
        prompts().message(QStringLiteral("Vantor Quillo"), QStringLiteral("A new window could not be started.\n\n") + started.error(),
                          MsgIcon::Warning, MsgOk);
}

void TNewWindows::Window1Click()
{
    report(HandOver::startNewWindow(starter(), m_main.mainWindow().x(), m_main.mainWindow().y()));
}

void TNewWindows::CutNew1Click()
{
    if (m_main.editor()->selLength() > 0)
        report(HandOver::selectionToNewWindow(starter(), *m_main.editor(), true, m_main.mainWindow().x(), m_main.mainWindow().y()));
}

void TNewWindows::CopyNew1Click()
{
    if (m_main.editor()->selLength() > 0)
        report(HandOver::selectionToNewWindow(starter(), *m_main.editor(), false, m_main.mainWindow().x(), m_main.mainWindow().y()));
}

void installNewWindows(FeatureHost &main)
{
    new TNewWindows(main);
}
