/*
 * Finds access keys that lead to more than one control or menu item. Both functions pass the
 * captions of what is shown to a KeyClaims, which groups them by key, and return a line for each
 * key with two or more. "&Next" and "&NOFRAMES" both come under "Alt+N" and give one line.
 */
#include "support/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QTabBar>

namespace {

/** Collects the captions by the key their single '&' gives. */
class KeyClaims
{
public:
    void add(const QString &caption)
    {
        // Empty for a caption without a single '&', which then claims nothing; "&&" is a plain
        // ampersand.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            m_claims[key.toString()] << caption;
    }

    QStringList clashes() const
    {
        QStringList lines;
        for (auto it = m_claims.begin(); it != m_claims.end(); ++it) {
            if (it.value().size() > 1)
                lines << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(" / "));
        }
        return lines;
    }

private:
    QMap<QString, QStringList> m_claims;
};

} // namespace

QStringList accessKeyClashes(const QWidget *window)
{
    KeyClaims claims;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo() does not ask whether the window itself is shown yet; child windows have
        // access keys of their own.
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            claims.add(button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(w); label && label->buddy())
            claims.add(label->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            claims.add(group->title());
        else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                claims.add(tabs->tabText(i));
        }
    }
    return claims.clashes();
}

QStringList accessKeyClashes(const QList<QAction *> &items)
{
    KeyClaims claims;
    for (const QAction *item : items) {
        if (item->isVisible() && !item->isSeparator())
            claims.add(item->text());
    }
    return claims.clashes();
}
