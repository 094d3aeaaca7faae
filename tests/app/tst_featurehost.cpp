// Features installed on a host that is not the main window: the installers' needs and wiring.
#include "app/Features.h"
#include "app/HistoryMenus.h"
#include "app/Settings.h"
#include "find/FindDialogs.h"
#include "options/OptionsModel.h"
#include "spelling/Speller.h"
#include "support/FakeFeatureHost.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QtTest>

#include <algorithm>

namespace {

// Looks up a row of the feature table by its exact name. The name must be in the table: the
// assertion catches a wrong one in debug builds, and without it the end iterator would be
// dereferenced.
const Feature &feature(const char *name)
{
    const QList<Feature> &table = features();
    const auto found = std::find_if(table.begin(), table.end(), [name](const Feature &row) { return qstrcmp(row.name, name) == 0; });
    Q_ASSERT(found != table.end());
    return *found;
}

// Turns a menu's actions into their object names in menu order, so one comparison checks both
// which items are there and where they stand.
QStringList names(const QList<QAction *> &items)
{
    QStringList list;
    for (const QAction *item : items)
        list << item->objectName();
    return list;
}

} // namespace

// Installs features on a FakeFeatureHost and checks what they ask for and what they add. Each test
// gets a new environment and host, but settings() and history() are shared by the whole process,
// so init and cleanup put them back to a known state.
class TstFeatureHost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void needsNotMetAreNamed();
    void findAndSpellingInstallOnAFakeHost();
    void tableInstallsEachFeatureOnce();
    void missingNeedStopsTheProgram();
    void installOnEmptyHost();
    void historyFollowsUseHistory();

private:
    /** The window's own items and anchors that Find and Replace go beside. */
    void addFindAnchors();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeFeatureHost> m_host;
};

void TstFeatureHost::init()
{
    m_env = std::make_unique<TestEnv>();
    // Assigning a default object drops what an earlier test set, even if that test stopped halfway
    // at a failed check.
    settings() = Settings();
    m_host = std::make_unique<FakeFeatureHost>();
}

void TstFeatureHost::cleanup()
{
    // The history test turns recording off and may fail before it is on again. Cleanup runs after
    // a failure too, so later tests start with recording on.
    history().setRecording(true);
    m_host.reset();
    m_env.reset();
}

// Call this before installFindReplace, whose needs are met once these items and anchors exist.
void TstFeatureHost::addFindAnchors()
{
    QMenu *edit = m_host->menu(TopMenu::Edit);
    for (const char *id : {"Cut1", "Copy1", "Paste1"})
        m_host->addItem(edit, id);
    m_host->addAnchor(m_host->menu(TopMenu::Search), "SearchSepGoTo");
    m_host->addAnchor(m_host->contextMenu(), "PopupSepEdit");
}

void TstFeatureHost::needsNotMetAreNamed()
{
    // Spell Check goes before Find in the context menu: without Find and Replace it cannot go in.
    QCOMPARE(missingNeeds(*m_host, feature("Spelling")), QStringList({"Find2", "PopupSepEdit"}));
    // The anchors supply PopupSepEdit but not Find2, which only appears when Find and Replace is
    // installed. The list of needs therefore shrinks from two names to one, then to none.
    addFindAnchors();
    QCOMPARE(missingNeeds(*m_host, feature("Spelling")), QStringList({"Find2"}));
    QCOMPARE(missingNeeds(*m_host, feature("FindReplace")), QStringList());
    installFindReplace(*m_host);
    QCOMPARE(missingNeeds(*m_host, feature("Spelling")), QStringList());
}

void TstFeatureHost::findAndSpellingInstallOnAFakeHost()
{
    addFindAnchors();
    installFindReplace(*m_host);
    // Spelling has to come second because it places its context menu item before Find2. That is
    // why CheckSpelling2 is first in the menu although it was added last.
    installSpelling(*m_host);

    // Items go before their anchors and are found by id.
    QCOMPARE(names(m_host->contextMenu()->actions()), QStringList({"CheckSpelling2", "Find2", "Replace2", "PopupSepEdit"}));
    const QStringList search = names(m_host->menu(TopMenu::Search)->actions());
    QCOMPARE(search.last(), QStringLiteral("SearchSepGoTo"));
    QVERIFY(search.contains(QStringLiteral("Find1")));
    QCOMPARE(m_host->action(QStringLiteral("Find1")), m_host->menu(TopMenu::Search)->actions().first());
    QVERIFY(m_host->action(QStringLiteral("CheckSpelling1")));
    QVERIFY(!m_host->action(QStringLiteral("NoSuchItem1")));

    for (const char *name : {"butFind", "butReplace", "butSpell"})
        QVERIFY2(m_host->isButtonVisible(QLatin1String(name)), name);
    // The two installers together register one handler for the context menu's opening.
    QCOMPARE(m_host->popupHandlers.size(), 1);
}

void TstFeatureHost::tableInstallsEachFeatureOnce()
{
    QStringList seen;
    QList<void (*)(FeatureHost &)> installers;
    for (const Feature &row : features()) {
        QVERIFY2(!seen.contains(QLatin1String(row.name)), row.name);
        // Comparing the function pointers catches a row copied under a new name with its old
        // installer left in place.
        QVERIFY2(!installers.contains(row.install), row.name);
        seen << QLatin1String(row.name);
        installers << row.install;
    }
}

void TstFeatureHost::missingNeedStopsTheProgram()
{
    // The fault stops the program: the check runs in a copy of this test.
    QProcess child;
    // Starting from the parent's environment keeps settings the child may need to run, such as
    // library paths and the platform plugin.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLO_INSTALL_ON_EMPTY_HOST"), QStringLiteral("1"));
    // The crash is expected, so a stack trace or core file would only cost time and clutter the
    // output.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Joins standard error to standard output, so readAll finds the message whichever stream it
    // went to.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Passing the method name makes the child run that one test, so it does not come back here and
    // start further children.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("installOnEmptyHost")});
    QVERIFY(child.waitForFinished());
    // A normal exit with a failure code is not enough; the process must have been ended
    // abnormally.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(child.readAll().contains("The feature History needs FileSepPrint"), "no message");
}

void TstFeatureHost::installOnEmptyHost()
{
    // In an ordinary run the variable is unset and the test is skipped. In the child, init has
    // just made a host without anchors, so the call below meets a missing need.
    if (qEnvironmentVariableIsEmpty("QUILLO_INSTALL_ON_EMPTY_HOST"))
        QSKIP("run by missingNeedStopsTheProgram");
    installFeatures(*m_host);
}

void TstFeatureHost::historyFollowsUseHistory()
{
    // The history is told the UseHistory setting when it is installed and after each Options OK.
    m_host->addAnchor(m_host->menu(TopMenu::File), "FileSepPrint");
    settings().useHistory = false;
    installHistory(*m_host);
    QVERIFY(!history().recording());
    settings().useHistory = true;
    // The change object holds nothing set by this test, so the new recording state has to come
    // from settings().
    m_host->applyOptions(OptionsChange{});
    QVERIFY(history().recording());
}

// Menus and actions need a full QApplication, unlike a test that works on plain text.
QTEST_MAIN(TstFeatureHost)
#include "tst_featurehost.moc"
