// The Options dialog in the main window, headless: every page whole in a wide font, OK storing and
// applying, Cancel changing nothing, help per page, the template box, and the associations page
// acting only on a click.
#include "help/HelpWindow.h"
#include "app/ActionIds.h"
#include "app/FeatureHost.h"
#include "options/OptionsDlg.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "platform/FileAssociations.h"
#include "platform/MimeAppsList.h"
#include "platform/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "tools/ColorSwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Works the Options dialog through its own widgets and then checks the settings record, the main
// window and the files written. Tests of the menu command arm whenModal() first, since the dialog
// runs inside the trigger and its handler has to be waiting; the others build the dialog
// themselves and need no modal loop. In both cases clickButton() finds a button by object name:
// Button1 accepts, Button2 cancels and Button3 opens help. Answers for file and colour prompts are
// queued in the fixture before the click that asks for them.
void clickButton(QDialog &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    button->click();
}

} // namespace

// The fixture is made anew around each test, while host windows and dialogs are locals of the
// test, so they are gone before cleanup() drops the fixture.
class TstOptionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemAndPages();
    void textsFitInAWideFont();
    void okStoresAndApplies();
    void cancelChangesNothing();
    void helpShowsThePageTopic_data();
    void helpShowsThePageTopic();
    void templateBox();
    void html5StartingPage_data();
    void html5StartingPage();
    void templateBrowseStartsBesideTheTemplate_data();
    void templateBrowseStartsBesideTheTemplate();
    void associationsActOnClickOnly();
    void tickedAssociationShownNextTime();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstOptionsWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TstOptionsWindow::cleanup()
{
    // Goes before the fixture. Deleting a null pointer does nothing, so tests that never opened
    // help pass through here as well.
    delete helpWindow();
    m_fixture.reset();
}

void TstOptionsWindow::menuItemAndPages()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    QAction *options = main->action(QStringLiteral("Options1"));
    QVERIFY(options);
    QCOMPARE(options->text(), QStringLiteral("&Options..."));
    QCOMPARE(options->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    QVERIFY(main->menu(TopMenu::View)->actions().contains(options));

    main.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.widget()));
    QStringList pages;
    QString title;
    // Armed before the key press, because the handler runs while the dialog is open. It fills
    // pages and title by reference, and they are compared once the key press has returned.
    whenModal<TQLOptDlg>([&](TQLOptDlg &dialog) {
        title = dialog.windowTitle();
        for (int i = 0; i < dialog.PC->count(); ++i)
            pages << dialog.PC->tabText(i);
        QCOMPARE(dialog.PC->currentIndex(), 0);
        QCOMPARE(dialog.parentWidget(), static_cast<QWidget *>(main.widget()));
        QCOMPARE(dialog.cbStart->currentText(), QStringLiteral("HTML"));
        QVERIFY(dialog.rbInternal->isChecked());
        QVERIFY(!dialog.edHTemp->isEnabled());
        QCOMPARE(dialog.Edit1->value(), 8);
        // Closes the dialog, which lets the key press below return.
        dialog.reject();
    });
    QTest::keyClick(main.widget(), Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(title, QStringLiteral("Options"));
    QCOMPARE(pages, QStringList({QStringLiteral("General"), QStringLiteral("HTML"), QStringLiteral("Editor"),
                                 QStringLiteral("File Associations"), QStringLiteral("HTML Template"), QStringLiteral("XHTML")}));
}

void TstOptionsWindow::textsFitInAWideFont()
{
    // Comes before the window and the dialog, so that both are laid out in the wide font.
    WideApplicationFont wide;
    const HostWindow main = WindowFixture::buildHostWindow();
    // The dialog gets this object as an argument, so it is declared first and outlives the dialog.
    FileAssociations associations(QStringLiteral("/usr/bin/quillo"), SettingsStore::instance());
    TQLOptDlg dialog(*main, associations);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() >= 384);
    QTabBar *tabs = dialog.PC->tabBar();
    // A tab for which there is no room lies partly outside the bar's rectangle.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
    for (int i = 0; i < dialog.PC->count(); ++i) {
        // Each page is brought to the front and its events are processed before measuring, since a
        // hidden page need not have its final layout yet.
        dialog.PC->setCurrentIndex(i);
        QApplication::processEvents();
        const QStringList cut = cutOffTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(dialog.PC->tabText(i) + QLatin1String(": ") + cut.join(QLatin1Char('\n'))));
    }
}

