#include "app/Main.h"

#include "app/ActionIds.h"
#include "controls/GradientPanel.h"

#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

QToolButton *TQLMain::addButton(const char *name, QAction *defaultAction, std::initializer_list<QAction *> menuItems)
{
    auto *button = new QToolButton(m_toolPanel);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (defaultAction)
        button->setDefaultAction(defaultAction);
    if (menuItems.size() > 0) {
        auto *dropDown = new QMenu(button);
        for (QAction *item : menuItems)
            dropDown->addAction(item);
        button->setMenu(dropDown);
        button->setPopupMode(defaultAction ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
    button->installEventFilter(this);
    m_toolBar->addWidget(button);
    m_toolItems << button;
    return button;
}

QAction *TQLMain::buttonAction(const QString &name) const
{
    // The toolbar shows a button through its action: the button itself is hidden while it is
    // in the overflow.
    const QAbstractButton *item = button(name);
    for (QAction *action : m_toolBar->actions()) {
        if (item && m_toolBar->widgetForAction(action) == item)
            return action;
    }
    return nullptr;
}

void TQLMain::setButtonVisible(const QString &name, bool visible)
{
    if (QAction *action = buttonAction(name))
        action->setVisible(visible);
    updateToolbarSeparators();
}

bool TQLMain::isButtonVisible(const QString &name) const
{
    const QAction *action = buttonAction(name);
    return action && action->isVisible();
}

void TQLMain::buildToolbar()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("TBToolbar2"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Buttons draw their icons at the toolbar's size: keep the small ones buttons have elsewhere.
    const int iconSide = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
    m_toolBar->setIconSize({iconSide, iconSide});
    // Buttons go straight into the toolbar, which moves what does not fit into its overflow;
    // the gradient is painted behind them at the toolbar's size.
    m_toolBar->installEventFilter(this);
    m_toolPanel = new TGradientPanel(m_toolBar);
    m_toolPanel->setObjectName(QStringLiteral("ToolBar1"));
    m_toolPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_toolPanel->lower();
    // The toolbar makes room for its extension by moving back only the last item that fitted: a
    // separator at least that wide keeps the buttons before it from being squeezed.
    const int separatorWidth = style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, m_toolBar)
                               + m_toolBar->layout()->spacing();
    const auto separator = [this, separatorWidth] {
        m_toolBar->widgetForAction(m_toolBar->addSeparator())->setFixedWidth(separatorWidth);
    };
    const auto hidden = [this](QToolButton *item) { setButtonVisible(item->objectName(), false); };
    const auto a = [this](const char *id) { return require(id); };

    m_butNew = addButton("butNew", nullptr, {a(ActionId::NewHTML1), a(ActionId::New1)});
    m_newMenu = m_butNew->menu();
    m_butNew->setPopupMode(QToolButton::MenuButtonPopup);
    m_butNew->setToolTip(QStringLiteral("New"));
    m_butNew->setStatusTip(QStringLiteral("Create a new document"));
    connect(m_butNew, &QToolButton::clicked, this, &TQLMain::New1Click);
    addButton("butOpen", a(ActionId::Open1), {a(ActionId::Open1), a(ActionId::OpenAsTemplate1), a(ActionId::OpenAtCursor1)});
    QToolButton *history = addButton("butHistory", nullptr);
    history->setMenu(new QMenu(history));
    history->setPopupMode(QToolButton::InstantPopup);
    hidden(history);
    addButton("butSave", a(ActionId::Save1), {a(ActionId::Save1), a(ActionId::SaveAs1)});
    separator();
    addButton("butPrint", a(ActionId::Print1), {a(ActionId::Print1), a(ActionId::PrintSelection1)});
    separator();
    addButton("butUndo", a(ActionId::Undo1), {a(ActionId::Undo1), a(ActionId::Redo1)});
    addButton("butCut", a(ActionId::Cut1), {a(ActionId::Cut1)});
    addButton("butCopy", a(ActionId::Copy1), {a(ActionId::Copy1)});
    addButton("butPaste", a(ActionId::Paste1));
    separator();
    hidden(addButton("butFind", nullptr));
    hidden(addButton("butReplace", nullptr));
    separator();
    hidden(addButton("butIndent", nullptr));
    hidden(addButton("butUnindent", nullptr));
    addButton("butWordwrap", a(ActionId::WordWrap1));
    addButton("butFont", a(ActionId::SetFont1));
    hidden(addButton("butSpell", nullptr));
    separator();
    hidden(addButton("butPreview", nullptr));
    addButton("butOffline", a(ActionId::WorkOffline1));
}

void TQLMain::updateToolbarSeparators()
{
    // A separator shows only between two groups that each have a visible button.
    bool before = false;
    QAction *pending = nullptr;
    for (QAction *item : m_toolBar->actions()) {
        if (item->isSeparator()) {
            item->setVisible(false);
            if (before)
                pending = item;
            before = false;
            continue;
        }
        if (!item->isVisible())
            continue;
        if (pending) {
            pending->setVisible(true);
            pending = nullptr;
        }
        before = true;
    }
}
