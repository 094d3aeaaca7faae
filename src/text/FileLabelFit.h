#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/** Which end of the middle parts of a path label gives way when the text is too wide. */
enum class TDirection { drFromLeft, drFromRight };

/** A path label's text cut at its separator (empty parts kept), and whether its first part stays. */
struct FileLabelParts
{
    QStringList parts;
    /** The first part is a drive or scheme ("C:", "http:"): it stays in front of the "...". */
    bool keepFirst = false;
};

/** Cuts fileName at every separator, left to right; an empty separator leaves one part. */
FileLabelParts splitFileLabel(const QString &fileName, const QString &separator);

/**
 * The caption of a path label width pixels wide, measured by textWidth: the whole text when it
 * fits; otherwise the first part (when kept), "..." + separator, as many middle parts as fit
 * (those nearest the end with drFromLeft, nearest the start with drFromRight) and the last part;
 * the last part alone when even "..." + separator + it does not fit.
 */
QString fitFileLabel(const QString &fileName, const QString &separator, TDirection direction, int width,
                     const std::function<int(const QString &)> &textWidth);
