// The colour translator's access keys on a real desktop (a private X server with a window manager),
// where the keys go through the window's real activation and focus.
#include "support/CommandFixture.h"
#include "support/NamedChild.h"
#include "tools/WebSafeCols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

class TstColorKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accessKeysLeadWhereTheyShow_data();
    void accessKeysLeadWhereTheyShow();

private:
    std::unique_ptr<CommandFixture> m_fixture;
};

void TstColorKeys::init()
{
    m_fixture = std::make_unique<CommandFixture>();
}

void TstColorKeys::cleanup()
{
    delete TColTrans::instance();
    m_fixture.reset();
}

void TstColorKeys::accessKeysLeadWhereTheyShow_data()
{
    // start: the control that has the focus (and, for a radio button, is chosen) before the key.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focus");  // the control with the focus after the key
    QTest::addColumn<QString>("chosen"); // the radio button chosen after the key
    const QKeySequence altR(Qt::ALT | Qt::Key_R);
    QTest::newRow("Alt+R from the hex box") << "Edit1" << altR << "c1" << "rbRGB";
    QTest::newRow("Alt+R with RGB chosen") << "butTranslate" << altR << "c1" << "rbRGB";
    // R is also the key of "&Reset": from the RGB button or its boxes the key goes on to Reset.
    QTest::newRow("Alt+R on the RGB button") << "rbRGB" << altR << "butReset" << "rbRGB";
    QTest::newRow("Alt+R in an RGB box") << "c3" << altR << "butReset" << "rbRGB";
    QTest::newRow("Alt+H") << "c2" << QKeySequence(Qt::ALT | Qt::Key_H) << "Edit1" << "rbHex";
    QTest::newRow("Alt+N from the hex box") << "Edit1" << QKeySequence(Qt::ALT | Qt::Key_N) << "Combo" << "rbName";
    QTest::newRow("Alt+N from the RGB boxes") << "c1" << QKeySequence(Qt::ALT | Qt::Key_N) << "Combo" << "rbName";
    QTest::newRow("Alt+C chooses a colour") << "Edit1" << QKeySequence(Qt::ALT | Qt::Key_C) << "Edit1" << "rbHex";
    QTest::newRow("Alt+A ticks Auto-roll") << "Edit1" << QKeySequence(Qt::ALT | Qt::Key_A) << "cbAuto" << "rbHex";
}

void TstColorKeys::accessKeysLeadWhereTheyShow()
{
    QFETCH(QString, start);
    QFETCH(QKeySequence, key);
    QFETCH(QString, focus);
    QFETCH(QString, chosen);
    QWidget main;
    main.setGeometry(100, 100, 700, 500);
    auto *window = new TColTrans(&main);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *first = child<QWidget>(window, qPrintable(start));
    first->setFocus();
    if (auto *radio = qobject_cast<QRadioButton *>(first))
        radio->setChecked(true);
    else if (start == QLatin1String("butTranslate"))
        child<QRadioButton>(window, "rbRGB")->setChecked(true);
    QTRY_VERIFY(first->hasFocus());
    const QString hexBefore = child<QLineEdit>(window, "Edit1")->text();
    const bool colorKey = key == QKeySequence(Qt::ALT | Qt::Key_C);
    if (colorKey)
        m_fixture->prompts().answerColor(std::nullopt);
    QTest::keySequence(window, key);
    QTRY_VERIFY2(child<QWidget>(window, qPrintable(focus))->hasFocus(),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
    QVERIFY(child<QRadioButton>(window, qPrintable(chosen))->isChecked());
    // No key types its letter.
    QCOMPARE(child<QLineEdit>(window, "Edit1")->text(), hexBefore);
    QCOMPARE(child<QComboBox>(window, "Combo")->currentText(), QString());
    // A button's key clicks it once its pressed look has shown.
    const auto askedColor = [this] {
        return !m_fixture->prompts().asked().isEmpty() && m_fixture->prompts().asked().first().kind == QLatin1String("color");
    };
    QTRY_COMPARE(askedColor(), colorKey);
    QTRY_COMPARE(child<QCheckBox>(window, "cbAuto")->isChecked(), key == QKeySequence(Qt::ALT | Qt::Key_A));
}

QTEST_MAIN(TstColorKeys)
#include "tst_colorkeys.moc"
