#pragma once

#include "html/CodeTemplateStore.h"
#include "html/LinkCommands.h"
#include "platform/PromptService.h"

#include <QObject>

class FeatureHost;

/**
 * The code template commands of Tools > Code Templates and the Anchor, Image, URL and Hex Color
 * items of the Tags menu, on the main window's editor and document.
 */
class TTemplatesAndLinks : public QObject
{
    Q_OBJECT

public:
    explicit TTemplatesAndLinks(FeatureHost &main);

    /** Replaces the template editor dialog (tests script it). */
    void setTemplateEditor(TemplateEditor edit) { m_edit = std::move(edit); }
    /** The status-bar flash step in ms (tests shorten it). */
    void setFlashStep(int ms) { m_flashStep = ms; }

    /** The Anchor command in a mode; AutoComplete runs it for address values. */
    void runAnchor(AnchorMode mode);
    /** The Image command: an IMG element, or the picture's address alone (urlOnly). */
    void runImage(bool urlOnly);

public slots:
    void ExpandCodeTemplate1Click();
    void NewCodeTemplate1Click();
    void AddRemoveTemplates1Click();
    void Anchor1Click();
    void Image1Click();
    void FilePath1Click();
    void HexColor1Click();

private:
    void warnIfNotRelative(bool relative);
    /** Runs TAnchorDlg; false when cancelled. */
    bool showAnchorDialog(AnchorChoice &choice, const QString &address, bool targetsEnabled);

    FeatureHost &m_main;
    TemplateEditor m_edit;
    int m_flashStep = 1000;
    quint32 m_colour = 0; // the colour dialog starts from the last colour chosen
    FileDialogState m_picDlg;
};

/** Adds the commands to the Tags and Tools menus of the main window. */
void installTemplatesAndLinks(FeatureHost &main);

/** The installed commands of a main window (nullptr before installTemplatesAndLinks). */
TTemplatesAndLinks *templatesAndLinks(FeatureHost &main);
