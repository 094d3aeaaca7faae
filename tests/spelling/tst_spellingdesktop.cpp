// The Spelling dialog on a real X server with a window manager (run through
// scripts/with-desktop.sh): which window has the activation after the check's own questions.
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "platform/SettingsStore.h"
#include "spelling/SpellForm.h"
#include "spelling/SpellOptions.h"
#include "spelling/SpellTestDictionary.h"
#include "spelling/Speller.h"
#include "support/DesktopKeys.h"
#include "support/DesktopWindow.h"
#include "support/ModalWatcher.h"
#include "support/NamedChild.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Drives a spelling check by real key presses and verifies that the dialog is the active window
// again once a message box of the check has been answered. Before each test, init stores a
// configuration with a test dictionary and opens a host window; cleanup closes that window and
// then drops the fixture. The test selects the middle of three lines, starts the check with F7 and
// follows it past the selection into the remaining text.
class TstSpellingDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogIsActiveAfterTheRemainderQuestion();

private:
    // Looked up afresh on each call and null while there is no dialog, so callers test it before
    // use.
    TSpellingForm *form() const { return m_main.widget()->findChild<Speller *>()->form(); }

    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
};

void TstSpellingDesktop::initTestCase()
{
    checkDesktop();
}

void TstSpellingDesktop::init()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Prompts::Dialogs);
    SpellConfig config;
    // Stored before the host window is made, so the dictionary is already configured when the
    // window starts.
    config.mainDictionaries = QStringList{writeTestDictionary(m_fixture->env().path(QStringLiteral("dicts")))};
    QVERIFY(config.save(SettingsStore::instance()).ok());
    m_main = m_fixture->makeHostWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstSpellingDesktop::cleanup()
{
    closeDesktopWindow(m_main);
    m_fixture.reset();
}

void TstSpellingDesktop::dialogIsActiveAfterTheRemainderQuestion()
{
    const QString line2 = QStringLiteral("the badd dog");
    const QString text = QStringLiteral("the quick wrongg fox\r\n") + line2 + QStringLiteral("\r\nthis zzyzx test");
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(text);
    // Start 22 (20 characters plus CR and LF) and length 12, which leaves "wrongg" before the
    // selection and "zzyzx" after it.
    editor->setSelection(int(text.indexOf(line2)), int(line2.size()));
    editor->setFocus();
    QTRY_VERIFY(editor->focusWidget()->hasFocus());
    QVERIFY(sendKeys(QStringLiteral("F7")));
    QTRY_VERIFY(form() && QApplication::activeWindow() == form());
    // Becomes null when the form is destroyed, which the later checks of the dialog rely on.
    QPointer<TSpellingForm> dialog = form();
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("badd"));

    // Ignore ends the selection; Enter answers Yes to going on with the rest.
    ModalWatcher watcher([](QWidget *) { sendKeys(QStringLiteral("Return")); });
    // Queued, so the click runs from the event loop of the next wait and not inside this call.
    QMetaObject::invokeMethod(child<QPushButton>(dialog, "IgnoreButton"), &QPushButton::click, Qt::QueuedConnection);
    QTRY_VERIFY(!watcher.seen().isEmpty());
    // Ends only if the Spelling form itself is not modal.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(watcher.forced(), 0);
    QVERIFY(watcher.seen().first().text.startsWith(QStringLiteral("The selection has been checked.")));
    QVERIFY(watcher.seen().first().active);

    QVERIFY(dialog);
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("zzyzx"));
    // Polled because the window manager hands over activation asynchronously.
    QTRY_VERIFY(QApplication::activeWindow() == dialog);
    QTRY_VERIFY(child<QPushButton>(dialog, "IgnoreButton")->isEnabled());
    QVERIFY(child<QPushButton>(dialog, "IgnoreAllButton")->isEnabled());
    // The keys are the dialog's: Escape stops the check, the text is as it was.
    QVERIFY(sendKeys(QStringLiteral("Escape")));
    QTRY_VERIFY(!dialog);
    QCOMPARE(editor->text(), text);
}

QTEST_MAIN(TstSpellingDesktop)
#include "tst_spellingdesktop.moc"
