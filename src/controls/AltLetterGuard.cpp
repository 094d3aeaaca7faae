#include "controls/AltLetterGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

class AltLetterGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // Shortcuts are matched before the key press is delivered: one that reaches a widget was
        // no command. Menus keep their own letter keys.
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        if (qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched))
            return false;
        return watched->isWidgetType();
    }
};

} // namespace

void installAltLetterGuard()
{
    static QPointer<AltLetterGuard> guard;
    if (guard || !qApp)
        return;
    guard = new AltLetterGuard(qApp);
    qApp->installEventFilter(guard);
}
