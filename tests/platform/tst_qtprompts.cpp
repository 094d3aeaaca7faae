// The dialog prompt service: the owner of its dialogs, and its translation of the program's filter
// lists into Qt name filters.
#include "platform/DialogOwner.h"
#include "platform/QtPromptService.h"
#include "support/FixedBorder.h"
#include "support/ModalWatcher.h"
#include "support/RealDialogs.h"
#include "support/TextFit.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Shows the service's dialogs for real and examines them while they are open. A prompt does not
// return until its dialog closes, so the tests set up a ModalWatcher beforehand; its callback,
// where one is given, is handed the dialog, notes what it finds in local variables and closes it.
// Those notes are compared once the prompt has returned. The filter translation is tested apart
// from this, as text in and a list out, with no window.
class TstQtPrompts : public QObject
{
    Q_OBJECT

private slots:
    void nameFilters_data();
    void nameFilters();
    void dialogsBelongToTheMainWindow();
    void messageBoxAsksForNoMoreButtons();
    void textsFitInAWideFont();
    void folderPromptShownWhole();
};

void TstQtPrompts::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // Captions and patterns alternate between the bars. Semicolons become blanks, and *.* becomes
    // a lone star, since Qt would otherwise ask for a dot in the name.
    QTest::newRow("document filter")
        << "Text Files|*.txt|Web Pages|*.htm;*.html;*.shtm|All Files|*.*"
        << QStringList{"Text Files (*.txt)", "Web Pages (*.htm *.html *.shtm)", "All Files (*)"};
    QTest::newRow("empty") << "" << QStringList{};
    // The brackets already hold the pattern, so they are replaced and not followed by a second
    // pair.
    QTest::newRow("caption naming its pattern") << "All files (*.*)|*.*" << QStringList{"All files (*)"};
    QTest::newRow("caption naming its patterns")
        << "Web Pages (*.htm;*.html)|*.htm;*.html|Pictures (*.png *.gif)|*.png;*.gif"
        << QStringList{"Web Pages (*.htm *.html)", "Pictures (*.png *.gif)"};
    // These brackets hold no pattern, so they remain part of the caption.
    QTest::newRow("caption with other brackets") << "Pictures (web)|*.png" << QStringList{"Pictures (web) (*.png)"};
    // Three fields make one pair and a caption left over, which yields no filter.
    QTest::newRow("caption without pattern dropped") << "Text Files|*.txt|Odd" << QStringList{"Text Files (*.txt)"};
}

void TstQtPrompts::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtPromptService::nameFilters(filter), expected);
}

void TstQtPrompts::messageBoxAsksForNoMoreButtons()
{
    const RealDialogs dialogs;
    QMainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Starts as a fault, so the test fails if no box ever reaches the watcher.
    QString fault = QStringLiteral("no box");
    {
        ModalWatcher watcher([&fault](QWidget *box) {
            fault = fixedBorderFault(box, Qt::Dialog);
            box->close();
        });
        prompts().message(QStringLiteral("Caption"), QStringLiteral("Text"), MsgIcon::Warning, MsgOk);
    }
    QCOMPARE(fault, QString());
}

