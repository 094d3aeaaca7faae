/*
 * Reads the picture once in the constructor, puts it or a note in a scrollable label, and then
 * sizes and places the dialog on its screen. m_loaded records which of the two is shown.
 */
#include "controls/PictureViewer.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

TPictureViewer::TPictureViewer(const QString &path, QWidget *parent) : QDialog(parent)
{
    const QFileInfo info(path);
    setWindowIcon(QFileIconProvider().icon(info));
    QImageReader reader(path);
    // Must come before read(): it applies the orientation stored in the file, so the caption and
    // window size match the picture as displayed.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    m_loaded = !image.isNull();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    QSize wanted;
    if (m_loaded) {
        picture->setPixmap(QPixmap::fromImage(image));
        setWindowTitle(QStringLiteral("%1  [%2 \u00d7 %3]").arg(info.fileName()).arg(image.width()).arg(image.height()));
        wanted = image.size();
    } else {
        picture->setText(QStringLiteral("This picture cannot be shown."));
        setWindowTitle(info.fileName());
        wanted = QSize(320, 120);
    }
    auto *scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignCenter);
    // The area leaves the label at its own size, so a picture larger than the window scrolls
    // instead of being scaled.
    scroll->setWidget(picture);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll);

    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size(std::min(wanted.width() + 4, screen.width()), std::min(wanted.height() + 4, screen.height() - 50));
    resize(size);
    // On a 1920 by 1080 area at 0,0 an 800 by 600 picture gets an 804 by 604 window at x 558, y
    // 238 - 28 = 210.
    move(screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2 - 28);
}
