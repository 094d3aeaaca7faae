/*
 * Loads test tables kept as folders of files and ends the run at the first thing that does not
 * fit, so callers need no error handling. loadTestCases() compares the file names of each case
 * with the wanted fields before it reads them into the case; the TestCase getters convert the
 * stored text only when asked.
 */
#include "support/TestCases.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

// Never returns, so callers may use the checked value on the next line.
[[noreturn]] void broken(const QString &path, const char *what)
{
    qFatal("test data %s: %s", qPrintable(QDir::toNativeSeparators(path)), what);
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        broken(path, "cannot be read");
    const QByteArray bytes = file.readAll();
    // Stateless makes a character cut off at the end of the file count as an error instead of
    // waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        broken(path, "is not UTF-8");
    return text;
}

} // namespace

QString TestCase::text(const QString &field) const
{
    const auto found = m_fields.constFind(field);
    if (found == m_fields.constEnd())
        broken(m_folder + QLatin1Char('/') + field, "is not a field of this table");
    return *found;
}

QStringList TestCase::lines(const QString &field) const
{
    const QString value = text(field);
    // Splitting an empty text would give one empty item. A final line break counts: "a\n" gives
    // "a" and "".
    return value.isEmpty() ? QStringList() : value.split(QLatin1Char('\n'));
}

int TestCase::number(const QString &field) const
{
    bool ok = false;
    // ok also turns false for an empty text and for a number outside the range of int.
    const int value = text(field).toInt(&ok);
    if (!ok)
        broken(m_folder + QLatin1Char('/') + field, "is not a whole number");
    return value;
}

bool TestCase::flag(const QString &field) const
{
    const QString value = text(field);
    // The match is exact: "True", or "true" with a line break, stops the run.
    if (value != QLatin1String("true") && value != QLatin1String("false"))
        broken(m_folder + QLatin1Char('/') + field, "is neither true nor false");
    return value == QLatin1String("true");
}

QList<TestCase> loadTestCases(const QString &table, const QStringList &fields)
{
    const QDir root(QStringLiteral(QUILLO_TEST_DATA "/") + table);
    if (!root.exists())
        broken(root.path(), "is missing");
    // Sorted because the folder listing is sorted by name too, and the two lists are compared item
    // by item.
    QStringList expected = fields;
    expected << QStringLiteral("name");
    expected.sort();
    QList<TestCase> cases;
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        TestCase c;
        c.m_folder = root.filePath(folder);
        // Hidden files are listed as well, so a stray one makes the comparison fail.
        const QStringList files = QDir(c.m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (files != expected)
            broken(c.m_folder, qPrintable(QStringLiteral("holds %1 instead of %2").arg(files.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')))));
        for (const QString &field : fields)
            c.m_fields.insert(field, readText(c.m_folder + QLatin1Char('/') + field));
        c.name = readText(c.m_folder + QStringLiteral("/name"));
        if (c.name.isEmpty())
            broken(c.m_folder + QStringLiteral("/name"), "is empty");
        cases << c;
    }
    if (cases.isEmpty())
        broken(root.path(), "holds no case");
    return cases;
}
