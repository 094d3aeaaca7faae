#pragma once

#include <QHash>
#include <QIcon>
#include <QStyle>
#include <QStyledItemDelegate>

#include <functional>

/**
 * Icons by freedesktop name from the desktop's icon theme, each looked up once: the name, else
 * the generic name, else the style's pixmap.
 */
class FileIcons
{
public:
    QIcon icon(const QString &name, const QString &genericName, QStyle::StandardPixmap fallback);

private:
    QHash<QString, QIcon> m_cache;
};

/** Draws each item with the icon a function gives for it (the models hold icon names only). */
class TIconDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using IconOf = std::function<QIcon(const QModelIndex &)>;
    TIconDelegate(IconOf iconOf, QObject *parent);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    IconOf m_iconOf;
};
