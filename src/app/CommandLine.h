#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/** What the window does with its command line when it is first shown. */
struct CommandLineAction
{
    enum Kind {
        StartDefault, // no usable file: a new document of the Start setting's type
        OpenFile,     // open path
        Nothing,      // several arguments naming no file
        HandOver,     // "-n" left top: another window hands its document over
    };
    Kind kind = StartDefault;
    QString path;
    std::optional<int> left;
    std::optional<int> top;
};

/**
 * Reads the arguments (the program path not included): one existing file; several arguments
 * re-joined with blanks (a path with blanks that arrived unquoted); or "-n" with a left and a top
 * position, either of which may be missing or no number. A folder is not a file.
 */
CommandLineAction parseCommandLine(const QStringList &arguments);

/** The program's own options, answered before any window is made. */
enum class ProgramOption {
    None,    // the arguments are the document's (parseCommandLine reads them)
    Version, // "--version" or "-v"
    Help,    // "--help" or "-h"
};

/**
 * Looks for the program's own options. Only a command line that consists of options the program
 * knows is taken as such; anything else (a file, "-n" with its positions) is left to
 * parseCommandLine as it stands.
 */
ProgramOption programOption(const QStringList &arguments);

/** "Quillo <version>" and a line break. */
QString versionText();

/** What --help prints. */
QString usageText();