void TstOptionsWindow::okStoresAndApplies()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    // Made before the dialog opens, so that it catches the signal sent on OK.
    QSignalSpy applied(&main->events(), &FeatureEvents::optionsApplied);
    // The answer for the colour prompt that the click on Shape1 brings up.
    m_fixture->prompts().answerColor(0x00FF00);
    whenModal<TQLOptDlg>([](TQLOptDlg &dialog) {
        dialog.cbStart->setCurrentIndex(0);
        dialog.cbTooltips->setChecked(false);
        dialog.cbLower->setChecked(true);
        dialog.cbBorder->setChecked(true);
        dialog.cbComplete->setChecked(false);
        // Below the minimum applied at the next start, yet OK stores it unchanged, as the check
        // for 2 further down shows.
        dialog.Edit1->setValue(2);
        dialog.cbRecovery->setChecked(false);
        QTest::mouseClick(dialog.Shape1, Qt::LeftButton);
        // click() acts as the user's click would, and the path box must be enabled by it before
        // the text is set.
        dialog.rbFile->click();
        QVERIFY(dialog.edHTemp->isEnabled());
        dialog.edHTemp->setText(QStringLiteral("/pages/t.htm"));
        dialog.cbCloseEmpty->setChecked(true);
        clickButton(dialog, "Button1");
    });
    main->action(QStringLiteral("Options1"))->trigger();
    const Settings &s = settings();
    QCOMPARE(s.start, 0);
    QVERIFY(!s.tooltips);
    QVERIFY(s.lowercaseTags);
    QVERIFY(s.imageBorder);
    QVERIFY(!s.completeAsYouType);
    QCOMPARE(s.autoItems, 2);
    QVERIFY(!s.recoveryFiles);
    // 0x00FF00 reads the same with its bytes reversed, so this shows that the colour arrived but
    // not the byte order.
    QCOMPARE(s.spellColor, QStringLiteral("00FF00"));
    QCOMPARE(s.templateFile, QStringLiteral("/pages/t.htm"));
    QVERIFY(s.xmlClosing);
    // One signal stands for the whole dialog, however many options changed.
    QCOMPARE(applied.size(), 1);
    // The New drop-down's default item and butNew's image follow Start at once.
    auto *butNew = qobject_cast<QToolButton *>(main->button(QStringLiteral("butNew")));
    QVERIFY(butNew);
    QCOMPARE(butNew->menu()->defaultAction(), main->action(QStringLiteral("New1")));
    // QIcon has no equality operator; equal cache keys show that both icons share the same
    // content.
    QCOMPARE(butNew->icon().cacheKey(), main->action(QStringLiteral("New1"))->icon().cacheKey());
    // Nothing was asked of the associations: nothing was written.
    QVERIFY(!QFileInfo::exists(m_fixture->env().path(QStringLiteral("config/mimeapps.list"))));
    // The colour prompt was the only one expected, and any other would be counted here.
    QCOMPARE(m_fixture->prompts().unexpected(), 0);
}

