#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/**
 * The user's mimeapps.list, edited line by line: every line the program does not change (comments,
 * other groups, other types, blank lines) is written back as it was read. Keys are MIME type names
 * ("text/plain") matched exactly; blanks around "=" are allowed on reading.
 */
class MimeAppsList
{
public:
    static constexpr const char *kDefaults = "Default Applications";
    static constexpr const char *kAdded = "Added Associations";

    MimeAppsList() = default;
    explicit MimeAppsList(const QString &text);
    QString text() const;

    /** The value of the first line for type in group; nullopt when there is none. */
    std::optional<QString> value(const QString &group, const QString &type) const;
    /** The value's desktop file ids ("a.desktop;b.desktop;" gives both), empty ones dropped. */
    QStringList entries(const QString &group, const QString &type) const;
    /** Replaces the first line for type (later duplicates removed), else appends one to the group (made when missing). */
    void setValue(const QString &group, const QString &type, const QString &value);
    /** Removes every line for type in group. */
    void remove(const QString &group, const QString &type);

private:
    struct Range { int begin = -1; int end = -1; }; // lines after the header, up to the next group
    Range group(const QString &name) const;
    static std::optional<QString> keyOf(const QString &line);

    QStringList m_lines;
};
