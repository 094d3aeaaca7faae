/*
 * Finds named icons, falling back step by step, and supplies them to item views for column 0.
 */
#include "folders/FileIcons.h"

#include "controls/ThemeIcon.h"

#include <QApplication>

QIcon FileIcons::icon(const QString &name, const QString &genericName, QStyle::StandardPixmap fallback)
{
    // The name alone is the key, so the first call's generic name and fallback also decide later
    // calls.
    const auto found = m_cache.constFind(name);
    if (found != m_cache.cend())
        return *found;
    QIcon made = themeIcon(name.toUtf8().constData());
    if (made.isNull() && !genericName.isEmpty())
        made = themeIcon(genericName.toUtf8().constData());
    if (made.isNull())
        made = QApplication::style()->standardIcon(fallback);
    m_cache.insert(name, made);
    return made;
}

TIconDelegate::TIconDelegate(IconOf iconOf, QObject *parent) : QStyledItemDelegate(parent), m_iconOf(std::move(iconOf)) {}

void TIconDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // Must run first, as it fills the icon from the model and would overwrite the one set below.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != 0)
        return;
    option->icon = m_iconOf(index);
    if (!option->icon.isNull())
        option->features |= QStyleOptionViewItem::HasDecoration;
}
