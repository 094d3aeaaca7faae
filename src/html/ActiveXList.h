#pragma once

#include <QList>
#include <QString>

/** One control of the ActiveX list: its name and its class identifier "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". */
struct ActiveXControl
{
    QString name;
    QString classId;

    bool operator==(const ActiveXControl &) const = default;
};

/**
 * The controls of a list file's text: one control per line, "name", a tab, and the class
 * identifier in braces with 8-4-4-4-12 hexadecimal digits (kept as written). Blank lines and lines
 * starting with "#" are skipped, and so is any line whose identifier is not in that exact form. A
 * later line with the same identifier (letter case aside) replaces the earlier one.
 */
QList<ActiveXControl> parseActiveXList(const QString &text);

/**
 * The shipped list and the user's own list as one, sorted by name (letter case aside): a user's
 * control replaces the shipped one with the same identifier.
 */
QList<ActiveXControl> mergeActiveXLists(const QList<ActiveXControl> &shipped, const QList<ActiveXControl> &user);

/** The name of the user's own list in the data folder. */
inline constexpr const char *kActiveXListName = "activex.txt";

/**
 * The controls the dialog offers: the shipped data/activex.txt merged with activex.txt in the
 * user's data folder. A missing or unreadable file counts as empty.
 */
QList<ActiveXControl> availableActiveXControls();
