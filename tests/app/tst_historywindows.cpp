// The two history lists: the File > History submenu and the toolbar drop-down.
#include "app/HistoryMenus.h"
#include "app/Settings.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

#include <memory>

class TstHistoryWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bothListsFollowTheHistory();
    void deletedFileLeavesBothLists();
    void openingRecordsTheDocumentLeft();
    void clearHistory();

private:
    QStringList captions(const QMenu &menu) const;
    HistoryOpenActions actions();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_dropDown;
    std::unique_ptr<HistoryMenus> m_lists;
    QStringList m_opened;
    QString m_current; // the document shown, recorded when it is left
};

void TstHistoryWindows::init()
{
    m_env = std::make_unique<TestEnv>();
    settings().useHistory = true;
    history().clear();
    m_menu = std::make_unique<QMenu>();
    m_dropDown = std::make_unique<QMenu>();
    m_lists = std::make_unique<HistoryMenus>(m_menu.get(), m_dropDown.get(), actions(), nullptr);
    m_opened.clear();
    m_current.clear();
}

void TstHistoryWindows::cleanup()
{
    m_lists.reset();
    m_menu.reset();
    m_dropDown.reset();
    m_env.reset();
}

QStringList TstHistoryWindows::captions(const QMenu &menu) const
{
    QStringList list;
    for (const QAction *item : menu.actions())
        list << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return list;
}

HistoryOpenActions TstHistoryWindows::actions()
{
    HistoryOpenActions a;
    a.querySave = [this] {
        if (!m_current.isEmpty())
            AddToHistory(m_current);
        return true;
    };
    a.viewIfImage = [](const QString &) { return false; };
    a.openDocument = [this](const QString &path) {
        m_opened << path;
        m_current = path;
    };
    return a;
}

void TstHistoryWindows::bothListsFollowTheHistory()
{
    QCOMPARE(captions(*m_menu), (QStringList{"Clear &History", "-"}));
    QCOMPARE(captions(*m_dropDown), (QStringList{"Clear History", "-"}));
    QVERIFY(!m_lists->clearMenuItem()->isEnabled());
    const QString notes = m_env->writeFile(QStringLiteral("R&D/notes.txt"), "x");
    const QString page = m_env->writeFile(QStringLiteral("page.htm"), "x");
    AddToHistory(notes);
    AddToHistory(page);
    QString shown = notes;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    QCOMPARE(captions(*m_menu), (QStringList{"Clear &History", "-", page, shown}));
    QCOMPARE(captions(*m_dropDown), (QStringList{"Clear History", "-", page, shown}));
    QVERIFY(m_lists->clearMenuItem()->isEnabled());
    QVERIFY(m_lists->clearDropDownItem()->isEnabled());
    QVERIFY(m_menu->actions()[2]->icon().isNull());
    QVERIFY(!m_dropDown->actions()[2]->icon().isNull());

    m_dropDown->actions()[3]->trigger();
    QCOMPARE(m_opened, QStringList{notes});
}

void TstHistoryWindows::deletedFileLeavesBothLists()
{
    const QString a = m_env->writeFile(QStringLiteral("a.txt"), "x");
    const QString gone = m_env->writeFile(QStringLiteral("gone.txt"), "x");
    AddToHistory(a);
    AddToHistory(gone);
    QFile::remove(gone);
    ScriptedPrompts prompts;
    m_menu->actions()[2]->trigger();
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked()[0].text, QStringLiteral("The file \"") + gone + QStringLiteral("\" does not exist!      "));
    QCOMPARE(captions(*m_menu), (QStringList{"Clear &History", "-", a}));
    QCOMPARE(captions(*m_dropDown), (QStringList{"Clear History", "-", a}));
}

void TstHistoryWindows::openingRecordsTheDocumentLeft()
{
    const QString a = m_env->writeFile(QStringLiteral("a.txt"), "x");
    const QString b = m_env->writeFile(QStringLiteral("b.txt"), "x");
    AddToHistory(a);
    AddToHistory(b);
    m_current = b;
    // The clicked item is replaced while its click is handled.
    m_menu->actions()[3]->trigger();
    QCOMPARE(m_opened, QStringList{a});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dropDown->actions()[2]->trigger();
    QCOMPARE(m_opened, (QStringList{a, b}));
    QCOMPARE(captions(*m_menu), (QStringList{"Clear &History", "-", a, b}));
}

void TstHistoryWindows::clearHistory()
{
    AddToHistory(m_env->writeFile(QStringLiteral("a.txt"), "x"));
    m_lists->clearDropDownItem()->trigger();
    QCOMPARE(captions(*m_menu), (QStringList{"Clear &History", "-"}));
    QCOMPARE(captions(*m_dropDown), (QStringList{"Clear History", "-"}));
    QVERIFY(!m_lists->clearMenuItem()->isEnabled());
    QVERIFY(!m_lists->clearDropDownItem()->isEnabled());
}

QTEST_MAIN(TstHistoryWindows)
#include "tst_historywindows.moc"
