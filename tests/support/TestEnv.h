#pragma once

#include <QString>
#include <QTemporaryDir>

/**
 * Points HOME and the XDG config, data and cache folders into a fresh temporary folder, so no test
 * touches the real home, and the settings store at a file inside it. Create one per test (init()).
 */
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();

    QString root() const { return m_dir.path(); }
    /** A path inside the temporary folder. */
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    /** Writes bytes to a file inside the temporary folder (folders made as needed); returns its path. */
    QString writeFile(const QString &relative, const QByteArray &bytes) const;
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir m_dir;
};
