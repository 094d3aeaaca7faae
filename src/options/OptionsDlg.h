#pragma once

#include "help/HelpTopics.h"
#include "options/OptionsModel.h"
#include "platform/FileAssociations.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TColorSwatch;
class FeatureHost;

/**
 * The Options dialog: six pages over the settings record and the desktop integration. Showing it
 * reads the record and the system and changes nothing; OK stores every field, applies what the
 * window shows at once and changes the associations whose boxes were clicked; Cancel changes
 * nothing (the Send To box alone acts when it is clicked).
 */
class TQLOptDlg : public QDialog
{
    Q_OBJECT

public:
    /** The help topic of each page, in page order. */
    static const HelpTopic kPageTopics[6];

    TQLOptDlg(FeatureHost &main, FileAssociations &associations);

    OptionsValues values() const;
    AssocStates assocStates() const;

    void accept() override;

    QTabWidget *PC = nullptr;
    QComboBox *cbStart = nullptr;
    QCheckBox *cbSize = nullptr;
    QCheckBox *cbPos = nullptr;
    QCheckBox *cbNoFolders = nullptr;
    QCheckBox *cbTooltips = nullptr;
    QCheckBox *cbSkin = nullptr;
    QCheckBox *cbLower = nullptr;
    QCheckBox *cbAlt = nullptr;
    QCheckBox *cbBorder = nullptr;
    QCheckBox *cbGallery = nullptr;
    QCheckBox *cbDivCenter = nullptr;
    QCheckBox *cbP = nullptr;
    QCheckBox *cbComplete = nullptr;
    QCheckBox *cbCloseTags = nullptr;
    QCheckBox *cbIndent = nullptr;
    QSpinBox *Edit1 = nullptr; // with its up-down arrows (UpDown1)
    QCheckBox *cbHistory = nullptr;
    QCheckBox *cbRecovery = nullptr;
    TColorSwatch *Shape1 = nullptr;
    QCheckBox *cbVS = nullptr;
    QCheckBox *cbHTML = nullptr;
    QCheckBox *cbCode = nullptr;
    QCheckBox *cbTxt = nullptr;
    QCheckBox *cbCSS = nullptr;
    QCheckBox *cbInf = nullptr;
    QCheckBox *cbSendTo = nullptr;
    QRadioButton *rbInternal = nullptr;
    QRadioButton *rbFile = nullptr;
    QLineEdit *edHTemp = nullptr;
    QToolButton *edHTempBrowse = nullptr;
    QToolButton *edHTempHtml5 = nullptr; // puts the shipped HTML5 starting page into the box
    QCheckBox *cbExpand = nullptr;
    QCheckBox *cbCloseEmpty = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildGeneral();
    QWidget *buildHtml();
    QWidget *buildEditor();
    QWidget *buildAssociations();
    QWidget *buildTemplate();
    QWidget *buildXhtml();
    void FormShow();
    void HelpClick();
    void SendToClick(bool checked);
    void edHTempChange();
    void edHTempButtonClick();
    void edHTempHtml5Click();
    void rbClick();
    QCheckBox *assocBox(AssocGroup group) const;

    FeatureHost &m_main;
    FileAssociations &m_associations;
    AssocStates m_assocShown{};
    bool m_viewSourceShown = false;
};

/** View > Options (Alt+Enter). */
void installOptions(FeatureHost &main);
