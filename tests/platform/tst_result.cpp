// Result: success is a state of its own, so a failure is never taken for success by its text.
#include "platform/Result.h"

#include <QtTest>

class TstResult : public QObject
{
    Q_OBJECT

private slots:
    void failureKeepsItsText();
    void failureWithoutTextStillFails();
};

void TstResult::failureKeepsItsText()
{
    const Result<QString> read = Failure{QStringLiteral("Permission denied")};
    QVERIFY(!read);
    QCOMPARE(read.error(), QStringLiteral("Permission denied"));
    QCOMPARE(read.valueOr(QStringLiteral("fallback")), QStringLiteral("fallback"));

    const Result<QString> empty = QString();
    QVERIFY(empty.ok());
    QCOMPARE(empty.value(), QString());
    QCOMPARE(empty.error(), QString());
}

void TstResult::failureWithoutTextStillFails()
{
    // Some system calls fail without a reason: the old "empty text means success" took those as done.
    const Result<void> failed = Failure{QString()};
    QVERIFY(!failed.ok());
    QVERIFY(Result<void>().ok());
    const Result<int> none = Failure{QString()};
    QVERIFY(!none.ok());
}

QTEST_APPLESS_MAIN(TstResult)
#include "tst_result.moc"
