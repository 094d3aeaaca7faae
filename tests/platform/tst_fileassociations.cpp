// The desktop integration in a temporary home: quoting of the program path for each file format,
// mimeapps.list edited line by line, the associations made and undone with the replaced default
// kept and put back, the user MIME package, Firefox's View Source editor and the Send To script.
#include "platform/DesktopQuoting.h"
#include "platform/FileAssociations.h"
#include "platform/FirefoxPrefs.h"
#include "platform/MimeAppsList.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Drives FileAssociations, and the quoting and list editing it relies on, against files in a
// temporary home, then compares what is left on disk. init builds the environment, then the
// settings store inside it, then the places read from it; make() puts a FileAssociations over that
// store. apply takes the boxes as they were and as they are now and returns the failures, an empty
// list meaning success. Several tests tick and then untick a group and expect the earlier text
// back.
AssocStates only(AssocGroup group)
{
    // The braces start every group as false; the enumerator's number is the index.
    AssocStates states{};
    states[int(group)] = true;
    return states;
}

// Decodes as UTF-8 for comparing text. Where exact bytes matter the tests call TestEnv::readFile
// directly, since decoding would turn invalid bytes into replacement characters.
QString read(const QString &path)
{
    return QString::fromUtf8(TestEnv::readFile(path));
}

} // namespace

class TstFileAssociations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void execArgument_data();
    void execArgument();
    void shellWordRunsAsWritten_data();
    void shellWordRunsAsWritten();
    void jsString_data();
    void jsString();

    void mimeAppsEdits_data();
    void mimeAppsEdits();

    void placesFollowEnvironment();
    void readingNeverWrites();
    void foreignDefaultKeptAndRestored();
    void secondOkKeepsTheKeptValue();
    void unchangedBoxesTouchNothing();
    void editActionAddedAndRemoved();
    void iniGetsATypeOfItsOwn();
    void unreadableListReported();
    void installedEntryKept();

    void viewSourceEditor();
    void viewSourceFromPrefsRestored();
    void viewSourceWithoutProfileReported();

    void sendToScriptOpensEachFile();

private:
    // Each instance made within one test is given the same store, so a second one starts with the
    // settings the first has left.
    FileAssociations make(const QString &program = QStringLiteral("/opt/quillo/quillo"))
    {
        return FileAssociations(program, *m_store);
    }

    // Members are destroyed in reverse order, so the store goes before the environment that holds
    // its file, the same order as in cleanup.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<SettingsStore> m_store;
    // A snapshot of the environment at init. A test that changes the variables has to call
    // current() again to see the effect.
    DesktopPlaces m_places;
};

void TstFileAssociations::init()
{
    m_env = std::make_unique<TestEnv>();
    m_store = std::make_unique<SettingsStore>(m_env->path(QStringLiteral("settings.json")));
    // Must follow the creation of TestEnv, otherwise the places would be read from the surrounding
    // environment.
    m_places = DesktopPlaces::current();
}

void TstFileAssociations::cleanup()
{
    // The store's file lies inside the environment's folder, so the store is let go first.
    m_store.reset();
    m_env.reset();
}

void TstFileAssociations::execArgument_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/quillo" << "\"/usr/bin/quillo\"";
    QTest::newRow("blank") << "/opt/My Apps/quillo" << "\"/opt/My Apps/quillo\"";
    // Exec rules escape the quote, the dollar and the backslash; the string rules then double
    // every backslash.
    QTest::newRow("quote dollar backslash") << "/opt/a\"b$c\\d/quillo" << "\"/opt/a\\\\\"b\\\\$c\\\\\\\\d/quillo\"";
    // A backquote gains one backslash from the Exec rules, which the string rules double, so the
    // file holds two in front of each.
    QTest::newRow("backquote") << "/opt/`id`/quillo" << "\"/opt/\\\\`id\\\\`/quillo\"";
    // In an Exec line a single percent sign starts a field code, so %f in the path would be read
    // as the place for a file. Doubled, it stands for itself.
    QTest::newRow("percent") << "/opt/100%f/quillo" << "\"/opt/100%%f/quillo\"";
    // The file gets a backslash and the letter n. This escape comes from the string rules alone,
    // so its backslash is not doubled; a raw line break would end the entry's line.
    QTest::newRow("line break") << "/opt/a\nb/quillo" << "\"/opt/a\\nb/quillo\"";
}

