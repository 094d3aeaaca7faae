#include "html/PictureSize.h"

#include <QImageReader>

QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (!size.isValid()) {
        // A format whose header does not give the size: decode the picture instead.
        const QImage image = reader.read();
        size = image.isNull() ? QSize() : image.size();
    }
    return size.isValid() ? size : QSize(0, 0);
}
