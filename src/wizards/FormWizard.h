#pragma once

#include "wizards/FormMarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QWebEngineView;
class TSafeWebPage;

/**
 * The form wizard: page 1 takes the form's attributes and its layout, page 2 builds the list of
 * fields through the eight field dialogs, with a live preview in the embedded browser. Finish
 * closes with OK; attributes() and fields() are then what Form1Click inserts (insertForm()).
 */
class TFrmWizard : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmWizard(QWidget *parent = nullptr);
    ~TFrmWizard() override;

    /** The page shown: 1 or 2. */
    int page() const;
    FormAttributes attributes() const;
    const QList<FormField> &fields() const { return m_list.fields(); }
    /** The preview's page file; empty until the first refresh. */
    QString previewFile() const { return m_previewFile; }
    TSafeWebPage *previewPage() const { return m_page; }
    /** Adds a field as the dialogs do: a new last row, the preview refreshed unless it is hidden. */
    void addField(const FormField &field);

    // Page 1
    QLineEdit *EdName;
    QLineEdit *EdID;
    QLineEdit *EdAction;
    QComboBox *ComboTarget;
    QComboBox *ComboMethod;
    QComboBox *ComboType;
    QLineEdit *EdSubmit;
    QCheckBox *cbTable;
    // Page 2
    QToolBar *ControlBar1;
    QWebEngineView *Browser;
    QListWidget *Tree;
    QToolButton *butUp;
    QToolButton *butDown;
    QToolButton *butDelete;
    // Buttons
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *butNext;

public slots:
    void butNextClick();
    void HiddenClick();
    void TextField1Click();
    void AreaClick();
    void CboxClick();
    void RadioClick();
    void SelectClick();
    void ButtonClick();
    void SubmitClick();
    void RefreshBrowser1Click();
    void butUpClick();
    void butDownClick();
    void butDeleteClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPage1();
    QWidget *buildPage2();
    /** Runs a field dialog and adds its field on OK. */
    template<class Dialog, class... Args>
    void runFieldDialog(Args... args);
    /** The list's rows and buttons follow the field list. */
    void showList();
    void TreeFocusChanging(int row);
    /** Writes the page file and shows it; appended: the last field is new since the last refresh. */
    void refreshPreview(bool appended = false);
    void loadPreview();

    FormFieldList m_list;
    QStackedWidget *m_pages = nullptr;
    TSafeWebPage *m_page = nullptr;
    QString m_previewFile;
    bool m_tableLayout = true;
    qsizetype m_shownFields = 0; // the fields the page shows, from the first
    bool m_loading = false;
    bool m_closing = false; // the destructor runs: the page's late script answers do nothing
};