void TstFileAssociations::execArgument()
{
    QFETCH(QString, path);
    QFETCH(QString, exec);
    QCOMPARE(DesktopQuoting::execArgument(path), exec);
}

void TstFileAssociations::shellWordRunsAsWritten_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("plain") << "/usr/bin/quillo";
    QTest::newRow("single quote") << "/opt/it's/quillo";
    // Read unquoted, this word would run touch and id, split at the blanks and expand the two
    // wildcards.
    QTest::newRow("shell characters") << "/opt/$(touch x);`id` \"a\" \\ * ?/quillo";
    QTest::newRow("line break") << "/opt/a\nb/quillo";
}

void TstFileAssociations::shellWordRunsAsWritten()
{
    QFETCH(QString, word);
    QProcess sh;
    // A touch that got through the quoting would leave its file x here, where the last check looks
    // for it.
    sh.setWorkingDirectory(m_env->root());
    // printf repeats its format for each argument and adds nothing between them. A word split at a
    // blank would therefore show: "a b" would come back as "ab" and differ from the original.
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s ") + DesktopQuoting::shellWord(word)});
    QVERIFY(sh.waitForFinished());
    QCOMPARE(QString::fromUtf8(sh.readAllStandardOutput()), word);
    QVERIFY(!QFileInfo::exists(m_env->path(QStringLiteral("x"))));
}

void TstFileAssociations::jsString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "/usr/bin/quillo" << "\"/usr/bin/quillo\"";
    // Both characters gain one backslash in a single pass; escaping the quote first and the
    // backslashes afterwards would double the new one too.
    QTest::newRow("quote and backslash") << "/opt/a\"b\\c" << "\"/opt/a\\\"b\\\\c\"";
    QTest::newRow("controls") << QStringLiteral("a\nb\u0001c\u2028") << "\"a\\nb\\u0001c\\u2028\"";
}

void TstFileAssociations::jsString()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(DesktopQuoting::jsString(text), literal);
}

void TstFileAssociations::mimeAppsEdits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit"); // "set group type value" or "remove group type"
    QTest::addColumn<QString>("after");
    const QString d = QStringLiteral("Default Applications");
    QTest::newRow("empty file") << "" << "set|" + d + "|text/plain|q.desktop;"
                                << "[Default Applications]\ntext/plain=q.desktop;\n";
    // Only the matching line is rewritten, losing the blanks around its equals sign. The comment,
    // the other type and the same type in the other group stay as they were.
    QTest::newRow("replaced, others kept")
        << "# mine\n[Default Applications]\ntext/css=a.desktop;\ntext/plain = b.desktop;\n\n[Added Associations]\ntext/plain=c.desktop;\n"
        << "set|" + d + "|text/plain|q.desktop;"
        << "# mine\n[Default Applications]\ntext/css=a.desktop;\ntext/plain=q.desktop;\n\n[Added Associations]\ntext/plain=c.desktop;\n";
    // The new line joins the entries of its group, so the blank line goes on separating it from
    // the next header.
    QTest::newRow("appended before the blank line")
        << "[Default Applications]\ntext/css=a.desktop;\n\n[Added Associations]\n"
        << "set|" + d + "|text/plain|q.desktop;"
        << "[Default Applications]\ntext/css=a.desktop;\ntext/plain=q.desktop;\n\n[Added Associations]\n";
    // A missing group goes to the end with a blank line before it; the empty file above gets its
    // header with no blank line.
    QTest::newRow("group added") << "[Added Associations]\ntext/html=a.desktop;\n" << "set|" + d + "|text/plain|q.desktop;"
                                 << "[Added Associations]\ntext/html=a.desktop;\n\n[Default Applications]\ntext/plain=q.desktop;\n";
    // Two lines for one type become a single line with the new value, so no older duplicate is
    // left to contradict it.
    QTest::newRow("duplicates folded") << "[Default Applications]\ntext/plain=a;\ntext/plain=b;\n"
                                       << "set|" + d + "|text/plain|q;" << "[Default Applications]\ntext/plain=q;\n";
    // The header stays although its group is now empty, and the same type in the other group is
    // not touched.
    QTest::newRow("removed in its group only")
        << "[Default Applications]\ntext/plain=a;\n[Added Associations]\ntext/plain=b;\n" << "remove|" + d + "|text/plain"
        << "[Default Applications]\n[Added Associations]\ntext/plain=b;\n";
    // The key has to match whole: text/plain2 merely begins with the type, and the other line is a
    // comment. Removing what is not there leaves the text as it was.
    QTest::newRow("similar names untouched") << "[Default Applications]\ntext/plain2=a;\n#text/plain=b;\n"
                                             << "remove|" + d + "|text/plain" << "[Default Applications]\ntext/plain2=a;\n#text/plain=b;\n";
}

