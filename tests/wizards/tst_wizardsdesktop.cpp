// The wizards on a real X server with a window manager (run through scripts/with-desktop.sh): keys
// go through the server to the window that has the focus, and the activation goes where the window
// manager gives it, so a wizard left without it after a field dialog shows here.
#include "app/Settings.h"
#include "html/AutoCompLists.h"
#include "platform/SettingsStore.h"
#include "support/ModalWatcher.h"
#include "support/TestEnv.h"
#include "wizards/FormWizard.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

/** Sends keys through the X server to the focused window, as xdotool names them ("ctrl+5 Return"). */
bool sendKeys(const QString &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')));
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

} // namespace

class TstWizardsDesktop : public QObject
{
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void init();
    void cleanup();

    void formWizardActiveAfterAChooser_data();
    void formWizardActiveAfterAChooser();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TstWizardsDesktop::init()
{
    m_env = std::make_unique<TestEnv>();
    SettingsStore::setInstanceFile(m_env->path(QStringLiteral("config/settings.json")));
    settings() = Settings{};
    resetAutoCompLists();
}

void TstWizardsDesktop::cleanup()
{
    m_env.reset();
}

void TstWizardsDesktop::formWizardActiveAfterAChooser_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("radio group") << "ctrl+5" << QStringList{"Radio Button Group", "Select Checked Button"};
    QTest::newRow("select list") << "ctrl+6" << QStringList{"Select List", "Choose Selected Item"};
}

void TstWizardsDesktop::formWizardActiveAfterAChooser()
{
    // The field's dialog and then its chooser, each closed with Enter: the wizard has the keys again.
    QFETCH(QString, key);
    QFETCH(QStringList, dialogs);
    QWidget owner;
    owner.show();
    TFrmWizard wizard(&owner);
    wizard.show();
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    wizard.butNextClick();
    ModalWatcher watcher([](QWidget *) { sendKeys(QStringLiteral("Return")); });
    QVERIFY(sendKeys(key));
    QTRY_COMPARE_WITH_TIMEOUT(wizard.fields().size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &wizard, 5000);
    QCOMPARE(watcher.forced(), 0);
    QStringList seen;
    for (const ModalWatcher::Seen &dialog : watcher.seen())
        seen << dialog.title;
    QCOMPARE(seen, dialogs);
}

QTEST_MAIN(TstWizardsDesktop)
#include "tst_wizardsdesktop.moc"