void TstOptionsWindow::cancelChangesNothing()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    // A copy and not a reference, so it keeps the state from before the dialog.
    const Settings before = settings();
    whenModal<TQLOptDlg>([](TQLOptDlg &dialog) {
        dialog.cbStart->setCurrentIndex(0);
        dialog.cbSize->setChecked(false);
        dialog.cbExpand->setChecked(true);
        // Ticks on the associations page have to be dropped by Cancel too, which the file checks
        // at the end of the test confirm.
        dialog.cbTxt->setChecked(true);
        dialog.cbVS->setChecked(true);
        clickButton(dialog, "Button2");
    });
    main->action(QStringLiteral("Options1"))->trigger();
    // Compared as option values, so only the settings that the dialog edits count.
    QCOMPARE(optionsFromSettings(settings()), optionsFromSettings(before));
    // The button keeps NewHTML1 as its default, where OK with the same start choice switched it to
    // New1.
    QCOMPARE(qobject_cast<QToolButton *>(main->button(QStringLiteral("butNew")))->menu()->defaultAction(),
             main->action(QStringLiteral("NewHTML1")));
    QVERIFY(!QFileInfo::exists(m_fixture->env().path(QStringLiteral("config/mimeapps.list"))));
    // Other entries in the data folder are accepted, as long as there is no applications folder
    // among them.
    QVERIFY(QDir(m_fixture->env().path(QStringLiteral("data"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()
            || !QFileInfo::exists(m_fixture->env().path(QStringLiteral("data/applications"))));
}

void TstOptionsWindow::helpShowsThePageTopic_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("heading");
    // The numbers are tab positions, in the order that menuItemAndPages() checks.
    QTest::newRow("General") << 0 << "Options: General";
    QTest::newRow("HTML") << 1 << "Options: HTML";
    QTest::newRow("Editor") << 2 << "Options: Editor";
    QTest::newRow("File Associations") << 3 << "Options: File Associations";
    QTest::newRow("HTML Template") << 4 << "Options: HTML Template";
    QTest::newRow("XHTML") << 5 << "Options: XHTML";
}

void TstOptionsWindow::helpShowsThePageTopic()
{
    QFETCH(int, page);
    QFETCH(QString, heading);
    const HostWindow main = WindowFixture::buildHostWindow();
    FileAssociations associations(QStringLiteral("/usr/bin/quillo"), SettingsStore::instance());
    TQLOptDlg dialog(*main, associations);
    dialog.PC->setCurrentIndex(page);
    // The help button is tried while the dialog is still hidden; the F1 key further down needs it
    // on screen.
    clickButton(dialog, "Button3");
    QVERIFY(helpWindow());
    QVERIFY2(helpWindow()->pageText().startsWith(heading), qPrintable(helpWindow()->pageText().left(80)));
    // Without this the F1 check could pass on the window that the button opened.
    delete helpWindow();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_F1);
    QVERIFY(helpWindow());
    QVERIFY(helpWindow()->pageText().startsWith(heading));
}

void TstOptionsWindow::templateBox()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    // A reference to the main window's own Open dialog state. Folder and filter get known values
    // here so that the checks below can show that browsing for a template leaves them alone.
    FileDialogState &open = main->documents().openDialog();
    open.folder = m_fixture->env().path(QStringLiteral("home"));
    open.filterIndex = 3;
    FileAssociations associations(QStringLiteral("/usr/bin/quillo"), SettingsStore::instance());
    TQLOptDlg dialog(*main, associations);
    dialog.show();
    dialog.PC->setCurrentIndex(4);
    // The path box takes no typing until the file choice is on.
    dialog.rbFile->click();
    QVERIFY(dialog.edHTemp->isEnabled());
    // Typed key by key with quotes around the path, as a pasted path may have them; the box drops
    // the quotes and keeps the space.
    QTest::keyClicks(dialog.edHTemp, QStringLiteral("\"/my pages/t.htm\""));
    QCOMPARE(dialog.edHTemp->text(), QStringLiteral("/my pages/t.htm"));

    m_fixture->prompts().answerFile(QStringLiteral("/templates/page.htm"));
    dialog.edHTempBrowse->click();
    QCOMPARE(dialog.edHTemp->text(), QStringLiteral("/templates/page.htm"));
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked()[0].dialog.title, QStringLiteral("Select Template"));
    // The template prompt has its own filter, 2, while the Open dialog's stays at 3.
    QCOMPARE(m_fixture->prompts().asked()[0].dialog.filterIndex, 2);
    QCOMPARE(open.folder, m_fixture->env().path(QStringLiteral("home")));
    QCOMPARE(open.filterIndex, 3);
    QCOMPARE(open.title, QStringLiteral("Open"));

    dialog.rbInternal->click();
    QVERIFY(!dialog.edHTemp->isEnabled());
    clickButton(dialog, "Button1");
    // The box was last filled with a path, but with the internal template chosen an empty one is
    // stored.
    QCOMPARE(settings().templateFile, QString());
}

