#pragma once

#include "folders/FolderBarSettings.h"

#include <QObject>
#include <QString>

class QAction;
class QSplitter;
class QWidget;
class TFileView;
class FeatureHost;

/**
 * The folder bar's commands in the main window: View > Folder Bar (F4), File Mask, Locate Current
 * File, Refresh Folders and the Window menu. The pane (TFileView) is created on first show, lives
 * in the host `FormDisplay1` at the left of the editor behind the splitter `Splitter1`, and keeps
 * its state while hidden.
 */
class FolderBar : public QObject
{
    Q_OBJECT

public:
    explicit FolderBar(FeatureHost &main);

    /** The pane, or nullptr until the bar was first shown. */
    TFileView *pane() const { return m_pane; }
    bool isShown() const;

public slots:
    void FolderBar1Click();
    void RefreshFolders1Click();
    void LocateCurrentFile1Click();
    void AllFiles1Click();
    void FolderList1Click();
    void FileList1Click();
    void HorizontalSplit1Click();
    void VerticalSplit1Click();

private:
    void buildMenus();
    void View1Click();
    void createPane();
    void applyStoredWidth();
    void openFile(const QString &path);
    void checkMask(FolderMask mask);
    void focusEditor();
    void saveSettings();

    FeatureHost &m_main;
    QSplitter *m_split = nullptr; // Splitter1
    QWidget *m_host = nullptr;    // FormDisplay1
    TFileView *m_pane = nullptr;
    QAction *m_maskItems[3] = {};
};

/** The folder the folder bar of the window lists while the bar is shown, else "". */
QString folderBarFolder(FeatureHost &main);

/** Adds the folder bar to the main window and shows it when the settings ask for it at start-up. */
void installFolderBar(FeatureHost &main);
