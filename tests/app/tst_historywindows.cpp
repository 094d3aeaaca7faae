// The two history lists of the main window: File > History and the history toolbar button.
#include "app/History.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString kHistoryKey = SettingsKeys::path() + QStringLiteral("\\History");

// Separators become "-", so positions in this list match those in menu->actions(): 0 is the clear
// command, 1 the separator, and history entries start at 2.
QStringList captions(const QMenu *menu)
{
    QStringList list;
    for (const QAction *item : menu->actions())
        list << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return list;
}

// The path is taken by value because replace() changes it in place. The result is the form in
// which entries are stored and shown.
QString escaped(QString path)
{
    return path.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// Builds a real host window over a prepared History subkey and checks that the File > History menu
// and the toolbar drop-down stay in step. A test calls storeHistory first and makeWindow second,
// since the window takes its lists from the stored values. It then triggers entries by position
// and reads the captions, the editor or the subkey.
class TstHistoryWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsShowTheStoredHistory();
    void entriesReopenDocuments();
    void deletedFileLeavesBothLists();
    void clearHistoryThenClose();

private:
    // Writes the entries in the given order under 00, 01 and so on, padded to two digits. Paths
    // with an ampersand must already be passed through escaped().
    void storeHistory(const QStringList &entries);
    void makeWindow();
    QMenu *menuList() const { return m_window.widget()->findChild<QMenu *>(QStringLiteral("History1")); }
    QMenu *dropDown() const { return qobject_cast<QToolButton *>(m_window->button(QStringLiteral("butHistory")))->menu(); }

    std::unique_ptr<WindowFixture> m_fixture;
    // Declared after m_fixture so that it is destroyed before it, the same order that cleanup()
    // follows.
    HostWindow m_window;
    QString m_a;
    QString m_notes;
};

void TstHistoryWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_a = m_fixture->env().writeFile(QStringLiteral("a.txt"), "first file");
    m_notes = m_fixture->env().writeFile(QStringLiteral("R&D/notes.txt"), "research notes");
}

void TstHistoryWindows::cleanup()
{
    m_window.reset();
    m_fixture.reset();
}

void TstHistoryWindows::storeHistory(const QStringList &entries)
{
    SettingsKey key(kHistoryKey, true);
    for (int i = 0; i < entries.size(); ++i)
        key.writeString(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), entries[i]);
}

void TstHistoryWindows::makeWindow()
{
    m_window = WindowFixture::buildHostWindow();
    m_window.widget()->show();
    QVERIFY(menuList());
}

void TstHistoryWindows::listsShowTheStoredHistory()
{
    storeHistory({m_a, escaped(m_notes)});
    makeWindow();
    const QList<QAction *> file = m_window->menu(TopMenu::File)->actions();
    const qsizetype at = file.indexOf(menuList()->menuAction());
    QCOMPARE(menuList()->menuAction()->text(), QStringLiteral("H&istory"));
    // Pins the place of the submenu in the File menu: directly before the separator named
    // FileSepPrint.
    QCOMPARE(file.value(at + 1), m_window->action(QStringLiteral("FileSepPrint")));
    // The two clear commands differ in caption: the menu item has a shortcut letter, the drop-down
    // item has none. The entries after them must be identical.
    QCOMPARE(captions(menuList()), (QStringList{"Clear &History", "-", m_a, escaped(m_notes)}));
    QCOMPARE(captions(dropDown()), (QStringList{"Clear History", "-", m_a, escaped(m_notes)}));
    QVERIFY(m_window->isButtonVisible(QStringLiteral("butHistory")));
    // Entries carry an icon in the drop-down only; in the File menu they are plain text.
    QVERIFY(menuList()->actions()[2]->icon().isNull());
    QVERIFY(!dropDown()->actions()[2]->icon().isNull());
    QVERIFY(menuList()->actions()[0]->isEnabled());
}

void TstHistoryWindows::entriesReopenDocuments()
{
    storeHistory({m_a, escaped(m_notes)});
    makeWindow();
    // Index 3 is the second entry, R&D/notes.txt. That its text loads shows that the doubled
    // ampersand was turned back into the real path.
    dropDown()->actions()[3]->trigger();
    QCOMPARE(m_window->editor()->text(), QStringLiteral("research notes"));
    QCOMPARE(m_window.widget()->windowTitle(), QStringLiteral("Vantor Quillo - notes.txt"));
    // Leaving notes.txt for a.txt records notes.txt on top of both lists.
    menuList()->actions()[2]->trigger();
    QCOMPARE(m_window->editor()->text(), QStringLiteral("first file"));
    QCOMPARE(captions(menuList()).mid(2), (QStringList{escaped(m_notes), m_a}));
    QCOMPARE(captions(dropDown()).mid(2), (QStringList{escaped(m_notes), m_a}));
    // Closing records a.txt and writes the lists.
    QVERIFY(m_window.widget()->close());
    // Before closing the lists read notes.txt, a.txt. Closing records a.txt, which moves up from
    // second place, so it is stored as 00 and no third value appears.
    SettingsKey key(kHistoryKey, false);
    QCOMPARE(key.valueNames(), (QStringList{"00", "01"}));
    QCOMPARE(key.readString(QStringLiteral("00")), m_a);
    QCOMPARE(key.readString(QStringLiteral("01")), escaped(m_notes));
}

void TstHistoryWindows::deletedFileLeavesBothLists()
{
    storeHistory({m_a, escaped(m_notes)});
    // The file goes before the window is built, yet its entry is still listed at index 2. It
    // leaves the lists when it is chosen and found missing.
    QFile::remove(m_a);
    makeWindow();
    // The answer has to be queued before the trigger, because the message is asked and answered
    // inside that call.
    m_fixture->prompts().answerMessage(MsgOk);
    menuList()->actions()[2]->trigger();
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked()[0].caption, QStringLiteral("File Not Found"));
    QCOMPARE(m_fixture->prompts().asked()[0].text, QStringLiteral("The file \"") + m_a + QStringLiteral("\" does not exist!      "));
    QCOMPARE(captions(menuList()), (QStringList{"Clear &History", "-", escaped(m_notes)}));
    QCOMPARE(captions(dropDown()), (QStringList{"Clear History", "-", escaped(m_notes)}));
}

void TstHistoryWindows::clearHistoryThenClose()
{
    storeHistory({m_a, escaped(m_notes)});
    makeWindow();
    dropDown()->actions()[0]->trigger();
    QCOMPARE(captions(menuList()), (QStringList{"Clear &History", "-"}));
    QCOMPARE(captions(dropDown()), (QStringList{"Clear History", "-"}));
    QVERIFY(!menuList()->actions()[0]->isEnabled());
    QVERIFY(!dropDown()->actions()[0]->isEnabled());
    // Clearing empties both lists at once, but the two stored values remain until the window
    // closes. The subkey is then empty and still present.
    QCOMPARE(SettingsKey(kHistoryKey, false).valueNames().size(), 2);
    QVERIFY(m_window.widget()->close());
    SettingsKey key(kHistoryKey, false);
    QVERIFY(key.isOpen());
    QVERIFY(key.valueNames().isEmpty());
}

QTEST_MAIN(TstHistoryWindows)
#include "tst_historywindows.moc"