void TstOptionsWindow::html5StartingPage_data()
{
    QTest::addColumn<bool>("lowercaseTags");
    QTest::addColumn<QString>("start"); // how the new page begins (the doctype as written)
    // The setting changes the case of tags and attribute names; the doctype and the attribute
    // values are the same in both rows.
    QTest::newRow("tags in capitals") << false << "<!DOCTYPE html>\r\n<HTML LANG=\"en\">\r\n<HEAD>\r\n\t<META CHARSET=\"utf-8\">";
    QTest::newRow("tags in lower case") << true << "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n\t<meta charset=\"utf-8\">";
}

void TstOptionsWindow::html5StartingPage()
{
    QFETCH(bool, lowercaseTags);
    QFETCH(QString, start);
    // Set before the dialog is filled from the settings, because OK writes all of its values back
    // and would otherwise overwrite this one.
    settings().lowercaseTags = lowercaseTags;
    const HostWindow main = WindowFixture::buildHostWindow();
    FileAssociations associations(QStringLiteral("/usr/bin/quillo"), SettingsStore::instance());
    TQLOptDlg dialog(*main, associations);
    dialog.show();
    dialog.PC->setCurrentIndex(4);
    QVERIFY(dialog.rbInternal->isChecked());
    QVERIFY(dialog.edHTempHtml5->isEnabled());
    // One click has to do two things: switch the choice from internal to file, and fill in the
    // path of the supplied page.
    dialog.edHTempHtml5->click();
    QVERIFY(dialog.rbFile->isChecked());
    QVERIFY(dialog.edHTemp->isEnabled());
    const QString shipped = dialog.edHTemp->text();
    // The path must lead to a file that exists, and the message shows it if it does not.
    QVERIFY2(shipped.endsWith(QLatin1String("/data/html5.htm")) && QFileInfo::exists(shipped), qPrintable(shipped));
    clickButton(dialog, "Button1");
    QCOMPARE(settings().templateFile, shipped);

    // New HTML Document starts from it, the caret in its empty title, the tag case applied.
    main->action(QLatin1String(ActionId::NewHTML1))->trigger();
    const QString page = main->editor()->text();
    QVERIFY2(page.startsWith(start), qPrintable(page));
    QVERIFY(page.contains(QLatin1String("name=\"viewport\" content=\"width=device-width, initial-scale=1\""),
                          Qt::CaseInsensitive));
    // "<title>" has 7 characters and "</title>" has 8, so 15 characters from 7 before the caret
    // are both tags exactly when the caret stands between them.
    QCOMPARE(main->editor()->textRange(main->editor()->selStart() - 7, 15), lowercaseTags ? "<title></title>" : "<TITLE></TITLE>");
}

void TstOptionsWindow::templateBrowseStartsBesideTheTemplate_data()
{
    // "@" stands for the temporary root, which holds the folder "pages".
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("folder");
    QTest::newRow("the template's folder") << "@/pages/t.htm" << "@/pages";
    // The folder alone decides; the file named in the box need not exist.
    QTest::newRow("a template not written yet") << "@/pages/new.htm" << "@/pages";
    QTest::newRow("no template: home") << "" << "@/home";
    QTest::newRow("a missing folder: home") << "@/gone/t.htm" << "@/home";
    // A bare name has no folder part to start from, so it falls back to home like an empty box.
    QTest::newRow("a bare name: home") << "t.htm" << "@/home";
}