void TstFileAssociations::mimeAppsEdits()
{
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, after);
    MimeAppsList list(before);
    // A "set" gives four parts and a "remove" three, so parts[3] exists for "set" alone. A value
    // in the table must not contain the bar itself.
    const QStringList parts = edit.split(QLatin1Char('|'));
    if (parts[0] == QLatin1String("set"))
        list.setValue(parts[1], parts[2], parts[3]);
    else
        list.remove(parts[1], parts[2]);
    QCOMPARE(list.text(), after);
}

void TstFileAssociations::placesFollowEnvironment()
{
    QCOMPARE(m_places.mimeAppsList(), m_env->path(QStringLiteral("config/mimeapps.list")));
    QCOMPARE(m_places.desktopEntry(), m_env->path(QStringLiteral("data/applications/quillo.desktop")));
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", "relative/config"); // not absolute: ignored, as the XDG rules say
    // Both variables now lead to the defaults under the home folder, one by being absent and one
    // by being relative. m_places still holds the earlier paths, so a new snapshot is taken.
    const DesktopPlaces fallback = DesktopPlaces::current();
    QCOMPARE(fallback.mimeAppsList(), m_env->path(QStringLiteral("home/.config/mimeapps.list")));
    // The script's place hangs on the data folder, so this covers the unset variable, as the line
    // above covers the relative one.
    QCOMPARE(fallback.sendToScript(), m_env->path(QStringLiteral("home/.local/share/nautilus/scripts/Vantor Quillo")));
}

void TstFileAssociations::readingNeverWrites()
{
    FileAssociations assoc = make();
    QCOMPARE(assoc.states(), AssocStates{});
    QVERIFY(!assoc.isViewSourceEditor());
    QVERIFY(!assoc.hasSendToScript());
    QVERIFY(!QFileInfo::exists(m_env->path(QStringLiteral("config/mimeapps.list"))));
    QVERIFY(QDir(m_env->path(QStringLiteral("data"))).isEmpty());
    // The store was constructed in init; neither that nor the three questions above may create its
    // file.
    QVERIFY(!QFileInfo::exists(m_env->path(QStringLiteral("settings.json"))));
}

