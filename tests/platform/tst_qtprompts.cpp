// The dialog prompt service's translation of the program's filter lists into Qt name filters.
#include "platform/QtPromptService.h"

#include <QtTest>

class TstQtPrompts : public QObject
{
    Q_OBJECT

private slots:
    void nameFilters_data();
    void nameFilters();
};

void TstQtPrompts::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("document filter")
        << "Text Files|*.txt|Web Pages|*.htm;*.html;*.shtm|All Files|*.*"
        << QStringList{"Text Files (*.txt)", "Web Pages (*.htm *.html *.shtm)", "All Files (*)"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("caption without pattern dropped") << "Text Files|*.txt|Odd" << QStringList{"Text Files (*.txt)"};
}

void TstQtPrompts::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtPromptService::nameFilters(filter), expected);
}

QTEST_MAIN(TstQtPrompts)
#include "tst_qtprompts.moc"