void TstOptionsWindow::templateBrowseStartsBesideTheTemplate()
{
    QFETCH(QString, field);
    QFETCH(QString, folder);
    // Writing the file also provides the folder "pages", which the first two rows need; "gone" is
    // never made.
    m_fixture->env().writeFile(QStringLiteral("pages/t.htm"), "<p>");
    QDir().mkpath(m_fixture->env().path(QStringLiteral("home")));
    field.replace(QLatin1Char('@'), m_fixture->env().root());
    folder.replace(QLatin1Char('@'), m_fixture->env().root());
    const HostWindow main = WindowFixture::buildHostWindow();
    FileAssociations associations(QStringLiteral("/usr/bin/quillo"), SettingsStore::instance());
    TQLOptDlg dialog(*main, associations);
    dialog.show();
    dialog.PC->setCurrentIndex(4);
    dialog.rbFile->click();
    dialog.edHTemp->setText(field);
    // An empty answer stands for a prompt closed without a choice, so the box must keep its text.
    m_fixture->prompts().answerFile(QString());
    // Space presses the button from the keyboard, where templateBox() uses click().
    QTest::keyClick(dialog.edHTempBrowse, Qt::Key_Space);
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked()[0].dialog.folder, folder);
    QCOMPARE(dialog.edHTemp->text(), field);
}

void TstOptionsWindow::associationsActOnClickOnly()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    FileAssociations associations(QStringLiteral("/usr/bin/quillo"), SettingsStore::instance());
    // Asked for while the fixture is in place, so the paths lie in its temporary folders.
    const DesktopPlaces places = DesktopPlaces::current();
    // A script left from before: showing the page ticks the box and writes nothing.
    m_fixture->env().writeFile(QStringLiteral("data/nautilus/scripts/Vantor Quillo"), "old");
    TQLOptDlg dialog(*main, associations);
    dialog.show();
    dialog.PC->setCurrentIndex(3);
    QVERIFY(dialog.cbSendTo->isChecked());
    // The old content proves that showing the page did not write the script again.
    QCOMPARE(TestEnv::readFile(places.sendToScript()), QByteArray("old"));

    dialog.cbSendTo->click(); // off: removed at once
    QVERIFY(!QFileInfo::exists(places.sendToScript()));
    dialog.cbSendTo->click(); // on: written at once
    // The file manager starts the script as a program, so it needs the executable bit.
    QVERIFY(QFileInfo(places.sendToScript()).isExecutable());
    // Both the program path and the file name are quoted, so names with spaces stay in one piece.
    QVERIFY(TestEnv::readFile(places.sendToScript()).contains("'/usr/bin/quillo' \"$file\""));
    clickButton(dialog, "Button2"); // Cancel does not undo a click on Send To
    QVERIFY(QFileInfo::exists(places.sendToScript()));
    // Send To works through the script alone and leaves the list of default programs untouched.
    QVERIFY(!QFileInfo::exists(places.mimeAppsList()));
}

void TstOptionsWindow::tickedAssociationShownNextTime()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    const DesktopPlaces places = DesktopPlaces::current();
    whenModal<TQLOptDlg>([](TQLOptDlg &dialog) {
        QVERIFY(!dialog.cbTxt->isChecked());
        // Unlike Send To, this tick is followed by OK before the files are looked at.
        dialog.cbTxt->click();
        clickButton(dialog, "Button1");
    });
    main->action(QStringLiteral("Options1"))->trigger();
    const MimeAppsList list(QString::fromUtf8(TestEnv::readFile(places.mimeAppsList())));
    // Entries in this list end with a semicolon, even when there is only one.
    QCOMPARE(list.value(QStringLiteral("Default Applications"), QStringLiteral("text/plain")), QStringLiteral("quillo.desktop;"));
    // Opened from the menu, the dialog works with the path of the running program, not with the
    // fixed path that other tests pass in.
    QVERIFY(TestEnv::readFile(places.desktopEntry()).contains(QCoreApplication::applicationFilePath().toUtf8()));
    // Starts as false, so the test also fails if the second dialog never opens.
    bool shown = false;
    whenModal<TQLOptDlg>([&shown](TQLOptDlg &dialog) {
        // The CSS box must stay clear, which rules out a page that simply ticks everything.
        shown = dialog.cbTxt->isChecked() && !dialog.cbCSS->isChecked();
        clickButton(dialog, "Button2");
    });
    main->action(QStringLiteral("Options1"))->trigger();
    QVERIFY(shown);
}

// Widgets need a QApplication, which this macro creates; the guiless form used for the option
// values does not.
QTEST_MAIN(TstOptionsWindow)
#include "tst_optionswindow.moc"
