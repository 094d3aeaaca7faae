#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

/**
 * Stands in for the desktop's opener of file addresses: installed with
 * QDesktopServices::setUrlHandler("file", &recorder, "open"), it records each path asked for.
 */
class OpenRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened << url.toLocalFile(); }
};
