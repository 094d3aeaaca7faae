#pragma once

#include <QDir>
#include <QFile>
#include <QString>

/**
 * A small Hunspell dictionary written at test time, so that results never depend on the system's
 * dictionaries: the words below, "TRY" letters for the suggestions. Returns the .dic path.
 */
inline QString writeTestDictionary(const QString &folder, const QString &name = QStringLiteral("qtest"))
{
    QDir().mkpath(folder);
    const char *words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "a", "is", "this",
                           "test", "café", "hello", "world", "word", "text", "and", "don't", "in", "of", "it"};
    QFile aff(folder + QLatin1Char('/') + name + QStringLiteral(".aff"));
    aff.open(QIODevice::WriteOnly);
    aff.write("SET UTF-8\nTRY esianrtolcdugmphbyfvkwzxjq'\n");
    aff.close();
    QFile dic(folder + QLatin1Char('/') + name + QStringLiteral(".dic"));
    dic.open(QIODevice::WriteOnly);
    dic.write(QByteArray::number(int(std::size(words))) + '\n');
    for (const char *w : words)
        dic.write(QByteArray(w) + '\n');
    dic.close();
    return dic.fileName();
}
