/*
 * Opens files with the desktop's default program and adapts dialog pages to the widget style.
 * shellDefaultAction turns a path or pattern into a list through targets and opens the files one
 * by one under a wait cursor. giveThemedPageFace acts only when visualStylesActive says so.
 */
#include "platform/DesktopShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QStyle>
#include <QUrl>
#include <QWidget>

namespace {

// Restores the cursor on whichever return path is taken. Copying is barred because a copy would
// restore once more than was set.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Wildcards count only in the last part of the path. A plain name may also be a folder, but a
// pattern matches files alone, hidden ones included, sorted by name.
QStringList targets(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return info.exists() ? QStringList{info.absoluteFilePath()} : QStringList();
    QDir folder = info.absoluteDir();
    if (!folder.exists())
        return {};
    QStringList found;
    const QFileInfoList entries = folder.entryInfoList({name}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries)
        found << entry.absoluteFilePath();
    return found;
}

} // namespace

bool shellDefaultAction(const QString &path)
{
    WaitCursor wait;
    const QStringList files = targets(path);
    if (files.isEmpty())
        return false;
    bool ok = true;
    // The call stands before "&& ok", so the remaining files are still opened after one has
    // failed.
    for (const QString &file : files)
        ok = QDesktopServices::openUrl(QUrl::fromLocalFile(file)) && ok;
    return ok;
}

bool visualStylesActive()
{
    const QStyle *style = QApplication::style();
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void giveThemedPageFace(QWidget *page)
{
    if (!visualStylesActive())
        return;
    QPalette p = page->palette();
    p.setColor(QPalette::Window, QColor(252, 252, 254));
    page->setPalette(p);
    // A plain child widget does not paint its palette's background unless it is told to fill it.
    page->setAutoFillBackground(true);
}