void TstFileAssociations::foreignDefaultKeptAndRestored()
{
    const QString list = m_places.mimeAppsList();
    // The second type belongs to another group and must come through both calls unchanged.
    const QString before = QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop;\ntext/css=gedit.desktop;\n");
    m_env->writeFile(QStringLiteral("config/mimeapps.list"), before.toUtf8());
    // The blank in the path shows whether the Exec line in the entry is quoted.
    FileAssociations assoc = make(QStringLiteral("/opt/My Apps/quillo"));

    QCOMPARE(assoc.apply(AssocStates{}, only(AssocGroup::Txt)), QStringList());
    QCOMPARE(read(list), QStringLiteral("[Default Applications]\ntext/plain=quillo.desktop;\ntext/css=gedit.desktop;\n"));
    QVERIFY(assoc.isAssociated(AssocGroup::Txt));
    QVERIFY(!assoc.isAssociated(AssocGroup::Css));
    const QString entry = read(m_places.desktopEntry());
    // The line breaks on both sides make this a match of the whole line, so anything extra before
    // or after the command fails. The MimeType check below works the same way and so rules out
    // further types.
    QVERIFY2(entry.contains(QLatin1String("\nExec=\"/opt/My Apps/quillo\" %f\n")), qPrintable(entry));
    QVERIFY2(entry.contains(QLatin1String("\nMimeType=text/plain;\n")), qPrintable(entry));

    QCOMPARE(assoc.apply(only(AssocGroup::Txt), AssocStates{}), QStringList());
    // The whole text is compared, so the former default has to return to its own line, above
    // text/css, and not to the end of the group.
    QCOMPARE(read(list), before);
    // With no group ticked any longer, the entry written by the first apply has to go as well.
    QVERIFY(!QFileInfo::exists(m_places.desktopEntry()));
    QCOMPARE(assoc.states(), AssocStates{});
}

