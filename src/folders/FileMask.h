#pragma once

#include <QString>
#include <QStringView>

#include <vector>

/**
 * One or more file masks separated by ";" ("*.htm;*.html"), matched against file names with the
 * wildcards "*" and "?" and no regard to case. A part ending in ".*" also matches a name without
 * a dot, so "*.*" matches every name. An empty mask counts as "*.*".
 */
class FileMask
{
public:
    explicit FileMask(const QString &mask = QString());

    /** How many parts of the mask the name matches (the file list lists a file once per part). */
    int matchCount(QStringView name) const;

private:
    struct Part
    {
        enum Kind { Any, Suffix, Pattern } kind = Any;
        QString text; // Suffix: the text after the leading "*"; Pattern: the whole part
    };
    std::vector<Part> m_parts;
};

/** True when the name matches one mask part (no ";"), with the rules of FileMask. */
bool matchesWildcard(QStringView pattern, QStringView name);
