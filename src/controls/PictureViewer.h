#pragma once

#include <QDialog>

/**
 * Shows one picture file, sized to the picture but at most the screen's width and its height less
 * 50 pixels, centred horizontally and 28 pixels above the vertical centre. Caption: the file name,
 * two blanks, "[width × height]". A file that cannot be read shows a short note instead.
 */
class TPictureViewer : public QDialog
{
    Q_OBJECT

public:
    explicit TPictureViewer(const QString &path, QWidget *parent = nullptr);

    /** False when the picture could not be read. */
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};