void TstQtPrompts::dialogsBelongToTheMainWindow()
{
    const RealDialogs dialogs;
    QMainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // A tool window that closes when it loses the activation (such as a popup list) is active.
    auto *tool = new QWidget(&main, Qt::Tool | Qt::FramelessWindowHint);
    // Qt deletes children with their parent, so a dialog owned by this window would vanish when
    // the window closed.
    tool->setAttribute(Qt::WA_DeleteOnClose);
    tool->show();
    tool->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), tool);
    QCOMPARE(dialogOwner(), &main);
    {
        ModalWatcher watcher;
        // No callback here: the watcher closes the box by itself, and the answer then has to be
        // Cancel.
        QCOMPARE(prompts().message(QStringLiteral("Caption"), QStringLiteral("Text"), MsgIcon::Question, MsgYes | MsgNo | MsgCancel),
                 int(MsgCancel));
        QCOMPARE(watcher.forced(), 0);
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().className, QStringLiteral("QMessageBox"));
        QCOMPARE(watcher.seen().first().parent.data(), &main);
    }
    // Removed before the second half, so that it cannot be the active window there.
    delete tool;

    // A modal dialog that asks owns the question.
    QDialog asking(&main);
    QWidget *owner = nullptr;
    // Queued before exec, which blocks; it runs once the dialog's own event loop has started,
    // while the dialog is modal.
    QTimer::singleShot(0, &asking, [&owner, &asking] {
        owner = dialogOwner();
        prompts().message(QStringLiteral("Caption"), QStringLiteral("Text"), MsgIcon::None, MsgOk);
        asking.reject();
    });
    // Leaves the asking dialog alone and rejects the box on top of it. The message call then
    // returns, and the timer's code rejects the asking dialog itself.
    ModalWatcher watcher([&asking](QWidget *dialog) {
        if (dialog != &asking)
            qobject_cast<QDialog *>(dialog)->reject();
    });
    asking.exec();
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(owner, &asking);
    // The asking dialog is modal too and may be in the list, so the box is looked up by its class.
    const auto box = std::find_if(watcher.seen().begin(), watcher.seen().end(),
                                  [](const ModalWatcher::Seen &seen) { return seen.className == QLatin1String("QMessageBox"); });
    QVERIFY(box != watcher.seen().end());
    QCOMPARE(box->parent.data(), &asking);
}

void TstQtPrompts::textsFitInAWideFont()
{
    // Created before any window, so the dialogs are laid out with the wide font.
    WideApplicationFont wide;
    const RealDialogs dialogs;
    QMainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QStringList cut;
    ModalWatcher watcher([&cut](QWidget *dialog) {
        cut << cutOffTexts(dialog);
        qobject_cast<QDialog *>(dialog)->reject();
    });
    prompts().input(QStringLiteral("Go To Line"), QStringLiteral("Enter the line number to jump to:"), QString());
    prompts().message(QStringLiteral("Search Complete"), QStringLiteral("Search string \"a rather long find text\" not found.      "),
                      MsgIcon::Information, MsgOk);
    // Without this count the test would pass if no dialog appeared, since the list of cut texts
    // would be empty then too.
    QCOMPARE(watcher.seen().size(), 2);
    QCOMPARE(watcher.forced(), 0);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstQtPrompts::folderPromptShownWhole()
{
    // A long question stands whole in the dialog, not only in its title bar.
    WideApplicationFont wide;
    const RealDialogs dialogs;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A subfolder, so that the answer differs from the starting folder and must come from the
    // view.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("site")));
    const QString question = QStringLiteral("The current document hasn't been saved. Select the base folder from which "
                                            "relative links will be derived.");
    QMainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QStringList shown;
    QStringList cut;
    ModalWatcher watcher([&](QWidget *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            // A hidden label with the question would not help the user, so only visible ones
            // count.
            if (label->isVisible())
                shown << label->text();
        }
        cut << cutOffTexts(dialog);
        // The folder the view is in when Choose is pressed is the answer.
        auto *view = dialog->findChild<QFileDialog *>();
        view->setDirectory(QDir(folder.path()).filePath(QStringLiteral("site")));
        // accept is protected in QFileDialog but public in QDialog; it is virtual, so the file
        // dialog's own version still runs.
        static_cast<QDialog *>(view)->accept();
    });
    const std::optional<QString> chosen = prompts().folder(question, folder.path());
    QCOMPARE(watcher.forced(), 0);
    QVERIFY(shown.contains(question));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QCOMPARE(chosen.value_or(QStringLiteral("cancelled")), QDir(folder.path()).filePath(QStringLiteral("site")));
}

QTEST_MAIN(TstQtPrompts)
#include "tst_qtprompts.moc"
