#pragma once

#include "findfiles/FileHitModel.h"
#include "findfiles/FileSearchJob.h"

#include <QDockWidget>
#include <QListView>

/** The list of the panel: Escape asks to stop or hide. */
class FileHitList : public QListView
{
    Q_OBJECT

public:
    using QListView::QListView;

signals:
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/**
 * The docked "Find in Files" list under the editor, filled while a search runs, with the count in
 * its title. It takes the focus, its first row selected, when the first results arrive; a row is
 * opened with Enter or a double click (openRequested).
 */
class FindInFilesPanel : public QDockWidget
{
    Q_OBJECT

public:
    explicit FindInFilesPanel(QWidget *parent);

    /** Shows the panel, empty, and starts the search (stopping one that runs). */
    void start(const FileSearchRequest &request);
    const FileSearchRequest &request() const { return m_request; }
    bool isSearching() const { return m_job->isRunning(); }
    /** The row after the selected one (the first when none is), selected; false at the end. */
    bool selectNext();

    FileHitList *list() const { return m_list; }
    FileHitModel *model() const { return m_model; }
    FileSearchJob *job() const { return m_job; }

signals:
    void openRequested(const FileHit &hit);

private:
    void arrived(const QList<FileHit> &hits);
    void ended(const FileSearchSummary &summary);
    void escape();
    void updateTitle(const QString &state);

    FileSearchRequest m_request;
    FileHitList *m_list;
    FileHitModel *m_model;
    FileSearchJob *m_job;
};
