// Access keys, window by window: in each dialog of the program (every page of the wizards) and on
// the main menu bar, a letter leads to one control only, or Alt+letter would stop at the first.
#include "app/AboutBox.h"
#include "find/FindDialogs.h"
#include "app/FeatureHost.h"
#include "options/OptionsDlg.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "html/ActiveXDialog.h"
#include "html/AnchorDialog.h"
#include "html/CodeTempAdd.h"
#include "platform/FileAssociations.h"
#include "platform/SettingsStore.h"
#include "recovery/RecoverDlg.h"
#include "spelling/ConfigForm.h"
#include "spelling/SpellForm.h"
#include "support/AccessKeys.h"
#include "support/WindowFixture.h"
#include "tools/Lorem.h"
#include "tools/SplitLinesDialog.h"
#include "tools/WordCounter.h"
#include "tools/WrapLinesDialog.h"
#include "web/FTPUpload.h"
#include "web/OpenURL.h"
#include "wizards/FrmAddRB.h"
#include "wizards/FrmArea.h"
#include "wizards/FrmButton.h"
#include "wizards/FrmCheckbox.h"
#include "wizards/FrmField.h"
#include "wizards/FrmHidden.h"
#include "wizards/FrmRBGroup.h"
#include "wizards/FrmSelect.h"
#include "wizards/FrmSubmit.h"
#include "wizards/FormWizard.h"
#include "wizards/FrameWizard.h"
#include "wizards/QuickTable.h"
#include "wizards/TableEdit.h"

#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

/** The clashes of the window as it shows now and with each tab of its tab pages in front. */
QStringList clashes(QWidget *window, const QString &where)
{
    QStringList found;
    // Controls outside the tab pages show whichever tab is in front, so the same clash can come
    // back on every pass. A line is added only if the list does not hold it yet under its prefix.
    const auto note = [&found, &where](const QStringList &lines) {
        for (const QString &line : lines) {
            if (!found.contains(where + QStringLiteral(": ") + line))
                found << where + QStringLiteral(": ") + line;
        }
    };
    // The window is checked once before any tab is turned, which is the only pass a window without
    // tab pages gets.
    note(accessKeyClashes(window));
    // findChildren goes down through the whole window, so nested tab widgets are found too. Each
    // one is turned on its own while the others stay where they are, and it is left on its last
    // tab.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            note(accessKeyClashes(window));
        }
    }
    return found;
}

using Walk = std::function<QStringList(QWidget *owner)>;

/** The main window that owns the dialogs, as its features see it. */
FeatureHost *featureHost(QWidget *owner)
{
    // FeatureHost is reached by a cast across from QWidget at run time, so it works only when the
    // owner's real class has both as bases. A null ends the program in qFatal instead of being
    // returned.
    auto *host = dynamic_cast<FeatureHost *>(owner);
    if (!host)
        qFatal("the dialogs' owner is not the main window");
    return host;
}

// Makes a Walk that builds the dialog on the stack, collects its clashes and destroys it again.
// The arguments are copied into the lambda because it runs long after windows() has built its
// table. The owner is passed last: single<TFrmCheckbox>(true) constructs TFrmCheckbox dialog(true,
// owner), so a dialog with another order of parameters needs its own lambda.
template<class Dialog, class... Args>
Walk single(Args... args)
{
    return [=](QWidget *owner) {
        Dialog dialog(args..., owner);
        return clashes(&dialog, dialog.objectName());
    };
}

// One row of the test: name becomes the name of the data row, and walk opens the window under the
// given owner, goes through its pages and returns the clashes, an empty list if there are none.
struct Window
{
    const char *name;
    Walk walk;
};