void TstFileAssociations::secondOkKeepsTheKeptValue()
{
    m_env->writeFile(QStringLiteral("config/mimeapps.list"), "[Default Applications]\ntext/plain=gedit.desktop;\n");
    FileAssociations assoc = make();
    QCOMPARE(assoc.apply(AssocStates{}, only(AssocGroup::Txt)), QStringList());
    // Ticked again while ours (the box read as unticked elsewhere): ours is never kept as "former".
    QCOMPARE(assoc.apply(AssocStates{}, only(AssocGroup::Txt)), QStringList());
    // Another program took the type meanwhile, and the box is ticked once more: the first value stays kept.
    m_env->writeFile(QStringLiteral("config/mimeapps.list"), "[Default Applications]\ntext/plain=kate.desktop;\n");
    QCOMPARE(assoc.apply(AssocStates{}, only(AssocGroup::Txt)), QStringList());
    QCOMPARE(assoc.apply(only(AssocGroup::Txt), AssocStates{}), QStringList());
    // The three ticks found gedit, then ours, then kate. Only the first was kept, so the untick
    // brings back gedit and not kate, the value found last.
    QCOMPARE(read(m_places.mimeAppsList()), QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop;\n"));
}

void TstFileAssociations::unchangedBoxesTouchNothing()
{
    // The blanks around the equals sign are the tell-tale: a rewritten entry would lose them, as
    // the mimeAppsEdits rows show.
    const QByteArray before = "# hand written\n[Default Applications]\ntext/plain = gedit.desktop;\n";
    const QString path = m_env->writeFile(QStringLiteral("config/mimeapps.list"), before);
    FileAssociations assoc = make();
    QCOMPARE(assoc.apply(AssocStates{}, AssocStates{}), QStringList());
    QCOMPARE(TestEnv::readFile(path), before);
    QVERIFY(!QFileInfo::exists(m_places.desktopEntry()));

    // A foreign default with nothing of ours: unticking a box that shows ticked leaves it alone.
    QCOMPARE(assoc.apply(only(AssocGroup::Txt), AssocStates{}), QStringList());
    // Searching for the line with its blanks proves that it was neither removed nor written anew
    // with the same value.
    QVERIFY(TestEnv::readFile(path).contains("text/plain = gedit.desktop;"));
}

void TstFileAssociations::editActionAddedAndRemoved()
{
    m_env->writeFile(QStringLiteral("config/mimeapps.list"), "[Added Associations]\ntext/html=firefox.desktop;\n");
    FileAssociations assoc = make();
    QCOMPARE(assoc.apply(AssocStates{}, only(AssocGroup::Html)), QStringList());
    const MimeAppsList ticked(read(m_places.mimeAppsList()));
    // Ours goes in front of the entry already there, and that entry is kept.
    QCOMPARE(ticked.entries(QStringLiteral("Added Associations"), QStringLiteral("text/html")),
             QStringList({QStringLiteral("quillo.desktop"), QStringLiteral("firefox.desktop")}));
    // This type had no line before, so unticking has to remove its line altogether, as the
    // comparison of the whole file below demands.
    QVERIFY(ticked.entries(QStringLiteral("Added Associations"), QStringLiteral("application/hta")).contains(QStringLiteral("quillo.desktop")));
    // This group works through the added associations and leaves the default unset, so
    // isAssociated has to find it there and not among the defaults.
    QVERIFY(!ticked.value(QStringLiteral("Default Applications"), QStringLiteral("text/html")));
    QVERIFY(assoc.isAssociated(AssocGroup::Html));

    QCOMPARE(assoc.apply(only(AssocGroup::Html), AssocStates{}), QStringList());
    QCOMPARE(read(m_places.mimeAppsList()), QStringLiteral("[Added Associations]\ntext/html=firefox.desktop;\n"));
    QVERIFY(!QFileInfo::exists(m_places.mimePackage()));
}

void TstFileAssociations::iniGetsATypeOfItsOwn()
{
    m_env->writeFile(QStringLiteral("config/mimeapps.list"), "[Default Applications]\ntext/plain=gedit.desktop;\n");
    FileAssociations assoc = make();
    // The group covers two types, and the package has to define text/x-ini with its own pattern,
    // so that *.ini can be associated without taking text/plain.
    QCOMPARE(FileAssociations::mimeTypes(AssocGroup::Inf), QStringList({QStringLiteral("text/x-inf"), QStringLiteral("text/x-ini")}));
    QCOMPARE(assoc.apply(AssocStates{}, only(AssocGroup::Inf)), QStringList());
    const QString package = read(m_places.mimePackage());
    QVERIFY2(package.contains(QLatin1String("<mime-type type=\"text/x-ini\">")), qPrintable(package));
    QVERIFY(package.contains(QLatin1String("<glob pattern=\"*.ini\"/>")));
    QVERIFY(!package.contains(QLatin1String("*.txt")));
    const MimeAppsList list(read(m_places.mimeAppsList()));
    // value gives the raw text with its closing semicolon, whereas entries, used in the test
    // above, gives the separate names.
    QCOMPARE(list.value(QStringLiteral("Default Applications"), QStringLiteral("text/x-ini")), QStringLiteral("quillo.desktop;"));
    QCOMPARE(list.value(QStringLiteral("Default Applications"), QStringLiteral("text/plain")), QStringLiteral("gedit.desktop;"));
    // The tool writes the cache and may not be installed, so the cache is expected only where the
    // tool is found.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        QVERIFY(QFileInfo::exists(m_places.mimeFolder() + QStringLiteral("/mime.cache")));

    QCOMPARE(assoc.apply(only(AssocGroup::Inf), AssocStates{}), QStringList());
    QVERIFY(!QFileInfo::exists(m_places.mimePackage()));
    // Neither type of the group had a default before, so their lines are removed and nothing is
    // put back for them.
    QCOMPARE(read(m_places.mimeAppsList()), QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop;\n"));
}

void TstFileAssociations::unreadableListReported()
{
    QDir().mkpath(m_places.mimeAppsList()); // a folder where the file should be: it cannot be read
    FileAssociations assoc = make();
    const QStringList failures = assoc.apply(AssocStates{}, only(AssocGroup::Css));
    // One failure is expected in all: work that depends on the unreadable list must not add
    // messages of its own.
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures[0].startsWith(QLatin1String("The file associations could not be read")), qPrintable(failures[0]));
    QVERIFY(!assoc.isAssociated(AssocGroup::Css));
    // The folder standing in the list's place must still be there, not replaced by a new list.
    QVERIFY(QFileInfo(m_places.mimeAppsList()).isDir());
}

void TstFileAssociations::installedEntryKept()
{
    // The program installed for this user only: its own quillo.desktop is there already.
    const QByteArray installed = "[Desktop Entry]\nType=Application\nName=Vantor Quillo\nExec=quillo %f\n";
    const QString entry = m_env->writeFile(QStringLiteral("data/applications/quillo.desktop"), installed);
    FileAssociations assoc = make();
    QCOMPARE(assoc.apply(AssocStates{}, only(AssocGroup::Css)), QStringList());
    QVERIFY(assoc.isAssociated(AssocGroup::Css));
    // An entry that was there beforehand is used as it is. It is neither rewritten on ticking nor
    // deleted on unticking, unlike the one apply writes itself in foreignDefaultKeptAndRestored.
    QCOMPARE(TestEnv::readFile(entry), installed);
    QCOMPARE(assoc.apply(only(AssocGroup::Css), AssocStates{}), QStringList());
    QVERIFY(!assoc.isAssociated(AssocGroup::Css));
    QCOMPARE(TestEnv::readFile(entry), installed);
}

void TstFileAssociations::viewSourceEditor()
{
    // The folder of the second profile is never made. It has to be passed over, since the calls
    // below expect an empty list of failures.
    m_env->writeFile(QStringLiteral("home/.mozilla/firefox/profiles.ini"),
                     "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\nPath=abc.default\n\n"
                     "[Profile1]\nName=gone\nIsRelative=1\nPath=missing.profile\n");
    // An external editor is already set here, so switching ours on has a former value to keep.
    const QByteArray userJs = "user_pref(\"browser.startup.page\", 3);\n"
                              "user_pref(\"view_source.editor.external\", true);\n"
                              "user_pref(\"view_source.editor.path\", \"/usr/bin/gvim\");\n";
    const QString path = m_env->writeFile(QStringLiteral("home/.mozilla/firefox/abc.default/user.js"), userJs);
    FileAssociations assoc = make(QStringLiteral("/opt/a \"b\"/quillo"));
    // An external editor is switched on, but its path is not ours, and the path decides.
    QVERIFY(!assoc.isViewSourceEditor());

    QCOMPARE(assoc.setViewSourceEditor(true), QStringList());
    // The path line is changed where it stands, with the quotes in the program's folder escaped as
    // in jsString. The unrelated setting keeps its place.
    QCOMPARE(read(path), QStringLiteral("user_pref(\"browser.startup.page\", 3);\n"
                                        "user_pref(\"view_source.editor.external\", true);\n"
                                        "user_pref(\"view_source.editor.path\", \"/opt/a \\\"b\\\"/quillo\");\n"));
    QVERIFY(assoc.isViewSourceEditor());
    QCOMPARE(assoc.setViewSourceEditor(true), QStringList()); // already so: the kept editor stays gvim

    QCOMPARE(assoc.setViewSourceEditor(false), QStringList());
    // Compared byte for byte: the former path is back and no line has been added, moved or lost.
    QCOMPARE(TestEnv::readFile(path), userJs);
    QVERIFY(!assoc.isViewSourceEditor());
}

void TstFileAssociations::viewSourceFromPrefsRestored()
{
    m_env->writeFile(QStringLiteral("home/.mozilla/firefox/profiles.ini"), "[Profile0]\nIsRelative=1\nPath=p\n");
    // The former editor is known from prefs.js alone; there is no user.js yet, so the first call
    // has to create it.
    m_env->writeFile(QStringLiteral("home/.mozilla/firefox/p/prefs.js"), "user_pref(\"view_source.editor.path\", \"/usr/bin/kate\");\n");
    FileAssociations assoc = make();
    QCOMPARE(assoc.setViewSourceEditor(true), QStringList());
    QCOMPARE(assoc.setViewSourceEditor(false), QStringList());
    // Firefox saved our editor into prefs.js meanwhile, so the former one is written out.
    QCOMPARE(read(m_env->path(QStringLiteral("home/.mozilla/firefox/p/user.js"))),
             QStringLiteral("user_pref(\"view_source.editor.path\", \"/usr/bin/kate\");\n"));

    // Now neither file names an editor, so there is no former path to write back.
    m_env->writeFile(QStringLiteral("home/.mozilla/firefox/p/prefs.js"), "");
    m_env->writeFile(QStringLiteral("home/.mozilla/firefox/p/user.js"), "");
    FileAssociations fresh = make();
    QCOMPARE(fresh.setViewSourceEditor(true), QStringList());
    QCOMPARE(fresh.setViewSourceEditor(false), QStringList());
    // Firefox copies what it reads from user.js into prefs.js, so merely dropping our lines would
    // not switch the editor off there. An explicit false does.
    QCOMPARE(read(m_env->path(QStringLiteral("home/.mozilla/firefox/p/user.js"))),
             QStringLiteral("user_pref(\"view_source.editor.external\", false);\n"));
}

void TstFileAssociations::viewSourceWithoutProfileReported()
{
    FileAssociations assoc = make();
    const QStringList failures = assoc.setViewSourceEditor(true);
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures[0].contains(QLatin1String("No Firefox profile")));
    // Switching off with no profile at hand has nothing to undo and counts as success; only
    // switching on reports the lack.
    QVERIFY(assoc.setViewSourceEditor(false).isEmpty());
}

