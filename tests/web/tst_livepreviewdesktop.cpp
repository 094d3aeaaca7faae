// Live Preview at the keyboard on a real X server with a window manager (scripts/with-desktop.sh):
// Shift+F5 opens the preview, and the caption follows a title typed in the editor.
#include "editor/zkRichEdit.h"
#include "support/DesktopKeys.h"
#include "support/WindowFixture.h"
#include "web/PreviewWin.h"

#include <QtTest>

#include <memory>

class TstLivePreviewDesktop : public QObject
{
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void initTestCase();
    void shiftF5FollowsTheTypedTitle();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstLivePreviewDesktop::initTestCase()
{
    checkDesktop();
}

// One window, one preview: the browser engine is started once in this process.
void TstLivePreviewDesktop::shiftF5FollowsTheTypedTitle()
{
    m_fixture = std::make_unique<WindowFixture>();
    HostWindow main = m_fixture->makeHostWindow();
    TzkRichEdit *editor = main->editor();
    const QString text = QStringLiteral("<html>\r\n<head><title>Draft</title></head>\r\n<body><p>x</p></body>\r\n</html>\r\n");
    editor->loadText(text);
    editor->setSelection(int(text.indexOf(QStringLiteral("</title>"))), 0);
    editor->focusWidget()->setFocus();
    QTRY_VERIFY(editor->focusWidget()->hasFocus());

    QVERIFY(sendKeys(QStringLiteral("shift+F5")));
    QTRY_VERIFY_WITH_TIMEOUT(webPreview() && webPreview()->isVisible(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(webPreview()->windowTitle(), QStringLiteral("Draft - Vantor Quillo"), 20000);
    QVERIFY(main->action(QStringLiteral("LivePreview1"))->isChecked());

    // Back to the editor at the keyboard, and the title typed on.
    main.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.widget()));
    editor->focusWidget()->setFocus();
    QTRY_VERIFY(editor->focusWidget()->hasFocus());
    QVERIFY(sendKeys(QStringLiteral("space 2")));
    QTRY_COMPARE_WITH_TIMEOUT(webPreview()->windowTitle(), QStringLiteral("Draft 2 - Vantor Quillo"), 1000);
    // The keys stayed with the editor.
    QVERIFY(editor->text().contains(QStringLiteral("<title>Draft 2</title>")));
    QVERIFY(main.widget()->isActiveWindow());

    editor->setModified(false);
    main.widget()->close();
    main.reset();
    QVERIFY(!webPreview());
    m_fixture.reset();
}

QTEST_MAIN(TstLivePreviewDesktop)
#include "tst_livepreviewdesktop.moc"
