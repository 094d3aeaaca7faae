// The dialog prompt service: the owner of its dialogs, and its translation of the program's filter
// lists into Qt name filters.
#include "platform/DialogOwner.h"
#include "platform/QtPromptService.h"
#include "support/ModalWatcher.h"
#include "support/TextFit.h"

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TstQtPrompts : public QObject
{
    Q_OBJECT

private slots:
    void nameFilters_data();
    void nameFilters();
    void dialogsBelongToTheMainWindow();
    void textsFitInAWideFont();
};

void TstQtPrompts::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("document filter")
        << "Text Files|*.txt|Web Pages|*.htm;*.html;*.shtm|All Files|*.*"
        << QStringList{"Text Files (*.txt)", "Web Pages (*.htm *.html *.shtm)", "All Files (*)"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("caption naming its pattern") << "All files (*.*)|*.*" << QStringList{"All files (*)"};
    QTest::newRow("caption naming its patterns")
        << "Web Pages (*.htm;*.html)|*.htm;*.html|Pictures (*.png *.gif)|*.png;*.gif"
        << QStringList{"Web Pages (*.htm *.html)", "Pictures (*.png *.gif)"};
    QTest::newRow("caption with other brackets") << "Pictures (web)|*.png" << QStringList{"Pictures (web) (*.png)"};
    QTest::newRow("caption without pattern dropped") << "Text Files|*.txt|Odd" << QStringList{"Text Files (*.txt)"};
}

void TstQtPrompts::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtPromptService::nameFilters(filter), expected);
}

void TstQtPrompts::dialogsBelongToTheMainWindow()
{
    QtPromptService dialogs;
    setPrompts(&dialogs);
    const auto uninstall = qScopeGuard([] { setPrompts(nullptr); });
    QMainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // A tool window that closes when it loses the activation (such as a popup list) is active.
    auto *tool = new QWidget(&main, Qt::Tool | Qt::FramelessWindowHint);
    tool->setAttribute(Qt::WA_DeleteOnClose);
    tool->show();
    tool->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), tool);
    QCOMPARE(dialogOwner(), &main);
    {
        ModalWatcher watcher;
        QCOMPARE(prompts().message(QStringLiteral("Caption"), QStringLiteral("Text"), MsgIcon::Question, MsgYes | MsgNo | MsgCancel),
                 int(MsgCancel));
        QCOMPARE(watcher.forced(), 0);
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().first().className, QStringLiteral("QMessageBox"));
        QCOMPARE(watcher.seen().first().parent.data(), &main);
    }
    delete tool;

    // A modal dialog that asks owns the question.
    QDialog asking(&main);
    QWidget *owner = nullptr;
    QTimer::singleShot(0, &asking, [&owner, &asking] {
        owner = dialogOwner();
        prompts().message(QStringLiteral("Caption"), QStringLiteral("Text"), MsgIcon::None, MsgOk);
        asking.reject();
    });
    ModalWatcher watcher([&asking](QWidget *dialog) {
        if (dialog != &asking)
            qobject_cast<QDialog *>(dialog)->reject();
    });
    asking.exec();
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(owner, &asking);
    const auto box = std::find_if(watcher.seen().begin(), watcher.seen().end(),
                                  [](const ModalWatcher::Seen &seen) { return seen.className == QLatin1String("QMessageBox"); });
    QVERIFY(box != watcher.seen().end());
    QCOMPARE(box->parent.data(), &asking);
}

void TstQtPrompts::textsFitInAWideFont()
{
    WideApplicationFont wide;
    QtPromptService dialogs;
    setPrompts(&dialogs);
    const auto uninstall = qScopeGuard([] { setPrompts(nullptr); });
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
    QCOMPARE(watcher.seen().size(), 2);
    QCOMPARE(watcher.forced(), 0);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstQtPrompts)
#include "tst_qtprompts.moc"
