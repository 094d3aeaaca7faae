#pragma once

#include "platform/TextFile.h"

#include <QRect>
#include <QString>

/**
 * The preview page: a file qltempN.htm in the private temporary folder holding the editor's text,
 * with a base element first so that relative links of a saved document resolve beside it.
 */

/**
 * Creates qltempN.htm in folder exclusively and 0600, N the smallest positive number whose file does
 * not exist yet, and returns its path; empty when no file could be created or folder is empty.
 */
QString claimPreviewFile(const QString &folder);

/** Deletes a page file claimPreviewFile made. */
void releasePreviewFile(const QString &path);

/** Deletes every page file claimPreviewFile made and no one released: the program ends at once. */
void releaseAllPreviewFiles();

/** A saved document's folder, whose files the preview shows; empty for untitled and downloaded documents. */
QString previewFolder(const QString &documentName);

/**
 * The base element for a saved document's folder (`<base href="file:///...">`, the folder as an
 * encoded file URL with a trailing "/"); empty for untitled and downloaded documents.
 */
QString previewBaseLine(const QString &documentName);

/** The page text: the base line (when there is one) and the editor's lines, CR LF after each line. */
QString previewPageText(const QString &documentName, const QString &crlfText);

/** What the preview page was written as. */
struct PreviewPage
{
    /** The encoding written: the document's own, or UTF-8 when Windows-1252 cannot hold the text. */
    TextEncoding encoding = TextEncoding::Utf8;
    /** The lines of the page before the document's first line (the base line): 0 or 1. */
    int linesBefore = 0;
};

/**
 * Replaces the content of the preview file with the page text in the document's encoding and BOM,
 * lines separated by CR LF.
 */
Result<PreviewPage> writePreviewFile(const QString &previewPath, const QString &documentName, const QString &crlfText,
                                     const TextFormat &format);

/**
 * The caption for a page title: "<title> - Vantor Quillo", or "Untitled Document - Vantor Quillo"
 * when the title is empty or just names the preview file (path, file URL or file name).
 */
QString previewCaption(const QString &title, const QString &previewPath);

/** The stored preview bounds (16 bytes: left, top, width, height); a left of -500 or a bad value: the first-use bounds. */
QRect previewBounds(const QByteArray &stored);
/** The bounds as stored. */
QByteArray storedPreviewBounds(const QRect &bounds);