void TstFileAssociations::sendToScriptOpensEachFile()
{
    // A stand-in program in a folder whose name the shell would otherwise read: it records its argument.
    const QString out = m_env->path(QStringLiteral("opened.txt"));
    // The folder's name holds a single quote, a variable, a blank and double quotes, so the script
    // starts the program only if it quotes the path in full. Each run appends one line with its
    // first argument, which lets separate runs add up in one file.
    const QString program = m_env->writeFile(QStringLiteral("it's $HOME \"x\"/quillo"),
                                             QByteArray("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '") + out.toUtf8() + "'\n");
    // Execute permission lets the system start the program, and read permission lets /bin/sh read
    // its text.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    FileAssociations assoc = make(program);
    QVERIFY(assoc.setSendToScript(true).ok());
    QVERIFY(assoc.hasSendToScript());
    const QString script = m_places.sendToScript();
    QVERIFY(QFileInfo(script).isExecutable());
    // Whoever can write to the script decides what it runs, so neither the group nor others may
    // have that right.
    QCOMPARE(QFileInfo(script).permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

    m_env->writeFile(QStringLiteral("files/a b.txt"), "a");
    // A name that begins with a dash would be taken for an option if it were passed on bare.
    m_env->writeFile(QStringLiteral("files/-n"), "n");
    QProcess run;
    // The names are given relative to this folder, so the script has to be run in it.
    run.setWorkingDirectory(m_env->path(QStringLiteral("files")));
    run.start(script, {QStringLiteral("a b.txt"), QStringLiteral("-n")});
    QVERIFY(run.waitForFinished());
    // Polls for both lines, because the programs need not have finished writing when the script
    // itself has ended.
    QTRY_COMPARE(read(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
    QStringList opened = read(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The order in which the two lines arrive is not fixed, so they are sorted before the
    // comparison; the dot sorts before the letter a.
    opened.sort();
    // The leading "./" keeps the second name from being read as an option. The first arrives
    // whole, as a single argument despite its blank.
    QCOMPARE(opened, QStringList({QStringLiteral("./-n"), QStringLiteral("a b.txt")}));

    QVERIFY(assoc.setSendToScript(false).ok());
    QVERIFY(!assoc.hasSendToScript());
    QVERIFY(!QFileInfo::exists(script));
}

QTEST_GUILESS_MAIN(TstFileAssociations)
#include "tst_fileassociations.moc"
