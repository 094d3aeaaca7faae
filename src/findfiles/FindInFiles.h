#pragma once

#include <QObject>

class FeatureHost;
class FindInFilesDialog;
class FindInFilesPanel;
struct FileHit;

/**
 * Search > Find in Files (Ctrl+Shift+G): the dialog, the docked list under the editor, opening a
 * row's file with its occurrence selected, and F3 in the editor going on to the next row while the
 * list is shown.
 */
class FindInFilesCommands : public QObject
{
    Q_OBJECT

public:
    explicit FindInFilesCommands(FeatureHost &main);

    FindInFilesDialog *dialog() const { return m_dialog; }
    FindInFilesPanel *panel() const { return m_panel; }

    void FindInFiles1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** The folder bar's folder when it is shown, else the document's, else home. */
    QString startFolder() const;
    void open(const FileHit &hit);

    FeatureHost &m_main;
    FindInFilesDialog *m_dialog;
    FindInFilesPanel *m_panel;
};

/** Adds Find in Files to the Search menu, after Replace. */
void installFindInFiles(FeatureHost &main);