// The table is built on the first call and kept, so an index handed out by the data function finds
// the same entry in the test. A new dialog is covered as soon as it has a row here.
const QList<Window> &windows()
{
    // Static, so that the lorem lambda can use it without a capture and it is still there when
    // that walk runs.
    static MemoryEditor editor;
    static const QList<Window> all = {
        {"table wizard", [](QWidget *owner) {
             TTableWizard wizard(owner);
             // The first page has to be collected before the click on Next, as the second call
             // sees the window as it is by then.
             QStringList found = clashes(&wizard, QStringLiteral("page 1"));
             wizard.bNextClick();
             return found + clashes(&wizard, QStringLiteral("page 2"));
         }},
        {"form wizard", [](QWidget *owner) {
             TFrmWizard wizard(owner);
             QStringList found = clashes(&wizard, QStringLiteral("page 1"));
             wizard.butNextClick();
             return found + clashes(&wizard, QStringLiteral("page 2"));
         }},
        {"frameset wizard", [](QWidget *owner) {
             TFrameWizard wizard(QString(), owner);
             QStringList found = clashes(&wizard, QStringLiteral("TS1"));
             wizard.bNextClick();
             found += clashes(&wizard, QStringLiteral("TS2"));
             wizard.bNextClick();
             found += clashes(&wizard, QStringLiteral("TS4"));
             // Two steps back lead from the third page to the first, where the choice between the
             // two ways through the wizard is made. With rbCol clicked, Next goes to TS3 and TS5
             // instead of TS2 and TS4, so one walk covers all five pages.
             wizard.bPrevClick();
             wizard.bPrevClick();
             wizard.rbCol->click();
             wizard.bNextClick();
             found += clashes(&wizard, QStringLiteral("TS3"));
             wizard.bNextClick();
             return found + clashes(&wizard, QStringLiteral("TS5"));
         }},
        {"quick table", single<TTableDlg>()},
        {"hidden field", single<TFrmHidden>()},
        {"text field", single<TFrmField>()},
        {"text area", single<TFrmArea>()},
        {"checkbox", single<TFrmCheckbox>(true)},
        {"radio group", single<TFrmRBGroup>(true)},
        {"add radio button", single<TFrmAddRB>()},
        {"select list", single<TFrmSelect>()},
        {"button", single<TFrmButton>()},
        {"submit", single<TFrmSubmit>()},
        {"anchor", single<TAnchorDlg>()},
        {"code template", single<TCodeTempDlg>()},
        {"open url", single<TURLDlg>()},
        {"upload", single<TFTPUpDlg>(QStringLiteral("/page.html"))},
        {"find", single<TFindReplaceDialog>(TFindReplaceDialog::Kind::Find)},
        {"replace", single<TFindReplaceDialog>(TFindReplaceDialog::Kind::Replace)},
        {"about", single<TAboutBox>()},
        {"wrap lines", single<TWrapLinesDlg>()},
        {"split lines", single<TSplitLinesDlg>()},
        {"word count", single<TWordCntDlg>()},
        {"lorem", [](QWidget *owner) {
             TLoremDlg dialog(editor, owner);
             return clashes(&dialog, dialog.objectName());
         }},
        {"recover", single<TRecoverDlg>(QList<RecoveryEntry>{})},
        {"custom dictionaries", single<TCustomDictionariesDialog>()},
        {"edit words", single<TEditWordsDialog>(QStringLiteral("words.dic"))},
        {"spelling", single<TSpellingForm>()},
        {"activex", single<TAXDialog>(QList<ActiveXControl>{})},
        {"options", [](QWidget *owner) {
             // The associations are declared before the dialog that is given them, so they are
             // destroyed after it. This dialog takes the main window as a FeatureHost, not as a
             // plain QWidget, and so cannot go through single().
             FileAssociations associations(QStringLiteral("/usr/bin/quillo"), SettingsStore::instance());
             TQLOptDlg dialog(*featureHost(owner), associations);
             return clashes(&dialog, dialog.objectName());
         }},
    };
    return all;
}

} // namespace

class TstAccessKeys : public QObject
{
    Q_OBJECT

public:
    // QtTest calls initMain before it creates the application object, and Qt wants this attribute
    // set before then. In initTestCase it would come too late.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void init();
    void cleanup();

    void eachLetterOnceInADialog_data();
    void eachLetterOnceInADialog();
    void eachLetterOnceOnTheMenuBar();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstAccessKeys::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TstAccessKeys::cleanup()
{
    // Dropped here and not left to the next init(): make_unique there would build the new fixture
    // before the assignment destroyed the old one, and two would exist at once.
    m_fixture.reset();
}

void TstAccessKeys::eachLetterOnceInADialog_data()
{
    // A row carries the position in windows(), not the walk itself, and the test looks the entry
    // up again.
    QTest::addColumn<int>("index");
    for (int i = 0; i < windows().size(); ++i)
        QTest::newRow(windows()[i].name) << i;
}

void TstAccessKeys::eachLetterOnceInADialog()
{
    QFETCH(int, index);
    // The main window is declared before the walk runs, so it outlives the dialogs it owns. It
    // goes at the end of the test function, before cleanup() drops the fixture.
    const HostWindow main = WindowFixture::buildHostWindow();
    const QStringList found = windows()[index].walk(main.widget());
    // All clashes are joined, one on a line, so that one run shows everything wrong with a window
    // and not just the first pair.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TstAccessKeys::eachLetterOnceOnTheMenuBar()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    const QStringList found = accessKeyClashes(main.widget()->menuBar()->actions());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstAccessKeys)
#include "tst_accesskeys.moc"
