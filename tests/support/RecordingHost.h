/*
 * Keeps the arguments of the DocumentHost calls in public fields, so a test can run document
 * commands without a window and compare the fields afterwards. Title, status and notice hold the
 * latest call, folders and pictures hold every call in order, and two counters hold how often
 * their call came.
 */
#pragma once

#include "app/DocumentCommands.h"

#include <QStringList>

/** A document host that records what the document commands asked of the window. */
class RecordingHost : public DocumentHost
{
public:
    void UpdateTitle(const QString &displayName, bool readOnly) override
    {
        title = displayName + (readOnly ? QStringLiteral(" [Read Only]") : QString());
    }
    /* Built from title on each call, so it follows the last UpdateTitle(), read-only mark
       included. */
    QString caption() const override { return QStringLiteral("Vantor Quillo - ") + title; }
    void ShowModified() override { ++modifiedShown; }
    void UpdateLinePanel() override {}
    void showStatus(const QString &text) override { status = text; }
    void showFolder(const QString &folder) override { folders << folder; }
    void documentSavedAs() override { ++savedAs; }
    void showPicture(const QString &path) override { pictures << path; }
    void showFileNotice(const QString &text, bool readOnly) override
    {
        notice = text;
        noticeReadOnly = readOnly;
    }

    QString title;
    QString status;
    QString notice;
    bool noticeReadOnly = false;
    QStringList folders;
    QStringList pictures;
    int modifiedShown = 0;
    int savedAs = 0;
};
