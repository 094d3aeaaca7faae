#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/**
 * One case of a table kept as files: tests/data/<feature>/<table>/<case>/ holds a file "name" (the
 * row name) and one file a field, its whole content the field's value (no line break added).
 */
class TestCase
{
public:
    QString name;

    /** A field's text. */
    QString text(const QString &field) const;
    /** A field read as a list, one item a line; an empty file is an empty list. */
    QStringList lines(const QString &field) const;
    /** A field holding a whole number. */
    int number(const QString &field) const;
    /** A field holding "true" or "false". */
    bool flag(const QString &field) const;

private:
    friend QList<TestCase> loadTestCases(const QString &table, const QStringList &fields);
    QString m_folder;
    QMap<QString, QString> m_fields;
};

/**
 * The cases of tests/data/<table>/ ("autocomp/offer"), in the order of their folder names, each
 * with exactly these fields. A missing table, case or field file, a file of another name, or text
 * that is not UTF-8 stops the test at once, naming the file.
 */
QList<TestCase> loadTestCases(const QString &table, const QStringList &fields);
