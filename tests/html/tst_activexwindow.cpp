// The Insert ActiveX Control dialog and its command in the main window, headless.
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/ActiveXDialog.h"
#include "support/ModalDialogs.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Tests the dialog for choosing an ActiveX control, first alone with lists handed to it and then
// through the Insert menu of a host window. The selected row fills the ID field, and object()
// combines that row's identifier with the fields. The menu test follows the whole path, from the
// user's list on disk through the modal dialog to the text in the editor. Each test gets its own
// WindowFixture, and cleanup() deletes the help window before it, since one test opens that
// window.
const QList<ActiveXControl> kControls{
    {QStringLiteral("Alpha Player"), QStringLiteral("{0000000A-0000-0000-0000-000000000001}")},
    {QStringLiteral("beta control"), QStringLiteral("{0000000b-0000-0000-0000-000000000002}")},
};

/** More controls than the list shows at once. */
QList<ActiveXControl> manyControls()
{
    QList<ActiveXControl> controls;
    // Both numbers are padded to two digits, so i = 7 gives "Control 07" and an identifier ending
    // in 07. The last group thus keeps its twelve digits and no two identifiers are equal.
    for (int i = 0; i < 40; ++i)
        controls.append({QStringLiteral("Control %1").arg(i, 2, 10, QLatin1Char('0')),
                         QStringLiteral("{00000000-0000-0000-0000-0000000000%1}").arg(i, 2, 10, QLatin1Char('0'))});
    return controls;
}

} // namespace

class TstActiveXWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnTheFirstRow();
    void emptyListGivesNothing();
    void textsFitInAWideFont();
    void helpShowsItsTopic();
    void insertFromTheMenu();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstActiveXWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TstActiveXWindow::cleanup()
{
    delete helpWindow();
    m_fixture.reset();
}

void TstActiveXWindow::startsOnTheFirstRow()
{
    // Declared before the dialog so that it is destroyed after it. In the other order the parent
    // would delete a dialog that lives on the stack.
    QWidget mainWindow;
    TAXDialog dialog(kControls, &mainWindow);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert ActiveX Control"));
    QCOMPARE(dialog.ListBox1->count(), 2);
    QCOMPARE(dialog.ListBox1->currentRow(), 0);
    QCOMPARE(dialog.Edit2->text(), QStringLiteral("Alpha Player"));
    QCOMPARE(dialog.Edit1->text(), QString());
    for (QSpinBox *size : {dialog.Edit3, dialog.Edit4}) {
        QCOMPARE(size->value(), 100);
        QCOMPARE(size->minimum(), 1);
        QCOMPARE(size->maximum(), 32767);
    }
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->isDefault());

    // Another row: its name becomes the ID, and its identifier goes with it.
    dialog.ListBox1->setCurrentRow(1);
    QCOMPARE(dialog.Edit2->text(), QStringLiteral("beta control"));
    dialog.Edit2->setText(QStringLiteral("player1"));
    dialog.Edit3->setValue(320);
    dialog.Edit4->setValue(240);
    dialog.Edit1->setText(QStringLiteral("http://example.com/b.cab"));
    const std::optional<ActiveXObject> object = dialog.object();
    QVERIFY(object);
    // The identifier still comes from the selected row although the ID was typed over, so changing
    // the ID does not change which control is inserted.
    QCOMPARE(object->classId, kControls[1].classId);
    QCOMPARE(object->id, QStringLiteral("player1"));
    QCOMPARE(object->width, 320);
    QCOMPARE(object->height, 240);
    QCOMPARE(object->codeBase, QStringLiteral("http://example.com/b.cab"));
}

void TstActiveXWindow::emptyListGivesNothing()
{
    TAXDialog dialog({}, nullptr);
    QCOMPARE(dialog.ListBox1->count(), 0);
    QVERIFY(dialog.Edit2->text().isEmpty());
    // With no row there is no identifier, so object() is empty, and a caller has to test it before
    // use.
    QVERIFY(!dialog.object());
}

void TstActiveXWindow::textsFitInAWideFont()
{
    // The font must be in force before the dialog is built, since the layout made with it is what
    // is tested.
    WideApplicationFont wide;
    QWidget mainWindow;
    TAXDialog dialog(manyControls(), &mainWindow);
    dialog.show();
    // Sizes are final only once the window has been shown and laid out, so they are not read
    // before this.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() >= 394 && dialog.height() >= 415);
    // The list shows whole rows only.
    QCOMPARE(dialog.ListBox1->viewport()->height() % dialog.ListBox1->sizeHintForRow(0), 0);
    const QStringList cut = cutOffTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstActiveXWindow::helpShowsItsTopic()
{
    TAXDialog dialog(kControls, nullptr);
    dialog.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
    QVERIFY(helpWindow());
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("ActiveX")));
    QVERIFY(!helpWindow()->pageText().contains(QStringLiteral("not found"), Qt::CaseInsensitive));
}

void TstActiveXWindow::insertFromTheMenu()
{
    settings().lowercaseTags = true;
    const HostWindow main = WindowFixture::buildHostWindow();
    QAction *item = main->action(QStringLiteral("ActiveXControl1"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&ActiveX Control..."));
    QCOMPARE(item->statusTip(), QStringLiteral("Choose an ActiveX control to insert using an <OBJECT> tag"));
    QVERIFY(main->menu(TopMenu::Insert)->actions().contains(item));

    main->editor()->loadText(QStringLiteral("<body></body>"));
    main->editor()->setSelection(6, 0);
    // The list is written after the host window was built, so the command has to read it when
    // triggered. "Aaa First" sorts to the top and is therefore the row selected at the start.
    m_fixture->env().writeFile(QStringLiteral("data/Vantor/Quillo/activex.txt"),
                               "Aaa First\t{ABCDEF01-2345-6789-ABCD-EF0123456789}\n");
    // The handler is set up before trigger(), because the dialog is modal and trigger() returns
    // only after it has closed. The checks and changes inside run while it is open.
    whenModal<TAXDialog>([](TAXDialog &dialog) {
        QCOMPARE(dialog.ListBox1->currentItem()->text(), QStringLiteral("Aaa First"));
        dialog.Edit4->setValue(50);
        dialog.accept();
    });
    item->trigger();
    // Only the height was changed in the dialog; the width is its starting value of 100, and the
    // ID is the name of the first row.
    const QString element = QStringLiteral("<object id=\"Aaa First\" classid=\"clsid:ABCDEF01-2345-6789-ABCD-EF0123456789\" "
                                           "width=\"100\" height=\"50\">\r\n</object>");
    QCOMPARE(main->editor()->text(), QStringLiteral("<body>") + element + QStringLiteral("</body>"));

    // Cancel inserts nothing.
    whenModal<TAXDialog>([](TAXDialog &dialog) { dialog.reject(); });
    item->trigger();
    // The text still holds exactly the one element from the accepted dialog.
    QCOMPARE(main->editor()->text(), QStringLiteral("<body>") + element + QStringLiteral("</body>"));
}

QTEST_MAIN(TstActiveXWindow)
#include "tst_activexwindow.moc"
