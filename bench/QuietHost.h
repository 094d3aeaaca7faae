#pragma once

#include "app/DocumentCommands.h"

/** A document host that shows nothing: the benchmarks time the commands, not the window. */
class QuietHost : public DocumentHost
{
public:
    void UpdateTitle(const QString &, bool) override {}
    QString caption() const override { return QString(); }
    void ShowModified() override {}
    void UpdateLinePanel() override {}
    void showStatus(const QString &) override {}
    void showFolder(const QString &) override {}
    void documentSavedAs() override {}
    void showPicture(const QString &) override {}
    void showFileNotice(const QString &, bool) override {}
};
