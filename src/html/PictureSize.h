#pragma once

#include <QSize>
#include <QString>

/**
 * A picture file's width and height in pixels, read from its header where the format allows (JPEG,
 * GIF, PNG, BMP and the other formats Qt reads); (0, 0) when the file is no readable picture.
 */
QSize pictureSize(const QString &path);
